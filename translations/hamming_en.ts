<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutPictures</name>
    <message>
        <source>Учебная</source>
        <translation>Teaching</translation>
    </message>
    <message>
        <source>лаборатория</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <source>телемеханики и связи</source>
        <translation>of telemechanics and communications</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Схема</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>Микросхемы схемы и уровни её узлов</source>
        <translation>The circuit&apos;s chips and the levels of its nodes</translation>
    </message>
    <message>
        <source>Строка на сигнал, столбец на шаг; в клетке уровень 0 или 1</source>
        <translation>A row per signal, a column per step; each cell holds level 0 or 1</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>%1, шаг %2</source>
        <translation>%1, step %2</translation>
    </message>
    <message>
        <source>Ни один узел не в единице.</source>
        <translation>No node is at 1.</translation>
    </message>
    <message>
        <source>Уровень 1: %1.</source>
        <translation>At 1: %1.</translation>
    </message>
    <message>
        <source>%1, шаг %2: %3</source>
        <translation>%1, step %2: %3</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>ссылка ведёт к файлу, которого нет</source>
        <translation>the link leads to a file that is not there</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>папку «%1» не удаётся прочитать</source>
        <translation>the folder &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>«%1» — папка, а не файл работы; пропущена</source>
        <translation>&apos;%1&apos; is a folder, not a work file; passed over</translation>
    </message>
    <message>
        <source>не читается</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>работы нет</source>
        <translation>no work</translation>
    </message>
    <message>
        <source>изменена вне программы</source>
        <translation>changed outside the program</translation>
    </message>
    <message>
        <source>копия чужой работы</source>
        <translation>copy of another student&apos;s work</translation>
    </message>
    <message>
        <source>есть более поздний файл</source>
        <translation>a later file exists</translation>
    </message>
    <message>
        <source>не тот вариант</source>
        <translation>wrong variant</translation>
    </message>
    <message>
        <source>без печати</source>
        <translation>unsealed</translation>
    </message>
    <message>
        <source>не закончена</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>сдана</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Итоги группы · страница %1</source>
        <translation>Class results · page %1</translation>
    </message>
    <message>
        <source>Итоги группы: лабораторная работа «Код Хэмминга (7,4)»</source>
        <translation>Class results: the lab &quot;Hamming (7,4) code&quot;</translation>
    </message>
    <message>
        <source>Составлено %1; %2, версия %3. Каждая работа проверена заново по ключу варианта.</source>
        <translation>Made %1; %2, version %3. Every work was marked afresh against its variant&apos;s key.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вар.</source>
        <translation>Var.</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Задания: 1 — %1; 2 — %2; 3 — %3; 4 — %4; 5 — %5. В столбце задания — его верные ответы, баллы — из %6.</source>
        <translation>Tasks: 1 — %1; 2 — %2; 3 — %3; 4 — %4; 5 — %5. A task&apos;s column holds its right answers; the score is out of %6.</translation>
    </message>
    <message>
        <source>Распределение баллов (работ: %1)</source>
        <translation>Distribution of scores (%1 works)</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Доля группы, выполнившей задание верно</source>
        <translation>Share of the class that got each task right</translation>
    </message>
    <message>
        <source>%1 из %2 (%3 %)</source>
        <translation>%1 of %2 (%3 %)</translation>
    </message>
    <message>
        <source>В распределение и доли вошли прочитанные работы, по одной на студента (более ранние файлы того же студента не учтены).</source>
        <translation>The distribution and the shares count the works that could be read, one per student (a student&apos;s earlier files are left out).</translation>
    </message>
    <message>
        <source>Итоги группы</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Итоги группы — %1</source>
        <translation>Class results — %1</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файлов: %1; работ студентов: %2; сданы без замечаний: %3.</source>
        <translation>Files: %1; students&apos; works: %2; done without remarks: %3.</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Таблица CSV для импорта оценок или документ PDF</source>
        <translation>A CSV table for grade import, or a PDF document</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Итоги группы.csv</source>
        <translation>Class results.csv</translation>
    </message>
    <message>
        <source>Сохранить итоги группы</source>
        <translation>Save the class results</translation>
    </message>
    <message>
        <source>Итоги сохранены: %1</source>
        <translation>Results saved: %1</translation>
    </message>
    <message>
        <source>Папка с файлами работ группы</source>
        <translation>The folder of the class&apos;s work files</translation>
    </message>
    <message>
        <source>В папке «%1» нет файлов работ (*.json).</source>
        <translation>The folder &apos;%1&apos; holds no work files (*.json).</translation>
    </message>
    <message>
        <source>Лабораторная работа тренажёра кода Хэмминга (*.json)</source>
        <translation>Hamming simulator lab work (*.json)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Кодер и декодер кода Хэмминга: учебный тренажёр канала телемеханики с кодом Хэмминга (7,4).</source>
        <translation>Hamming Code Encoder and Decoder: a teaching simulator of a telemechanics link with the Hamming (7,4) code.</translation>
    </message>
    <message>
        <source>Неверный вариант «%1»: нужно целое число от 1 до 99.</source>
        <translation>Wrong variant &apos;%1&apos;: a whole number from 1 to 99 is needed.</translation>
    </message>
    <message>
        <source>Неверный масштаб «%1»: нужно число от 1 до 3, например 1,5.</source>
        <translation>Wrong scale &apos;%1&apos;: a number from 1 to 3 is needed, such as 1.5.</translation>
    </message>
    <message>
        <source>Укажите что-то одно: --report или --answer-key.</source>
        <translation>Give one of --report and --answer-key, not both.</translation>
    </message>
    <message>
        <source>--output пишет отчёт (--report) или ключ (--answer-key).</source>
        <translation>--output writes the report (--report) or the key (--answer-key).</translation>
    </message>
    <message>
        <source>Не указано имя файла для --output.</source>
        <translation>No file name given for --output.</translation>
    </message>
    <message>
        <source>Отчёт и ключ составляются без окна: --lab с ними не нужен.</source>
        <translation>The report and the key are made without a window: --lab is not needed with them.</translation>
    </message>
    <message>
        <source>Не указан файл работы для --report.</source>
        <translation>No work file given for --report.</translation>
    </message>
    <message>
        <source>Отчёт нельзя записать поверх файла работы «%1».</source>
        <translation>The report cannot be written over the work file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Файл работы «%1» не удаётся открыть: %2.</source>
        <translation>The work file &apos;%1&apos; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Файл работы «%1» изменён вне программы, отчёт не составлен.</source>
        <translation>The work file &quot;%1&quot; was changed outside the program; no report was made.</translation>
    </message>
    <message>
        <source>Справка о параметрах: «%1 --help».</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Не указано значение после «%1».</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Лишнее значение после «%1».</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Командная строка не понята.</source>
        <translation>The command line is not understood.</translation>
    </message>
    <message>
        <source>Запуск: %1 [параметры] %2</source>
        <translation>Usage: %1 [options] %2</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Аргументы:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: укажите ru (русский) или en (английский).</source>
        <translation>Unknown language &apos;%1&apos;: use ru (Russian) or en (English).</translation>
    </message>
    <message>
        <source>Выводит эту справку о параметрах.</source>
        <translation>Displays this help on the options.</translation>
    </message>
    <message>
        <source>Выводит номер версии программы.</source>
        <translation>Displays the program&apos;s version number.</translation>
    </message>
    <message>
        <source>Рисует каждый экран в &lt;множитель&gt; раз крупнее, от 1 до 3, с десятичной точкой или запятой (для проектора подходит 1,5).</source>
        <translation>Draws every screen &lt;factor&gt; times its size, from 1 to 3, with a decimal point or comma (1.5 suits a projector).</translation>
    </message>
    <message>
        <source>множитель</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>Язык программы &lt;язык&gt;: ru (русский) или en (английский); без него русский, если язык системы русский или не задан, иначе английский.</source>
        <translation>The program&apos;s &lt;language&gt;: ru (Russian) or en (English); without it, Russian when the system&apos;s language is Russian or none is set, English otherwise.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Открывает «Лабораторная работа» вместо начального экрана; с ФАЙЛОМ продолжает работу, записанную в нём.</source>
        <translation>Opens the lab &quot;Lab work&quot; in place of the start screen; with a FILE, continues the work saved in it.</translation>
    </message>
    <message>
        <source>Фамилия и имя студента для лабораторной работы.</source>
        <translation>The student&apos;s name for the lab.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Группа студента для лабораторной работы.</source>
        <translation>The student&apos;s group for the lab.</translation>
    </message>
    <message>
        <source>группа</source>
        <translation>group</translation>
    </message>
    <message>
        <source>Вариант лабораторной работы, от 1 до 99.</source>
        <translation>The lab&apos;s variant, from 1 to 99.</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Записывает отчёт о лабораторной работе из &lt;файл&gt; в PDF, без окна (см. --output).</source>
        <translation>Writes the report of the lab work saved in &lt;file&gt; as a PDF, without a window (see --output).</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Записывает ключ ответов лабораторной работы для &lt;варианты&gt; (1-30, 3,7,12) текстом в стандартный вывод или в PDF с --output.</source>
        <translation>Writes the lab&apos;s answer key for &lt;variants&gt; (1-30, 3,7,12) as text on standard output, or as a PDF with --output.</translation>
    </message>
    <message>
        <source>варианты</source>
        <translation>variants</translation>
    </message>
    <message>
        <source>[ФАЙЛ]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Файл работы «%1» изменён вне программы; это сказано на каждой странице отчёта.</source>
        <translation>The work file &quot;%1&quot; was changed outside the program; every page of the report says so.</translation>
    </message>
    <message>
        <source>Номер зачётной книжки или адрес электронной почты студента для лабораторной работы (необязательно).</source>
        <translation>The student&apos;s record book number or e-mail for the lab (optional).</translation>
    </message>
    <message>
        <source>Список группы «%1» не удаётся прочитать.</source>
        <translation>The class list &apos;%1&apos; cannot be read.</translation>
    </message>
    <message>
        <source>Список группы «%1» не понят: нужен CSV со строкой заголовка id,student,group,variant и номерами вариантов от 1 до 99.</source>
        <translation>The class list &apos;%1&apos; is not understood: a CSV file is needed with the header row id,student,group,variant and variants from 1 to 99.</translation>
    </message>
    <message>
        <source>Не найдено ни одного файла работы (*.json).</source>
        <translation>No work file (*.json) was found.</translation>
    </message>
    <message>
        <source>Итоги нельзя записать поверх файла работы «%1».</source>
        <translation>The results cannot be written over the work file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Файл, который пишут --report и --answer-key (PDF) и --class (.csv или .pdf).</source>
        <translation>The file that --report and --answer-key (PDF) and --class (.csv or .pdf) write.</translation>
    </message>
    <message>
        <source>Итоги группы: каждая работа из &lt;путь&gt; (файл работы или папка с ними; после него можно назвать ещё) проверяется заново, таблица пишется в CSV, без --output в стандартный вывод, или в PDF.</source>
        <translation>Class results: every work in &lt;path&gt; (a work file or a folder of them; more may be named after it) is marked afresh and the table written as CSV, to standard output without --output, or as PDF.</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>path</translation>
    </message>
    <message>
        <source>С --class: работы и во вложенных папках.</source>
        <translation>With --class: the works in the folders&apos; subfolders too.</translation>
    </message>
    <message>
        <source>С --class: список группы в CSV (столбцы id, student, group, variant), чтобы отметить, чьей работы нет и у кого не тот вариант.</source>
        <translation>With --class: the class list as CSV (columns id, student, group, variant), to mark whose work is missing and who did the wrong variant.</translation>
    </message>
    <message>
        <source>csv-файл</source>
        <translation>csv-file</translation>
    </message>
    <message>
        <source>Укажите что-то одно: --class, --report или --answer-key.</source>
        <translation>Give one of --class, --report and --answer-key.</translation>
    </message>
    <message>
        <source>Итоги группы составляются без окна: --lab, --student, --group и --variant с --class не нужны.</source>
        <translation>The class results are made without a window: --lab, --student, --group and --variant are not needed with --class.</translation>
    </message>
    <message>
        <source>Не указан путь для --class.</source>
        <translation>No path given for --class.</translation>
    </message>
    <message>
        <source>Не указан файл для --roster.</source>
        <translation>No file given for --roster.</translation>
    </message>
    <message>
        <source>Итоги группы пишутся в файл .csv или .pdf, а не в «%1».</source>
        <translation>The class results are written to a .csv or .pdf file, not to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--recursive и --roster действуют только с --class.</source>
        <translation>--recursive and --roster work only with --class.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы, которую нужно продолжить (как с --lab), или сценарий урока (*.hamming), который нужно открыть; его передаёт рабочий стол, когда файл открывают двойным щелчком.</source>
        <translation>A lab work file to continue (as with --lab), or a lesson scenario (*.hamming) to open; the desktop passes it when the file is opened with a double click.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>файл «%1» не перенесён в папку «%2» (%3) и остался на месте</source>
        <translation>the file “%1” could not be moved to the folder “%2” (%3) and stays where it was</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1»</source>
        <translation>the folder “%1” could not be made</translation>
    </message>
</context>
<context>
    <name>DecoderHelp</name>
    <message>
        <source>   Приёмный полукомплект системы телемеханики принимает из линии слово кода</source>
        <translation>   The receiving half-set of the telemechanics system takes from the</translation>
    </message>
    <message>
        <source>Хэмминга (7,4) в виде последовательности импульсов, обнаруживает и исправляет</source>
        <translation>line a word of the Hamming (7,4) code as a train of pulses, detects</translation>
    </message>
    <message>
        <source>любую одиночную ошибку и записывает четыре информационных разряда a7, a6, a5,</source>
        <translation>and corrects any single error and writes the four information bits a7,</translation>
    </message>
    <message>
        <source>a3 в основную память. Один шаг программы равен одному полупериоду</source>
        <translation>a6, a5, a3 to main memory. One step of the program is one half-period</translation>
    </message>
    <message>
        <source>генератора G. Схема состоит из распределителя, блока индикации импульсного</source>
        <translation>of the generator G. The circuit consists of the distributor, the pulse</translation>
    </message>
    <message>
        <source>признака, блока исправления ошибок и схем памяти.</source>
        <translation>type indicator, the error corrector and the memory circuits.</translation>
    </message>
    <message>
        <source>Распределитель. </source>
        <translation>Distributor. </translation>
    </message>
    <message>
        <source>   Реверсивный вычитающий счётчик DD14 и дешифратор DD15 преобразуют</source>
        <translation>   The up/down counter DD14, counting down, and the decoder DD15 turn</translation>
    </message>
    <message>
        <source>последовательный код, приходящий из линии, в параллельный. DD14 переключается</source>
        <translation>the serial code coming from the line into a parallel one. DD14 is stepped</translation>
    </message>
    <message>
        <source>фронтами с линейного триггера DD12 в начале каждого символа, поэтому его</source>
        <translation>by edges from the line flip-flop DD12 at the start of each symbol, so its</translation>
    </message>
    <message>
        <source>состояние равно номеру принимаемого разряда: 7 для a7, 6 для a6 и так далее до 1</source>
        <translation>state equals the number of the bit being received: 7 for a7, 6 for a6 and</translation>
    </message>
    <message>
        <source>для a1, и 0 для символа фазирования. Когда принят длинный импульс (единица),</source>
        <translation>so on down to 1 for a1, and 0 for the phasing symbol. When a long pulse</translation>
    </message>
    <message>
        <source>DD15 выдаёт единицу на выходе с номером этого разряда, и через элемент ИЛИ</source>
        <translation>(a one) is received, DD15 gives a one on the output numbered as this bit,</translation>
    </message>
    <message>
        <source>(DD21–DD24) устанавливается триггер буферной памяти этого разряда: DD4 для a3,</source>
        <translation>and through an OR gate (DD21–DD24) the buffer memory flip-flop of this bit</translation>
    </message>
    <message>
        <source>DD5 для a5, DD6 для a6, DD7 для a7. Единица в проверочном разряде (номера 4, 2, 1)</source>
        <translation>is set: DD4 for a3, DD5 for a5, DD6 for a6, DD7 for a7. A one in a check</translation>
    </message>
    <message>
        <source>буферную память не меняет.</source>
        <translation>bit (numbers 4, 2, 1) leaves the buffer memory unchanged.</translation>
    </message>
    <message>
        <source>Блок индикации  импульсного признака. </source>
        <translation>Pulse type indicator. </translation>
    </message>
    <message>
        <source>   Счётчик DD18, дешифратор DD17 и генератор G измеряют длительность входящих</source>
        <translation>   The counter DD18, the decoder DD17 and the generator G measure the length</translation>
    </message>
    <message>
        <source>импульсов. Пока в линии единица, DD18 считает импульсы генератора,</source>
        <translation>of the incoming pulses. While the line is 1, DD18 counts the generator pulses</translation>
    </message>
    <message>
        <source>пропущенные элементом И DD35; пауза в линии сбрасывает счётчик. Дешифратор</source>
        <translation>passed by the AND gate DD35; a pause on the line resets the counter. The</translation>
    </message>
    <message>
        <source>DD17 опрашивается инверсным сигналом генератора. Короткий импульс никакого</source>
        <translation>decoder DD17 is strobed by the inverted generator signal. A short pulse gives</translation>
    </message>
    <message>
        <source>сигнала не даёт. Выход 2 отмечает длинный импульс, выход 4 — сверхдлинный</source>
        <translation>no signal. Output 2 marks a long pulse, output 4 the extra-long phasing pulse,</translation>
    </message>
    <message>
        <source>импульс фазирования, выход 5 запускает исправление ошибки и запись в основную</source>
        <translation>output 5 starts the error correction and the write to main memory, output</translation>
    </message>
    <message>
        <source>память, выход 6 даёт общий сброс. Каждый сигнал длится один период генератора</source>
        <translation>6 gives the general reset. Each signal lasts one period of the generator (2</translation>
    </message>
    <message>
        <source>(2 полупериода): длинный импульс (8 полупериодов) доходит только до выхода 2,</source>
        <translation>half-periods): a long pulse (8 half-periods) reaches output 2 only, while the</translation>
    </message>
    <message>
        <source>а импульс фазирования (16 полупериодов) проходит выходы 2, 4, 5 и 6 по очереди.</source>
        <translation>phasing pulse (16 half-periods) passes outputs 2, 4, 5 and 6 in turn.</translation>
    </message>
    <message>
        <source>Блок исправления ошибок.</source>
        <translation>Error corrector.</translation>
    </message>
    <message>
        <source>   Элементы И DD25, DD27, DD29 пропускают сигнал длинного импульса с выхода 2</source>
        <translation>   The AND gates DD25, DD27, DD29 pass the long pulse signal from</translation>
    </message>
    <message>
        <source>DD17, если в номере разряда на DD14 стоит единица с весом 1, 2 или 4</source>
        <translation>output 2 of DD17 if the bit number on DD14 has a one of weight 1, 2 or 4</translation>
    </message>
    <message>
        <source>соответственно, и счётные триггеры DD1, DD2, DD3 переключаются. Так они</source>
        <translation>respectively, and the toggle flip-flops DD1, DD2, DD3 toggle. So they add up</translation>
    </message>
    <message>
        <source>складывают по модулю 2 номера всех разрядов, принятых единицей. Для</source>
        <translation>modulo 2 the numbers of all the bits received as ones. For a correct word</translation>
    </message>
    <message>
        <source>правильного слова эта сумма (синдром) равна нулю, а при одиночной ошибке —</source>
        <translation>this sum (the syndrome) is zero, and with a single error it equals the</translation>
    </message>
    <message>
        <source>номеру ошибочного разряда: к приходу импульса фазирования DD1–DD3 хранят этот</source>
        <translation>number of the wrong bit: by the time the phasing pulse comes, DD1–DD3 hold</translation>
    </message>
    <message>
        <source>номер. Исправление происходит только пока на выходе 5 DD17 единица: тогда</source>
        <translation>this number. The correction happens only while output 5 of DD17 is 1: then</translation>
    </message>
    <message>
        <source>выход дешифратора DD13 с номером ошибочного разряда (3, 5, 6 или 7) через</source>
        <translation>the output of the decoder DD13 numbered as the wrong bit (3, 5, 6 or 7)</translation>
    </message>
    <message>
        <source>DD21–DD24 переключает его триггер буферной памяти. Ошибка в проверочном</source>
        <translation>toggles that bit&apos;s buffer memory flip-flop through DD21–DD24. An error in a</translation>
    </message>
    <message>
        <source>разряде (синдром 1, 2 или 4) информационные разряды не затрагивает.</source>
        <translation>check bit (syndrome 1, 2 or 4) does not touch the information bits.</translation>
    </message>
    <message>
        <source>Схемы памяти.</source>
        <translation>Memory circuits.</translation>
    </message>
    <message>
        <source>   Триггеры DD4–DD7 образуют буферную память, DD8–DD11 — основную (DD8 — a3,</source>
        <translation>   The flip-flops DD4–DD7 form the buffer memory, DD8–DD11 the main</translation>
    </message>
    <message>
        <source>DD9 — a5, DD10 — a6, DD11 — a7). По сигналу выхода 5 DD17 элемент DD33</source>
        <translation>memory (DD8 — a3, DD9 — a5, DD10 — a6, DD11 — a7). On the signal of</translation>
    </message>
    <message>
        <source>переписывает исправленный буфер в основную память, если распределитель идёт</source>
        <translation>output 5 of DD17 the gate DD33 copies the corrected buffer into main</translation>
    </message>
    <message>
        <source>синфазно с передатчиком: сигнал длинного импульса в начале импульса</source>
        <translation>memory if the distributor runs in phase with the transmitter: the</translation>
    </message>
    <message>
        <source>фазирования должен застать DD14 в нуле (выход 0 DD15). Затем выход 6 DD17</source>
        <translation>long pulse signal at the start of the phasing pulse must find DD14</translation>
    </message>
    <message>
        <source>очищает буфер для следующего слова. При нарушении синхронизации триггер</source>
        <translation>at zero (output 0 of DD15). Then output 6 of DD17 clears the buffer</translation>
    </message>
    <message>
        <source>запрета DD16 блокирует запись в основную память до следующего сигнала</source>
        <translation>for the next word. When synchronisation is lost, the inhibit flip-flop</translation>
    </message>
    <message>
        <source>фазирования.</source>
        <translation>DD16 blocks writing to main memory until the next phasing signal.</translation>
    </message>
</context>
<context>
    <name>DecoderPanel</name>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>На линии пауза: слово ещё не началось</source>
        <translation>Line idle: the word has not begun yet</translation>
    </message>
    <message>
        <source>Принимается a%1: %2 импульс (%3)</source>
        <translation>Receiving a%1: %2 pulse (%3)</translation>
    </message>
    <message>
        <source>длинный</source>
        <translation>long</translation>
    </message>
    <message>
        <source>короткий</source>
        <translation>short</translation>
    </message>
    <message>
        <source>На линии пауза после a%1</source>
        <translation>Line idle after a%1</translation>
    </message>
    <message>
        <source>Принимается фазирующий символ: сверхдлинный импульс</source>
        <translation>Receiving the phasing symbol: extra-long pulse</translation>
    </message>
    <message>
        <source>На линии пауза после фазирующего символа</source>
        <translation>Line idle after the phasing symbol</translation>
    </message>
    <message>
        <source>Слово принято</source>
        <translation>Word received</translation>
    </message>
    <message>
        <source>Задано</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Принимается</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>Ph</translation>
    </message>
    <message>
        <source>Синдром (DD3 DD2 DD1): %1%2%3 = %4</source>
        <translation>Syndrome (DD3 DD2 DD1): %1%2%3 = %4</translation>
    </message>
    <message>
        <source>Основная память (a7 a6 a5 a3): %1 %2 %3 %4</source>
        <translation>Main memory (a7 a6 a5 a3): %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>В диалогах задано слово %1.</source>
        <translation>The dialogs hold the word %1.</translation>
    </message>
    <message>
        <source>Новое слово будет принято после «Выход»</source>
        <translation>The new word will be taken after &quot;Exit&quot;</translation>
    </message>
</context>
<context>
    <name>DiagramFile</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source> Прежний файл не изменён.</source>
        <translation> The file there before is unchanged.</translation>
    </message>
    <message>
        <source>Не удалось сохранить диаграмму в файл «%1»: в эту папку нельзя записывать.</source>
        <translation>Could not save the diagram to the file &quot;%1&quot;: this folder cannot be written to.</translation>
    </message>
    <message>
        <source>Не удалось сохранить диаграмму в файл «%1»: запись прервалась, возможно, на диске нет места.</source>
        <translation>Could not save the diagram to the file &quot;%1&quot;: writing broke off; the disk may be full.</translation>
    </message>
</context>
<context>
    <name>DiagramScreen</name>
    <message>
        <source>Убрать диаграмму</source>
        <translation>Close diagram</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Сохранить диаграмму</source>
        <translation>Save diagram</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Диаграмму можно сохранить в файл: «Сохранить как…» в меню правой кнопки мыши.</source>
        <translation>The diagram can be saved to a file: &quot;Save as…&quot; in the right-click menu.</translation>
    </message>
</context>
<context>
    <name>EncoderHelp</name>
    <message>
        <source>   Передающий полукомплект системы телемеханики работает с пошаговой</source>
        <translation>   The transmitting half-set of the telemechanics system works</translation>
    </message>
    <message>
        <source>синхронизацией: передатчик и приёмник тактируются от одного общего</source>
        <translation>with step-by-step synchronisation: the transmitter and the</translation>
    </message>
    <message>
        <source>генератора G, а каждое нажатие кнопки «Шаг» соответствует одному полупериоду</source>
        <translation>receiver are clocked by one common generator G, and each press</translation>
    </message>
    <message>
        <source>этого генератора. Информация передаётся кодом Хэмминга (7,4): к четырём</source>
        <translation>of the button &quot;Step&quot; is one half-period of this generator.</translation>
    </message>
    <message>
        <source>информационным разрядам a7, a6, a5, a3 добавляются три проверочных разряда a4,</source>
        <translation>Information is sent in the Hamming (7,4) code: three check bits</translation>
    </message>
    <message>
        <source>a2, a1.</source>
        <translation>a4, a2, a1 are added to the four information bits a7, a6, a5, a3.</translation>
    </message>
    <message>
        <source>   Каждое слово занимает в линии восемь символов: сначала семь символов</source>
        <translation>   Each word takes eight symbols on the line: first the seven code</translation>
    </message>
    <message>
        <source>кода, от седьмого разряда к первому (a7, a6, a5, a4, a3, a2, a1), затем символ</source>
        <translation>symbols, from the seventh bit to the first (a7, a6, a5, a4, a3, a2,</translation>
    </message>
    <message>
        <source>фазирования. Символы различаются длительностью импульса: короткий импульс</source>
        <translation>a1), then the phasing symbol. The symbols differ in pulse length: a</translation>
    </message>
    <message>
        <source>означает 0, длинный импульс означает 1, а сверхдлинный импульс служит сигналом</source>
        <translation>short pulse means 0, a long pulse means 1, and an extra-long pulse</translation>
    </message>
    <message>
        <source>фазирования и отмечает конец слова.</source>
        <translation>is the phasing signal and marks the end of the word.</translation>
    </message>
    <message>
        <source>   Проверочные разряды не вычисляются заранее, а формируются во время</source>
        <translation>   The check bits are not computed beforehand but formed</translation>
    </message>
    <message>
        <source>передачи при помощи вычитающего счётчика распределителя. Состояние этого</source>
        <translation>during transmission with the help of the distributor&apos;s down</translation>
    </message>
    <message>
        <source>счётчика всегда равно номеру передаваемого разряда, и каждый разряд,</source>
        <translation>counter. The state of this counter always equals the number</translation>
    </message>
    <message>
        <source>переданный единицей, прибавляет свой номер по модулю 2 к содержимому трёх</source>
        <translation>of the bit being sent, and each bit sent as a one adds its</translation>
    </message>
    <message>
        <source>проверочных триггеров.</source>
        <translation>number modulo 2 to the contents of the three check flip-flops.</translation>
    </message>
    <message>
        <source>   Схема кодера состоит из двух частей: распределителя и блока образования</source>
        <translation>   The encoder circuit has two parts: the</translation>
    </message>
    <message>
        <source>импульсного признака (БОИП).</source>
        <translation>distributor and the pulse type former (PTF).</translation>
    </message>
    <message>
        <source>Распределитель</source>
        <translation>Distributor</translation>
    </message>
    <message>
        <source>   Распределитель преобразует параллельный код в последовательный. Он</source>
        <translation>   The distributor turns the parallel code into a serial</translation>
    </message>
    <message>
        <source>состоит из вычитающего трёхразрядного счётчика DD1 и мультиплексора DD9</source>
        <translation>one. It consists of the three-bit down counter DD1 and</translation>
    </message>
    <message>
        <source>(восемь входов данных, один выход).</source>
        <translation>the multiplexer DD9 (eight data inputs, one output).</translation>
    </message>
    <message>
        <source>   Счётчик DD1 переключается линейным сигналом: каждый передний фронт сигнала</source>
        <translation>   The counter DD1 is stepped by the line signal: each rising edge on the</translation>
    </message>
    <message>
        <source>в линии, то есть начало очередного символа, уменьшает его состояние на единицу.</source>
        <translation>line, that is the start of the next symbol, decrements its state by one.</translation>
    </message>
    <message>
        <source>После сброса DD1 стоит в нуле. Первый фронт переводит его в состояние 7</source>
        <translation>After a reset DD1 stands at zero. The first edge takes it to state 7 (a7</translation>
    </message>
    <message>
        <source>(передаётся a7), следующие — в 6, 5, 4, 3, 2, 1, а восьмой фронт возвращает его в 0</source>
        <translation>is sent), the next ones to 6, 5, 4, 3, 2, 1, and the eighth edge brings it</translation>
    </message>
    <message>
        <source>(передаётся символ фазирования). Выходы DD1 с весами 1, 2 и 4 подключены</source>
        <translation>back to 0 (the phasing symbol is sent). The outputs of DD1 of weights 1, 2</translation>
    </message>
    <message>
        <source>к адресным входам мультиплексора X0, X1 и X2.</source>
        <translation>and 4 are wired to the address inputs X0, X1 and X2 of the multiplexer.</translation>
    </message>
    <message>
        <source>   Мультиплексор DD9 подключает к своему выходу тот из входов D0–D7, номер</source>
        <translation>   The multiplexer DD9 connects to its output the one of the inputs D0–D7 whose</translation>
    </message>
    <message>
        <source>которого задан кодом на входах X0–X2, то есть номер, стоящий на счётчике DD1.</source>
        <translation>number is set by the code on the inputs X0–X2, that is the number standing in the</translation>
    </message>
    <message>
        <source>Выход DD9 инверсный: если выбранный вход равен 1, на выходе 0.</source>
        <translation>counter DD1. The output of DD9 is inverted: if the selected input is 1, the output</translation>
    </message>
    <message>
        <source>Информационные разряды поступают на входы D7, D6, D5 и D3 с выходов регистра</source>
        <translation>is 0. The information bits come to the inputs D7, D6, D5 and D3 from the outputs</translation>
    </message>
    <message>
        <source>DD17 (разряды a7, a6, a5, a3 задаются флажками на экране кодера). Проверочные</source>
        <translation>of the register DD17 (the bits a7, a6, a5, a3 are set with the boxes on the</translation>
    </message>
    <message>
        <source>разряды поступают на входы D4, D2 и D1 с триггеров DD6, DD7 и DD8. Вход D0</source>
        <translation>encoder screen). The check bits come to the inputs D4, D2 and D1 from the flip-flops</translation>
    </message>
    <message>
        <source>подключён к «+», поэтому в нулевом состоянии DD1 мультиплексор всегда выдаёт</source>
        <translation>DD6, DD7 and DD8. The input D0 is tied to &quot;+&quot;, so in the zero state of DD1 the</translation>
    </message>
    <message>
        <source>признак единицы: так формируется символ фазирования.</source>
        <translation>multiplexer always gives the sign of a one: this forms the phasing symbol.</translation>
    </message>
    <message>
        <source>   Триггеры DD6, DD7 и DD8 — JK-триггеры с объединёнными входами J и K. Они</source>
        <translation>   DD6, DD7 and DD8 are JK flip-flops with the inputs J and</translation>
    </message>
    <message>
        <source>работают в счётном режиме как сумматоры по модулю 2. Их тактирует передний</source>
        <translation>K tied together. They work in toggle mode as modulo-2 adders. They are</translation>
    </message>
    <message>
        <source>фронт импульса кодирующего триггера DD11, а на объединённые входы J-K поданы</source>
        <translation>clocked by the rising edge of the pulse of the coding flip-flop DD11, and the</translation>
    </message>
    <message>
        <source>выходы счётчика DD1: на DD6 — выход с весом 4, на DD7 — с весом 2, на DD8 —</source>
        <translation>joined J-K inputs take the outputs of the counter DD1: DD6 the output of</translation>
    </message>
    <message>
        <source>с весом 1. Поэтому при каждом символе, переданном единицей, переключаются те</source>
        <translation>weight 4, DD7 that of weight 2, DD8 that of weight 1. So with each symbol</translation>
    </message>
    <message>
        <source>триггеры, у которых соответствующий разряд номера символа равен 1.</source>
        <translation>sent as a one, those flip-flops toggle whose bit in the symbol&apos;s number is 1.</translation>
    </message>
    <message>
        <source>   В начале слова все три триггера в нуле. К моменту передачи четвёртого разряда</source>
        <translation>   At the start of a word all three flip-flops are at zero. By the time the</translation>
    </message>
    <message>
        <source>DD6 содержит сумму a7 + a6 + a5 по модулю 2, то есть a4; к моменту передачи</source>
        <translation>fourth bit is sent, DD6 holds the sum a7 + a6 + a5 modulo 2, that is a4; by</translation>
    </message>
    <message>
        <source>второго разряда DD7 содержит a7 + a6 + a3, то есть a2; к моменту передачи первого</source>
        <translation>the time the second bit is sent, DD7 holds a7 + a6 + a3, that is a2; by the</translation>
    </message>
    <message>
        <source>разряда DD8 содержит a7 + a5 + a3, то есть a1. Мультиплексор передаёт в линию</source>
        <translation>time the first bit is sent, DD8 holds a7 + a5 + a3, that is a1. The multiplexer</translation>
    </message>
    <message>
        <source>значение проверочного триггера раньше, чем тот переключится от этого же</source>
        <translation>sends the value of a check flip-flop to the line before that flip-flop toggles from</translation>
    </message>
    <message>
        <source>символа, поэтому к концу слова все три триггера снова оказываются в нуле.</source>
        <translation>the same symbol, so at the end of the word all three flip-flops are back at zero.</translation>
    </message>
    <message>
        <source>   На временной диаграмме (пункт меню «Диаграмма») в импульсах кодирующего</source>
        <translation>   On the timing diagram (menu item &quot;Diagram&quot;) four points are</translation>
    </message>
    <message>
        <source>триггера DD11 удобно различать четыре положения:</source>
        <translation>easy to tell apart in the pulses of the coding flip-flop DD11:</translation>
    </message>
    <message>
        <source>- a — передний фронт импульса в начале символа, переданного единицей: DD11</source>
        <translation>- a — the rising edge of the pulse at the start of a symbol sent as a</translation>
    </message>
    <message>
        <source>  устанавливается, и в этот же момент переключаются проверочные триггеры;</source>
        <translation>  one: DD11 is set, and at the same moment the check flip-flops toggle;</translation>
    </message>
    <message>
        <source>- b — задний фронт длинного импульса: счётчик DD15 досчитал до 4, и элемент DD16</source>
        <translation>- b — the falling edge of a long pulse: the counter DD15</translation>
    </message>
    <message>
        <source>  сбросил DD11;</source>
        <translation>  has counted to 4, and the gate DD16 has reset DD11;</translation>
    </message>
    <message>
        <source>- c — передний фронт импульса фазирования, когда DD1 стоит в нуле;</source>
        <translation>- c — the rising edge of the phasing pulse, when DD1 stands at zero;</translation>
    </message>
    <message>
        <source>- d — задний фронт импульса фазирования: DD15 досчитал до 8, передача слова</source>
        <translation>- d — the falling edge of the phasing pulse:</translation>
    </message>
    <message>
        <source>  закончена.</source>
        <translation>  DD15 has counted to 8, the word has been sent.</translation>
    </message>
    <message>
        <source>Блок образования импульсного признака.</source>
        <translation>Pulse type former.</translation>
    </message>
    <message>
        <source>   Блок образования импульсного признака превращает каждый символ в импульс</source>
        <translation>   The pulse type former turns each symbol into a</translation>
    </message>
    <message>
        <source>нужной длительности: длинный для 1, короткий для 0 и сверхдлинный для символа</source>
        <translation>pulse of the right length: long for 1, short for 0 and</translation>
    </message>
    <message>
        <source>фазирования. В блок входят:</source>
        <translation>extra-long for the phasing symbol. The former contains:</translation>
    </message>
    <message>
        <source>- генератор G (DD10) — вырабатывает тактовые импульсы и имеет прямой</source>
        <translation>- generator G (DD10) — produces the clock pulses and has a</translation>
    </message>
    <message>
        <source>  и инверсный выходы; один шаг программы равен одному полупериоду, на</source>
        <translation>  direct and an inverted output; one step of the program is</translation>
    </message>
    <message>
        <source>  нечётных шагах G = 1, на чётных G = 0;</source>
        <translation>  one half-period, G = 1 on odd steps, G = 0 on even ones;</translation>
    </message>
    <message>
        <source>- кодирующий триггер DD11 — RS-триггер со входами, активными нулём, причём</source>
        <translation>- coding flip-flop DD11 — an RS flip-flop with active-low</translation>
    </message>
    <message>
        <source>  вход сброса преобладает над входом установки; пока DD11 в единице, в линию</source>
        <translation>  inputs, the reset input overriding the set input; while</translation>
    </message>
    <message>
        <source>  идёт длинный или сверхдлинный импульс;</source>
        <translation>  DD11 is 1, a long or an extra-long pulse goes to the line;</translation>
    </message>
    <message>
        <source>- элемент DD14 (ИЛИ) — формирует линейный сигнал ЛС = G или DD11: пока DD11</source>
        <translation>- gate DD14 (OR) — forms the line signal LS = G or DD11:</translation>
    </message>
    <message>
        <source>  в нуле, линия повторяет генератор и символ даёт короткий импульс длиной в один</source>
        <translation>  while DD11 is 0, the line follows the generator and the</translation>
    </message>
    <message>
        <source>  полупериод, а пока DD11 в единице, линия удерживается в единице</source>
        <translation>  symbol gives a short pulse one half-period long, and</translation>
    </message>
    <message>
        <source>  независимо от G;</source>
        <translation>  while DD11 is 1, the line is held at 1 whatever G is;</translation>
    </message>
    <message>
        <source>- элемент DD18 (ИЛИ) — управляет входом установки DD11: его выход становится</source>
        <translation>- gate DD18 (OR) — drives the set input of DD11: its output</translation>
    </message>
    <message>
        <source>  нулём и устанавливает DD11 только тогда, когда выбранный разряд равен 1</source>
        <translation>  goes to 0 and sets DD11 only when the selected bit is 1</translation>
    </message>
    <message>
        <source>  (выход DD9 равен 0), DD11 ещё в нуле и G = 1, так что импульс всегда начинается</source>
        <translation>  (the output of DD9 is 0), DD11 is still 0 and G = 1, so a</translation>
    </message>
    <message>
        <source>  вместе с единицей генератора;</source>
        <translation>  pulse always begins together with a one of the generator;</translation>
    </message>
    <message>
        <source>- инвертор DD13 — подаёт инверсию DD11 на вход сброса счётчика DD15, поэтому</source>
        <translation>- inverter DD13 — feeds the inverse of DD11 to the reset input of</translation>
    </message>
    <message>
        <source>  DD15 удерживается в нуле, пока DD11 не установлен;</source>
        <translation>  the counter DD15, so DD15 is held at zero while DD11 is not set;</translation>
    </message>
    <message>
        <source>- счётчик DD15 — четырёхразрядный счётчик полупериодов G = 0, которые</source>
        <translation>- counter DD15 — a four-bit counter of the half-periods with</translation>
    </message>
    <message>
        <source>  приходятся на время, когда DD11 в единице; его выходы с весами 4 и 8 задают</source>
        <translation>  G = 0 that fall while DD11 is 1; its outputs of weights 4</translation>
    </message>
    <message>
        <source>  длительность длинного и сверхдлинного импульсов;</source>
        <translation>  and 8 set the length of the long and the extra-long pulses;</translation>
    </message>
    <message>
        <source>- элемент DD5 (ИЛИ) — выдаёт 1, пока на счётчике DD1 ненулевой номер, то есть</source>
        <translation>- gate DD5 (OR) — gives 1 while the counter DD1 holds a number other than</translation>
    </message>
    <message>
        <source>  пока передаются символы кода, а не символ фазирования;</source>
        <translation>  zero, that is while code symbols are sent and not the phasing symbol;</translation>
    </message>
    <message>
        <source>- элемент DD16 (И-ИЛИ-НЕ) — выдаёт 0 на вход сброса DD11, когда DD15</source>
        <translation>- gate DD16 (AND-OR-INVERT) — gives 0 to the reset input of DD11 when</translation>
    </message>
    <message>
        <source>  досчитал до 4 при ненулевом номере на DD1 (конец длинного импульса) или</source>
        <translation>  DD15 has counted to 4 with a number other than zero on DD1 (end of</translation>
    </message>
    <message>
        <source>  досчитал до 8 (конец сверхдлинного импульса).</source>
        <translation>  a long pulse) or has counted to 8 (end of an extra-long pulse).</translation>
    </message>
    <message>
        <source>Описание работы схемы.</source>
        <translation>How the circuit works.</translation>
    </message>
    <message>
        <source>   Перед началом передачи все счётчики и триггеры кодера в нуле. Разряды a7, a6,</source>
        <translation>   Before the transmission starts, all counters and flip-flops of the encoder</translation>
    </message>
    <message>
        <source>a5, a3 задаются флажками; регистр DD17 считывает их на каждом шаге, поэтому</source>
        <translation>are at zero. The bits a7, a6, a5, a3 are set with the boxes; the register DD17</translation>
    </message>
    <message>
        <source>флажок, изменённый до передачи своего разряда, ещё меняет слово, а изменённый</source>
        <translation>reads them at every step, so a box changed before its bit is sent still changes</translation>
    </message>
    <message>
        <source>позже — уже нет. Длительность символов считается в полупериодах генератора:</source>
        <translation>the word, and one changed later no longer does. Symbol lengths are counted in</translation>
    </message>
    <message>
        <source>символ 0 занимает 2 полупериода, символ 1 — 8, символ фазирования — 16. Слово,</source>
        <translation>half-periods of the generator: the symbol 0 takes 2 half-periods, the symbol 1</translation>
    </message>
    <message>
        <source>в котором k единиц, передаётся за 30 + 6k шагов.</source>
        <translation>takes 8, the phasing symbol 16. A word holding k ones is sent in 30 + 6k steps.</translation>
    </message>
    <message>
        <source>В линию связи выдаётся длинный импульс.</source>
        <translation>A long pulse is sent to the line.</translation>
    </message>
    <message>
        <source>1. Генератор переходит в единицу, и сигнал в линии поднимается: начинается новый</source>
        <translation>1. The generator goes to one, and the line signal rises:</translation>
    </message>
    <message>
        <source>   символ. Передний фронт линейного сигнала переключает DD1 на номер</source>
        <translation>   a new symbol begins. The rising edge of the line signal</translation>
    </message>
    <message>
        <source>   передаваемого разряда.</source>
        <translation>   switches DD1 to the number of the bit being sent.</translation>
    </message>
    <message>
        <source>2. Мультиплексор DD9 выбирает вход с этим номером. Разряд равен 1, и выход DD9</source>
        <translation>2. The multiplexer DD9 selects the input with this number.</translation>
    </message>
    <message>
        <source>   становится нулём.</source>
        <translation>   The bit is 1, and the output of DD9 goes to zero.</translation>
    </message>
    <message>
        <source>3. На всех входах DD18 нули (DD9 = 0, DD11 = 0, инверсный выход генератора</source>
        <translation>3. All inputs of DD18 are zeros (DD9 = 0, DD11 = 0, the inverted output</translation>
    </message>
    <message>
        <source>   равен 0), и нулевой выход DD18 устанавливает кодирующий триггер DD11</source>
        <translation>   of the generator is 0), and the zero output of DD18 sets the coding</translation>
    </message>
    <message>
        <source>   (положение a на диаграмме). Фронт DD11 переключает проверочные триггеры,</source>
        <translation>   flip-flop DD11 (point a on the diagram). The edge of DD11 toggles the</translation>
    </message>
    <message>
        <source>   отвечающие единичным разрядам номера на DD1.</source>
        <translation>   check flip-flops that answer to the ones in the number on DD1.</translation>
    </message>
    <message>
        <source>4. Инвертор DD13 снимает сброс со счётчика DD15. Линия удерживается в единице</source>
        <translation>4. The inverter DD13 releases the reset of the counter DD15. The line is</translation>
    </message>
    <message>
        <source>   через DD14, а DD15 считает полупериоды G = 0: второй, четвёртый, шестой</source>
        <translation>   held at one through DD14, and DD15 counts the half-periods with G =</translation>
    </message>
    <message>
        <source>   и восьмой полупериоды символа.</source>
        <translation>   0: the second, fourth, sixth and eighth half-periods of the symbol.</translation>
    </message>
    <message>
        <source>5. На восьмом полупериоде DD15 доходит до 4. Так как DD1 стоит не в нуле (DD5 =</source>
        <translation>5. In the eighth half-period DD15 reaches 4. As DD1 is not at zero</translation>
    </message>
    <message>
        <source>   1), DD16 выдаёт 0 и сбрасывает DD11 (положение b). Линия снова повторяет</source>
        <translation>   (DD5 = 1), DD16 gives 0 and resets DD11 (point b). The line</translation>
    </message>
    <message>
        <source>   генератор, который сейчас в нуле: импульс длиной 7 полупериодов заканчивается</source>
        <translation>   again follows the generator, which is now at zero: a pulse 7</translation>
    </message>
    <message>
        <source>   паузой в один полупериод.</source>
        <translation>   half-periods long ends with a pause of one half-period.</translation>
    </message>
    <message>
        <source>6. DD13 возвращается в единицу и сбрасывает DD15. Следующая единица</source>
        <translation>6. DD13 returns to one and resets DD15. The next</translation>
    </message>
    <message>
        <source>   генератора начинает следующий символ.</source>
        <translation>   one of the generator begins the next symbol.</translation>
    </message>
    <message>
        <source>В линию связи выдаётся короткий импульс. </source>
        <translation>A short pulse is sent to the line. </translation>
    </message>
    <message>
        <source>1. С единицей генератора линия поднимается, и DD1 переключается на номер</source>
        <translation>1. With a one of the generator the line rises, and</translation>
    </message>
    <message>
        <source>   следующего разряда.</source>
        <translation>   DD1 switches to the number of the next bit.</translation>
    </message>
    <message>
        <source>2. Выбранный разряд равен 0, поэтому выход DD9 равен 1, и DD18 держит</source>
        <translation>2. The selected bit is 0, so the output of DD9 is 1, and</translation>
    </message>
    <message>
        <source>   единицу на входе установки DD11: кодирующий триггер остаётся в нуле,</source>
        <translation>   DD18 holds a one on the set input of DD11: the coding</translation>
    </message>
    <message>
        <source>   проверочные триггеры не меняются.</source>
        <translation>   flip-flop stays at zero, the check flip-flops do not change.</translation>
    </message>
    <message>
        <source>3. Счётчик DD15 удерживается в нуле инвертором DD13.</source>
        <translation>3. The counter DD15 is held at zero by the inverter DD13.</translation>
    </message>
    <message>
        <source>4. Линия повторяет генератор: один полупериод в единице и один в нуле. Символ</source>
        <translation>4. The line follows the generator: one half-period at</translation>
    </message>
    <message>
        <source>   занимает 2 полупериода, и со следующей единицей G начинается следующий</source>
        <translation>   one and one at zero. The symbol takes 2 half-periods,</translation>
    </message>
    <message>
        <source>   символ.</source>
        <translation>   and the next one of G begins the next symbol.</translation>
    </message>
    <message>
        <source>В линию связи выдаётся сверхдлинный импульс.</source>
        <translation>An extra-long pulse is sent to the line.</translation>
    </message>
    <message>
        <source>1. После разряда a1 следующий фронт линейного сигнала переводит DD1 в 0.</source>
        <translation>1. After the bit a1 the next edge of the line signal</translation>
    </message>
    <message>
        <source>   Мультиплексор выбирает вход D0, подключённый к «+», и его выход становится</source>
        <translation>   takes DD1 to 0. The multiplexer selects the input</translation>
    </message>
    <message>
        <source>   нулём.</source>
        <translation>   D0, tied to &quot;+&quot;, and its output goes to zero.</translation>
    </message>
    <message>
        <source>2. DD18 устанавливает DD11 так же, как при длинном импульсе (положение c).</source>
        <translation>2. DD18 sets DD11 just as for a long pulse (point c). The</translation>
    </message>
    <message>
        <source>   Проверочные триггеры не переключаются: все выходы DD1 равны нулю, а сами</source>
        <translation>   check flip-flops do not toggle: all outputs of DD1 are zero,</translation>
    </message>
    <message>
        <source>   триггеры к этому моменту уже вернулись в ноль.</source>
        <translation>   and the flip-flops themselves are back at zero by now.</translation>
    </message>
    <message>
        <source>3. Элемент DD5 выдаёт 0, поэтому выход 4 счётчика DD15 не сбрасывает DD11,</source>
        <translation>3. The gate DD5 gives 0, so output 4 of the counter</translation>
    </message>
    <message>
        <source>   и счёт продолжается.</source>
        <translation>   DD15 does not reset DD11, and the count goes on.</translation>
    </message>
    <message>
        <source>4. На шестнадцатом полупериоде DD15 доходит до 8, DD16 сбрасывает DD11</source>
        <translation>4. In the sixteenth half-period DD15 reaches 8, DD16</translation>
    </message>
    <message>
        <source>   (положение d), и после 15 полупериодов импульса линия на один полупериод</source>
        <translation>   resets DD11 (point d), and after a pulse of 15</translation>
    </message>
    <message>
        <source>   уходит в ноль.</source>
        <translation>   half-periods the line goes to zero for one half-period.</translation>
    </message>
    <message>
        <source>5. По сверхдлинному импульсу приёмник узнаёт конец слова, проверяет, что его</source>
        <translation>5. By the extra-long pulse the receiver recognises the end of the word, checks that</translation>
    </message>
    <message>
        <source>   распределитель идёт синфазно с передатчиком, и записывает принятое слово</source>
        <translation>   its distributor runs in phase with the transmitter, and writes the received word</translation>
    </message>
    <message>
        <source>   в память. Передача слова окончена, и кнопка «Шаг» становится недоступной.</source>
        <translation>   to memory. The word has been sent, and the button &quot;Step&quot; becomes unavailable.</translation>
    </message>
</context>
<context>
    <name>EncoderPanel</name>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>На линии пауза: слово ещё не началось</source>
        <translation>Line idle: the word has not begun yet</translation>
    </message>
    <message>
        <source>На линии a%1: %2 импульс (%3)</source>
        <translation>Line: a%1, %2 pulse (%3)</translation>
    </message>
    <message>
        <source>длинный</source>
        <translation>long</translation>
    </message>
    <message>
        <source>короткий</source>
        <translation>short</translation>
    </message>
    <message>
        <source>На линии пауза после a%1</source>
        <translation>Line idle after a%1</translation>
    </message>
    <message>
        <source>На линии фазирующий символ: сверхдлинный импульс</source>
        <translation>Line: the phasing symbol, extra-long pulse</translation>
    </message>
    <message>
        <source>На линии пауза после фазирующего символа</source>
        <translation>Line idle after the phasing symbol</translation>
    </message>
    <message>
        <source>Слово передано</source>
        <translation>Word sent</translation>
    </message>
    <message>
        <source>Передаётся</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>Ph</translation>
    </message>
    <message>
        <source>Триггеры проверочных битов: DD6 (a4) = %1, DD7 (a2) = %2, DD8 (a1) = %3</source>
        <translation>Check bit flip-flops: DD6 (a4) = %1, DD7 (a2) = %2, DD8 (a1) = %3</translation>
    </message>
</context>
<context>
    <name>GuideScreen</name>
    <message>
        <source>Как работать с программой</source>
        <translation>Using the program</translation>
    </message>
</context>
<context>
    <name>GuideText</name>
    <message>
        <source>Как работать с программой</source>
        <translation>Using the program</translation>
    </message>
    <message>
        <source>   Здесь рассказано, как управлять самой программой: её клавиши, панель «Ход передачи», передача слова от кодера декодеру, ошибка в слове, шаг назад, автоматический режим и показ по шагам, сценарии урока и лабораторная работа. Устройство схем описано в «Справка» на экранах кодера и декодера.</source>
        <translation>   This page explains how to work the program itself: its keys, the &quot;Word progress&quot; panel, sending a word from the encoder to the decoder, an error in the word, stepping back, the automatic run and the paced run, lesson scenarios and the lab work. How the circuits work is described under &quot;Help&quot; on the encoder and decoder screens.</translation>
    </message>
    <message>
        <source>Начальный экран</source>
        <translation>Start screen</translation>
    </message>
    <message>
        <source>   «Вход» ведёт к выбору операции, «Выход» закрывает программу. F1 открывает это окно. Tab переводит фокус с кнопки на кнопку, Enter или пробел нажимают кнопку с фокусом.</source>
        <translation>   &quot;Start&quot; leads to the choice of circuit, &quot;Exit&quot; closes the program. F1 opens this window. Tab moves the focus from button to button; Enter or Space presses the button that has the focus.</translation>
    </message>
    <message>
        <source>Экраны кодера и декодера</source>
        <translation>Encoder and decoder screens</translation>
    </message>
    <message>
        <source>   Enter или → — один шаг (как кнопка «Шаг»): один полупериод генератора.</source>
        <translation>   Enter or → takes one step (as the &quot;Step&quot; button does): one half-period of the generator.</translation>
    </message>
    <message>
        <source>   Backspace, ← или Ctrl+Z — шаг назад: схема, индикаторы и диаграмма возвращаются к состоянию до последнего шага. Шагать назад можно до начала слова.</source>
        <translation>   Backspace, ← or Ctrl+Z takes a step back: the circuit, its indicators and the timing diagram return to where they stood before the last step. You can step back as far as the start of the word.</translation>
    </message>
    <message>
        <source>   F5 — «Автоматический»: слово проходит до конца сразу. После «Шаг» в том же слове автоматический режим не включается, пока не нажат «Выход».</source>
        <translation>   F5 is &quot;Automatic&quot;: the word runs to its end at once. Once &quot;Step&quot; has been used in a word, the automatic run is refused until &quot;Exit&quot; is chosen.</translation>
    </message>
    <message>
        <source>   Shift+F5 — показ по шагам: оставшиеся шаги слова идут сами, по одному шагу в 250 мс. Клавиши + и - меняют темп (от 60 мс до 1 с), любая другая клавиша или щелчок останавливают показ.</source>
        <translation>   Shift+F5 starts a paced run: the rest of the word steps on by itself, one step every 250 ms. The + and - keys change the pace (from 60 ms to 1 s); any other key or a click stops the run.</translation>
    </message>
    <message>
        <source>   F2 — «Диаграмма», F1 — «Справка» по схеме, F3 — панель «Ход передачи».</source>
        <translation>   F2 opens the &quot;Diagram&quot;, F1 the &quot;Help&quot; on the circuit, F3 the &quot;Word progress&quot; panel.</translation>
    </message>
    <message>
        <source>   Ctrl+L — «Лабораторная работа», Ctrl+S — «Сохранить сценарий…», Ctrl+O — «Открыть сценарий…».</source>
        <translation>   Ctrl+L opens the &quot;Lab work&quot;, Ctrl+S is &quot;Save scenario…&quot;, Ctrl+O is &quot;Open scenario…&quot;.</translation>
    </message>
    <message>
        <source>   Ctrl+K зачитывает список клавиш программе экранного доступа; тот же список показывает подсказка кнопки «Шаг».</source>
        <translation>   Ctrl+K reads the list of keys to a screen reader; the tooltip of the &quot;Step&quot; button shows the same list.</translation>
    </message>
    <message>
        <source>   Только на кодере: клавиши 3, 5, 6, 7 ставят и снимают информационные биты a3, a5, a6, a7; Ctrl+D — «Передать декодеру».</source>
        <translation>   On the encoder only: the keys 3, 5, 6 and 7 set and clear the information bits a3, a5, a6 and a7; Ctrl+D is &quot;Send to the decoder&quot;.</translation>
    </message>
    <message>
        <source>   Только на декодере: Ctrl+E — «Ошибка в слове…».</source>
        <translation>   On the decoder only: Ctrl+E is &quot;Error in the word…&quot;.</translation>
    </message>
    <message>
        <source>   Указатель, оставленный на проводе, подсвечивает всю цепь и называет сигнал и его уровень; на микросхеме — её назначение.</source>
        <translation>   Rest the pointer on a wire and the whole net is highlighted, with the signal and its level named; rest it on a chip and its function is named.</translation>
    </message>
    <message>
        <source>Диаграммы, справка, диалоги слова</source>
        <translation>Diagrams, help and the word dialogs</translation>
    </message>
    <message>
        <source>   На диаграмме Ctrl+C копирует её как рисунок, Ctrl+P печатает; правый щелчок открывает меню с сохранением в PNG или SVG. Escape убирает диаграмму, справку и это окно.</source>
        <translation>   On a timing diagram Ctrl+C copies it as a picture and Ctrl+P prints it; a right click opens a menu that also saves it as PNG or SVG. Escape closes the diagram, the help and this window.</translation>
    </message>
    <message>
        <source>   В диалогах «Задание кодового слова» и «Задание вектора ошибки» Tab и Shift+Tab переходят по битам и кнопкам, пробел меняет бит с фокусом, Enter нажимает кнопку с фокусом.</source>
        <translation>   In the &quot;Code word&quot; and &quot;Error vector&quot; dialogs, Tab and Shift+Tab move over the bits and the buttons, Space changes the bit that has the focus, and Enter presses the button that has the focus.</translation>
    </message>
    <message>
        <source>Панель «Ход передачи»</source>
        <translation>The &quot;Word progress&quot; panel</translation>
    </message>
    <message>
        <source>   Меню «Урок» → «Ход передачи» (F3) ставит рядом со схемой панель: номер шага, символ в линии и его место в слове, передаваемое слово (проверочные биты появляются, когда до них доходит распределитель), на декодере заданное слово, ошибку и принимаемое слово, синдром и основную память. Вверху панели стоят название и заметка сценария урока, если он открыт. Панель остаётся включённой при переходе между кодером и декодером; крестик панели выключает её.</source>
        <translation>   &quot;Lesson&quot; → &quot;Word progress&quot; (F3) places a panel beside the circuit: the step number, the symbol on the line and its place in the word, the word being sent (the check bits appear as the distributor reaches them), and on the decoder the word set, the error and the word received, the syndrome and main memory. At the top of the panel stand the title and the note of the lesson scenario, if one is open. The panel stays on when you move between the encoder and the decoder; its close box turns it off.</translation>
    </message>
    <message>
        <source>Слово от кодера декодеру и ошибка в слове</source>
        <translation>From the encoder to the decoder, and an error in the word</translation>
    </message>
    <message>
        <source>   «Передать декодеру» (Ctrl+D на кодере) сбрасывает декодер, задаёт в диалоге кодового слова слово, переданное кодером, и открывает декодер. «Ошибка в слове…» (Ctrl+E на декодере) открывает диалог вектора ошибки для этого слова; после «Принять» декодер принимает слово с ошибкой.</source>
        <translation>   &quot;Send to the decoder&quot; (Ctrl+D on the encoder) resets the decoder, sets the code word dialog to the word the encoder sent and opens the decoder. &quot;Error in the word…&quot; (Ctrl+E on the decoder) opens the error vector dialog for that word; after &quot;Accept&quot; the decoder receives the word with the error.</translation>
    </message>
    <message>
        <source>   Декодер берёт слово первым шагом после «Выход» и держит его до следующего «Выход». Слово, заданное в диалогах во время приёма, ждёт «Выход»: об этом говорит надпись под кнопкой «Шаг».</source>
        <translation>   The decoder takes its word at the first step after &quot;Exit&quot; and keeps it until the next &quot;Exit&quot;. A word set in the dialogs while a word is being received waits for &quot;Exit&quot;, as the note under the &quot;Step&quot; button says.</translation>
    </message>
    <message>
        <source>Сценарии урока</source>
        <translation>Lesson scenarios</translation>
    </message>
    <message>
        <source>   Сценарий — небольшой файл .hamming, который преподаватель готовит заранее: какая схема на экране, информационные биты кодера, слово и ошибка декодера, до какого шага дошла схема, включена ли панель «Ход передачи», название и заметка для класса.</source>
        <translation>   A scenario is a small .hamming file that the lecturer prepares beforehand: which circuit is on the screen, the encoder&apos;s information bits, the decoder&apos;s word and error, the step the circuit has reached, whether the &quot;Word progress&quot; panel is on, and a title and a note for the class.</translation>
    </message>
    <message>
        <source>   «Сохранить сценарий…» (Ctrl+S) спрашивает название и заметку, затем имя файла. «Открыть сценарий…» (Ctrl+O) задаёт всё, как при выборе операции, проводит схему обычными шагами до сохранённого шага и открывает её экран. Сценарий открывается и из командной строки: hamming урок.hamming, а также двойным щелчком по файлу.</source>
        <translation>   &quot;Save scenario…&quot; (Ctrl+S) asks for the title and the note, then for the file name. &quot;Open scenario…&quot; (Ctrl+O) sets everything up as choosing the circuit would, steps the circuit with ordinary steps to the step saved and opens its screen. A scenario also opens from the command line, hamming lesson.hamming, or with a double click on the file.</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Lab work</translation>
    </message>
    <message>
        <source>   «Лабораторная работа» (Ctrl+L, или hamming --lab) открывает окно работы: фамилия, группа и вариант, затем пять заданий по порядку. Работа записывается в файл после каждого ответа и продолжается при следующем открытии того же варианта. «Отчёт» записывает отчёт в PDF, Ctrl+P печатает его.</source>
        <translation>   &quot;Lab work&quot; (Ctrl+L, or hamming --lab) opens the lab window: the name, the group and the variant, then five tasks in order. The work is saved to a file after every answer and continues the next time the same variant is opened. &quot;Report&quot; writes the report as a PDF; Ctrl+P prints it.</translation>
    </message>
    <message>
        <source>Крупный шрифт для проектора</source>
        <translation>Large type for a projector</translation>
    </message>
    <message>
        <source>   hamming --scale 1.5 рисует все экраны в полтора раза крупнее (от 1 до 3); hamming --lang en включает английский язык.</source>
        <translation>   hamming --scale 1.5 draws every screen one and a half times its size (from 1 to 3); hamming --lang en switches the program to English.</translation>
    </message>
    <message>
        <source>   Tab доходит и до самой схемы: тогда стрелки переходят от микросхемы к микросхеме и от узла к узлу по порядку чтения (← и → — к предыдущей и следующей, ↑ и ↓ — выше и ниже), Home и End — к первой и последней, L называет все узлы в единице. Пока фокус на схеме, стрелки не шагают.</source>
        <translation>   Tab also reaches the schematic itself: the arrows then go from chip to chip and node to node in reading order (← and → to the one before and after, ↑ and ↓ above and below), Home and End to the first and the last, and L names every node at 1. While the schematic has the focus, the arrows do not step.</translation>
    </message>
    <message>
        <source>   Стрелки на диаграмме переходят от клетки к клетке, Home и End — к первому и последнему шагу строки; программа экранного доступа называет сигнал, шаг и уровень.</source>
        <translation>   In the diagram the arrows go from cell to cell, Home and End to the first and the last step of the row; a screen reader names the signal, the step and the level.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Убрать справку</source>
        <translation>Close help</translation>
    </message>
    <message>
        <source>Кодер </source>
        <translation>Encoder </translation>
    </message>
    <message>
        <source>Декодер</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Кодер и декодер кода  Хэмминга </source>
        <translation>Hamming Code Encoder and Decoder </translation>
    </message>
    <message>
        <source>© Учебная лаборатория телемеханики, 1999</source>
        <translation>© Telemechanics Teaching Laboratory, 1999</translation>
    </message>
    <message>
        <source>Автор: И. П. Петров, кафедра автоматики и телемеханики</source>
        <translation>Author: I. P. Petrov, Dept. of Automation and Telemechanics</translation>
    </message>
    <message>
        <source>Тестирование: А. С. Сидорова, Н. В. Кузнецов</source>
        <translation>Testing: A. S. Sidorova, N. V. Kuznetsov</translation>
    </message>
    <message>
        <source>тел. (000) 123-45-67</source>
        <translation>tel. (000) 123-45-67</translation>
    </message>
    <message>
        <source>Разделы справки</source>
        <translation>Help sections</translation>
    </message>
    <message>
        <source>Описание кодера</source>
        <translation>Encoder description</translation>
    </message>
    <message>
        <source>Описание декодера</source>
        <translation>Decoder description</translation>
    </message>
    <message>
        <source>Эмблема</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>Учебная лаборатория телемеханики</source>
        <translation>Telemechanics Teaching Laboratory</translation>
    </message>
    <message>
        <source>Почта</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Цветок</source>
        <translation>Flower</translation>
    </message>
</context>
<context>
    <name>LabPage</name>
    <message>
        <source>Скачать работу</source>
        <translation>Download the work</translation>
    </message>
    <message>
        <source>Открыть работу</source>
        <translation>Open a work</translation>
    </message>
    <message>
        <source>Браузер не хранит работу: его хранилище отключено или заполнено. Ответы не потеряны: сохраните работу кнопкой «Скачать работу».</source>
        <translation>The browser does not keep the work: its storage is off or full. No answer is lost: save the work with &quot;Download the work&quot;.</translation>
    </message>
</context>
<context>
    <name>LabPaper</name>
    <message>
        <source>%1, версия %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Кодер и декодер кода Хэмминга</source>
        <translation>Hamming Code Encoder and Decoder</translation>
    </message>
    <message>
        <source>Отчёт о лабораторной работе «Код Хэмминга (7,4)»</source>
        <translation>Report on the lab work &quot;The Hamming (7,4) code&quot;</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Работа начата</source>
        <translation>Work started</translation>
    </message>
    <message>
        <source>Отчёт составлен</source>
        <translation>Report made</translation>
    </message>
    <message>
        <source>Баллы</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Задание %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Задание %1. %2 — %3</source>
        <translation>Task %1. %2 — %3</translation>
    </message>
    <message>
        <source>Попытка %1 из %2</source>
        <translation>Try %1 of %2</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>не дан</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Временная диаграмма кодера</source>
        <translation>Encoder timing diagram</translation>
    </message>
    <message>
        <source>Информационные биты a7 a6 a5 a3 = %1; слово на линии a7 … a1 = %2; шагов: %3.</source>
        <translation>Information bits a7 a6 a5 a3 = %1; word on the line a7 … a1 = %2; steps: %3.</translation>
    </message>
    <message>
        <source>Временная диаграмма декодера</source>
        <translation>Decoder timing diagram</translation>
    </message>
    <message>
        <source>Принято слово a7 … a1 = %1; синдром %2; в основной памяти a7 a6 a5 a3 = %3; шагов: %4.</source>
        <translation>Word received a7 … a1 = %1; syndrome %2; main memory a7 a6 a5 a3 = %3; steps: %4.</translation>
    </message>
    <message>
        <source>Под строками — линейка шагов: деление на каждый шаг, номер на каждом десятом.</source>
        <translation>Below the rows, the step ruler: a tick at every step, a number at every tenth.</translation>
    </message>
    <message>
        <source>Итого: %1 из %2 баллов.</source>
        <translation>Total score: %1 of %2.</translation>
    </message>
    <message>
        <source>Отчёт: %1, вариант %2</source>
        <translation>Report: %1, variant %2</translation>
    </message>
    <message>
        <source>Неверные варианты «%1»: %2</source>
        <translation>Wrong variants &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>нужны номера от %1 до %2, например 1-30 или 3,7,12.</source>
        <translation>numbers from %1 to %2 are needed, such as 1-30 or 3,7,12.</translation>
    </message>
    <message>
        <source>диапазон %1-%2 идёт назад, нужно %2-%1.</source>
        <translation>the range %1-%2 runs backwards; write %2-%1.</translation>
    </message>
    <message>
        <source>Ключ к лабораторной работе «Код Хэмминга (7,4)», %1 %2</source>
        <translation>Answer key to the lab work &quot;The Hamming (7,4) code&quot;, %1 %2</translation>
    </message>
    <message>
        <source>вариант</source>
        <translation>variant</translation>
    </message>
    <message>
        <source>варианты</source>
        <translation>variants</translation>
    </message>
    <message>
        <source>%1; составлен %2. Все ответы получены пошаговым прогоном слов на моделях схем.</source>
        <translation>%1; made %2. Every answer comes from stepping the words through the models of the circuits.</translation>
    </message>
    <message>
        <source>Ключ к лабораторной работе</source>
        <translation>Answer key to the lab work</translation>
    </message>
    <message>
        <source>Не удаётся записать файл «%1»: %2.</source>
        <translation>The file &quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>папки «%1» нет</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source> Прежний файл не изменён.</source>
        <translation> The file there before is unchanged.</translation>
    </message>
    <message>
        <source>запись прервалась, возможно, на диске нет места</source>
        <translation>writing broke off; the disk may be full</translation>
    </message>
    <message>
        <source>его нельзя открыть для записи</source>
        <translation>it cannot be opened for writing</translation>
    </message>
    <message>
        <source>в эту папку нельзя записывать</source>
        <translation>this folder cannot be written to</translation>
    </message>
    <message>
        <source>%1, группа %2, вариант %3</source>
        <translation>%1, group %2, variant %3</translation>
    </message>
    <message>
        <source> · файл работы без печати</source>
        <translation> · work file without a seal</translation>
    </message>
    <message>
        <source>Инф. биты a7 a6 a5 a3</source>
        <translation>Info bits a7 a6 a5 a3</translation>
    </message>
    <message>
        <source>Пров. биты a4 a2 a1</source>
        <translation>Check bits a4 a2 a1</translation>
    </message>
    <message>
        <source>Слово кодера a7 … a1</source>
        <translation>Encoder word a7 … a1</translation>
    </message>
    <message>
        <source>Предсказание 1</source>
        <translation>Prediction 1</translation>
    </message>
    <message>
        <source>Предсказание 2</source>
        <translation>Prediction 2</translation>
    </message>
    <message>
        <source>Предсказание 3</source>
        <translation>Prediction 3</translation>
    </message>
    <message>
        <source>Принято a7 … a1</source>
        <translation>Received a7 … a1</translation>
    </message>
    <message>
        <source>Ошибка в бите</source>
        <translation>Wrong bit</translation>
    </message>
    <message>
        <source>Синдром</source>
        <translation>Syndrome</translation>
    </message>
    <message>
        <source>Память a7 a6 a5 a3</source>
        <translation>Memory a7 a6 a5 a3</translation>
    </message>
    <message>
        <source>Шагов</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Биты — цифрами подряд в порядке заголовка. Предсказание: шаг, затем узел=уровень после шага в порядке вопроса (DD1.1 — выход 1 DD1, ~DD10 — инверсный выход DD10). «Ошибка в бите»: номер k бита ak, 0 — без ошибки.</source>
        <translation>Bits are digits in a row, in the order of the heading. Prediction: the step, then node=level after the step in the order of the question (DD1.1 is output 1 of DD1, ~DD10 the inverted output of DD10). “Wrong bit”: the number k of the bit ak, 0 for none.</translation>
    </message>
    <message>
        <source>Задание %1. %2</source>
        <translation>Task %1. %2</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the language whose month names the paper&apos;s dates use</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>d MMMM yyyy г., HH:mm:ss</source>
        <translation>d MMMM yyyy, HH:mm:ss</translation>
    </message>
    <message>
        <source>Предсказание %1 из 3: уровни узлов кодера (биты %2) после шага %3: %4.</source>
        <translation>Prediction %1 of 3: the levels of the encoder&apos;s nodes (bits %2) after step %3: %4.</translation>
    </message>
    <message>
        <source>Оценка: ____________    Проверил: ______________________</source>
        <translation>Mark: ____________    Checked by: ______________________</translation>
    </message>
    <message>
        <source>Временная диаграмма кодера войдёт в отчёт после заданий 1 и 2.</source>
        <translation>The encoder timing diagram goes into the report once tasks 1 and 2 are done.</translation>
    </message>
    <message>
        <source>Временная диаграмма декодера войдёт в отчёт после заданий 3 и 4.</source>
        <translation>The decoder timing diagram goes into the report once tasks 3 and 4 are done.</translation>
    </message>
    <message>
        <source>%1 · страница %2 из %3</source>
        <translation>%1 · page %2 of %3</translation>
    </message>
</context>
<context>
    <name>LabScreen</name>
    <message>
        <source>Папка файлов работ:</source>
        <translation>Work files folder:</translation>
    </message>
    <message>
        <source>Кодирование</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Предсказание</source>
        <translation>Prediction</translation>
    </message>
    <message>
        <source>Декодирование</source>
        <translation>Decoding</translation>
    </message>
    <message>
        <source>Длина слова</source>
        <translation>Word length</translation>
    </message>
    <message>
        <source>Две ошибки</source>
        <translation>Two errors</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>выполняется</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>не начато</source>
        <translation>not begun</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Lab work</translation>
    </message>
    <message>
        <source>Лабораторная работа по коду Хэмминга (7,4): кодирование, предсказание уровней, декодирование. Укажите фамилию и имя, группу и номер варианта, который дал преподаватель.</source>
        <translation>Lab work on the Hamming (7,4) code: encoding, predicting levels, decoding. Enter your full name, your group and the variant number your teacher gave you.</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Вариант (1–99):</source>
        <translation>Variant (1–99):</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Задания:</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>К кодеру</source>
        <translation>To encoder</translation>
    </message>
    <message>
        <source>Восстановить вариант</source>
        <translation>Restore variant</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Укажите фамилию и имя.</source>
        <translation>Enter your full name.</translation>
    </message>
    <message>
        <source>Работа продолжена с того места, где она была прервана.</source>
        <translation>The work goes on from where it was left off.</translation>
    </message>
    <message>
        <source>Файл работы «%1» не удаётся открыть: %2. Он оставлен как есть; укажите студента и вариант, чтобы начать работу заново.</source>
        <translation>The work file &quot;%1&quot; cannot be opened: %2. It is left as it is; enter the student and the variant to begin the work afresh.</translation>
    </message>
    <message>
        <source>Работа открыта из файла.</source>
        <translation>The work was opened from its file.</translation>
    </message>
    <message>
        <source>Предсказание на шаге %1 верно.</source>
        <translation>The prediction at step %1 is right.</translation>
    </message>
    <message>
        <source>Предсказание на шаге %1 неверно: уровни после шага — %2.</source>
        <translation>The prediction at step %1 is wrong: the levels after the step are %2.</translation>
    </message>
    <message>
        <source>Схема снова показывает ваш вариант.</source>
        <translation>The circuit shows your variant again.</translation>
    </message>
    <message>
        <source>Верно.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Неверно. Осталась ещё одна попытка.</source>
        <translation>Wrong. One more try is left.</translation>
    </message>
    <message>
        <source>Неверно. Правильный ответ: %1.</source>
        <translation>Wrong. The right answer: %1.</translation>
    </message>
    <message>
        <source> Откройте кодер («К кодеру») и передайте слово: проверочные биты формируются по ходу передачи.</source>
        <translation> Open the encoder (&quot;To encoder&quot;) and send the word: the check bits are formed as it is sent.</translation>
    </message>
    <message>
        <source> «К декодеру» покажет приём этого слова.</source>
        <translation> &quot;To decoder&quot; shows this word being received.</translation>
    </message>
    <message>
        <source>Работа сохранена: %1</source>
        <translation>Work saved: %1</translation>
    </message>
    <message>
        <source>Работа не сохранена! Сохраните её в другое место («Сохранить как…»).</source>
        <translation>Work not saved! Save it elsewhere (&quot;Save as…&quot;).</translation>
    </message>
    <message>
        <source> Ответы не потеряны: сохраните работу в другое место («Сохранить как…»).</source>
        <translation> No answer is lost: save the work elsewhere (&quot;Save as…&quot;).</translation>
    </message>
    <message>
        <source>Сохранить работу</source>
        <translation>Save work</translation>
    </message>
    <message>
        <source>Лабораторная работа тренажёра кода Хэмминга (*.json)</source>
        <translation>Hamming simulator lab work (*.json)</translation>
    </message>
    <message>
        <source>Вариант %1 — %2%3</source>
        <translation>Variant %1 — %2%3</translation>
    </message>
    <message>
        <source>Баллы: %1 из %2</source>
        <translation>Score: %1 of %2</translation>
    </message>
    <message>
        <source>Декодер больше не принимает слово вашего варианта. «Восстановить вариант» вернёт его.</source>
        <translation>The decoder no longer receives the word of your variant. &quot;Restore variant&quot; brings it back.</translation>
    </message>
    <message>
        <source>Кодер больше не показывает информационные биты вашего варианта. «Восстановить вариант» вернёт их.</source>
        <translation>The encoder no longer shows the information bits of your variant. &quot;Restore variant&quot; brings them back.</translation>
    </message>
    <message>
        <source>К декодеру</source>
        <translation>To decoder</translation>
    </message>
    <message>
        <source>Задание 2. Предсказание (%1 из 3).
На схеме кодера (биты %2) перед шагом %3 три узла отмечены «?»: %4. Щёлкните каждый «?» и задайте уровень, который установится после шага, затем нажмите «Шаг».</source>
        <translation>Task 2. Prediction (%1 of 3).
On the encoder schematic (bits %2), before step %3, three nodes are marked &quot;?&quot;: %4. Click each &quot;?&quot; and set the level it will take after the step, then press &quot;Step&quot;.</translation>
    </message>
    <message>
        <source>
Кодер сейчас на шаге %1: дойдите до шага %2 кнопкой «Шаг».</source>
        <translation>
The encoder is now at step %1: go on to step %2 with &quot;Step&quot;.</translation>
    </message>
    <message>
        <source>Задание 3. Декодирование.
Декодер принимает слово a7 … a1 = %1 (в нём может быть одна ошибка). Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?</source>
        <translation>Task 3. Decoding.
The decoder receives the word a7 … a1 = %1 (it may hold one error). What will the syndrome be (DD3 DD2 DD1 as a number from 0 to 7) once the word is received?</translation>
    </message>
    <message>
        <source>Задание 3. Декодирование.
Декодер принимает слово a7 … a1 = %1. Что запишется в основную память (a7 a6 a5 a3)?</source>
        <translation>Task 3. Decoding.
The decoder receives the word a7 … a1 = %1. What will be written to main memory (a7 a6 a5 a3)?</translation>
    </message>
    <message>
        <source>Задание 4. Длина слова.
Сколько шагов займёт у декодера приём слова %1, до конца фазирующего символа?</source>
        <translation>Task 4. Word length.
How many steps does the decoder take to receive the word %1, up to the end of the phasing symbol?</translation>
    </message>
    <message>
        <source>Задание 5. Две ошибки.
Передано слово %1, а принято слово %2: два бита неверны. Что запишется в основную память (a7 a6 a5 a3)?</source>
        <translation>Task 5. Two errors.
The word %1 was sent and the word %2 received: two bits are wrong. What will be written to main memory (a7 a6 a5 a3)?</translation>
    </message>
    <message>
        <source>Задание 5. Две ошибки.
Передано слово %1, принято %2. Совпадёт ли записанное в основную память с переданными информационными битами?</source>
        <translation>Task 5. Two errors.
The word %1 was sent, %2 received. Will what is written to main memory match the information bits sent?</translation>
    </message>
    <message>
        <source>
(попытка %1 из %2)</source>
        <translation>
(try %1 of %2)</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Отчёт о работе в PDF; Ctrl+P печатает его</source>
        <translation>The work&apos;s report as a PDF; Ctrl+P prints it</translation>
    </message>
    <message>
        <source>Печать отчёта…</source>
        <translation>Print report…</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчёт сохранён: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Отчёт можно сохранить в PDF кнопкой «Отчёт» и напечатать позже.</source>
        <translation>The report can be saved as a PDF with &quot;Report&quot; and printed later.</translation>
    </message>
    <message>
        <source>Кодовое слово a7 … a1: %1 %2 %3 %4 %5 %6 %7</source>
        <translation>Code word a7 … a1: %1 %2 %3 %4 %5 %6 %7</translation>
    </message>
    <message>
        <source>Задание 1. Кодирование.
Кодер передаёт информационные биты a7 a6 a5 a3 = %1. Какими будут проверочные биты a4, a2, a1?</source>
        <translation>Task 1. Encoding.
The encoder sends the information bits a7 a6 a5 a3 = %1. What will the check bits a4, a2, a1 be?</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>%1 Он оставлен как есть; работа начинается заново в файле «%2».</source>
        <translation>%1 It has been left as it is; the work starts afresh in the file &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Файл работы «%1» изменён вне программы.</source>
        <translation>The work file &quot;%1&quot; was changed outside the program.</translation>
    </message>
    <message>
        <source>Файл работы «%1» не удаётся продолжить: %2.</source>
        <translation>The work file &quot;%1&quot; cannot be continued: %2.</translation>
    </message>
    <message>
        <source>В файле «%1» — работа другого студента или варианта (%2, вариант %3).</source>
        <translation>The file &quot;%1&quot; holds the work of another student or variant (%2, variant %3).</translation>
    </message>
    <message>
        <source>Файл работы «%1» изменён вне программы. Он оставлен как есть; укажите студента и вариант, чтобы начать работу заново.</source>
        <translation>The work file &quot;%1&quot; was changed outside the program. It has been left as it is; give the student and the variant to start the work afresh.</translation>
    </message>
    <message>
        <source>Отчёт — %1, вариант %2.pdf</source>
        <translation>Report — %1, variant %2.pdf</translation>
    </message>
    <message>
        <source>Работа закончена: все задания выполнены. Баллы: %1 из %2. Файл работы: %3
«Отчёт» сохранит отчёт о работе для преподавателя.</source>
        <translation>The work is finished: every task is done. Score: %1 of %2. Work file: %3
&quot;Report&quot; saves a report on the work for the teacher.</translation>
    </message>
    <message>
        <source>не задано: пробел, 0 или 1</source>
        <translation>not set: Space, 0 or 1</translation>
    </message>
    <message>
        <source>Отчёт — %1, вариант %2</source>
        <translation>Report — %1, variant %2</translation>
    </message>
    <message>
        <source>Номер зачётной книжки или e-mail:</source>
        <translation>Record book number or e-mail:</translation>
    </message>
    <message>
        <source>необязательно</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Задание 5. Две ошибки.
Передано слово %1, а принято слово %2: два бита неверны. Каким будет синдром (DD3 DD2 DD1 как число от 0 до 7) после приёма слова?</source>
        <translation>Task 5. Two errors.
The word %1 was sent and the word %2 received: two bits are wrong. What will the syndrome be (DD3 DD2 DD1 as a number from 0 to 7) once the word is received?</translation>
    </message>
    <message>
        <source>Синдром %1 принят за номер единственной ошибки: инвертирован бит a%1, хотя неверны a%2 и a%3.</source>
        <translation>Syndrome %1 is taken for the place of a single error: bit a%1 is inverted, though a%2 and a%3 are wrong.</translation>
    </message>
    <message>
        <source>Итоги группы…</source>
        <translation>Class results…</translation>
    </message>
    <message>
        <source>Таблица работ группы из папки с их файлами</source>
        <translation>A table of the class&apos;s works from the folder of their files</translation>
    </message>
</context>
<context>
    <name>LabWork</name>
    <message>
        <source>это не файл JSON или он обрезан (%1)</source>
        <translation>it is not a JSON file or it is cut short (%1)</translation>
    </message>
    <message>
        <source>в файле нет описания работы</source>
        <translation>the file holds no description of the work</translation>
    </message>
    <message>
        <source>это файл другого формата, не лабораторной работы</source>
        <translation>it is a file of another format, not of a lab work</translation>
    </message>
    <message>
        <source>номер варианта не от %1 до %2</source>
        <translation>the variant number is not from %1 to %2</translation>
    </message>
    <message>
        <source>не указан студент</source>
        <translation>no student is given</translation>
    </message>
    <message>
        <source>группа указана неверно</source>
        <translation>the group is written wrongly</translation>
    </message>
    <message>
        <source>неверное время начала работы</source>
        <translation>the time the work began is wrong</translation>
    </message>
    <message>
        <source>исходные данные в файле не соответствуют варианту %1</source>
        <translation>the data in the file do not match variant %1</translation>
    </message>
    <message>
        <source>в файле нет ответов</source>
        <translation>the file holds no answers</translation>
    </message>
    <message>
        <source>неизвестный ответ «%1»</source>
        <translation>unknown answer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ответ «%1» записан неверно</source>
        <translation>the answer &quot;%1&quot; is written wrongly</translation>
    </message>
    <message>
        <source>ответы в файле не соответствуют ходу работы над вариантом %1</source>
        <translation>the answers in the file do not match the course of the work on variant %1</translation>
    </message>
    <message>
        <source>Не удаётся создать папку «%1».</source>
        <translation>The folder &quot;%1&quot; cannot be made.</translation>
    </message>
    <message>
        <source>Не удаётся записать файл «%1»: %2.</source>
        <translation>The file &quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>запись прервалась, возможно, на диске нет места</source>
        <translation>writing broke off; the disk may be full</translation>
    </message>
    <message>
        <source>в эту папку нельзя записывать</source>
        <translation>this folder cannot be written to</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>файл не удаётся прочитать (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>файл слишком велик для файла работы</source>
        <translation>the file is too large for a work file</translation>
    </message>
    <message>
        <source>Файл работы изменён вне программы</source>
        <translation>The work file was changed outside the program</translation>
    </message>
    <message>
        <source>строка не закрыта кавычкой, символ %1</source>
        <translation>a string lacks its closing quote, character %1</translation>
    </message>
    <message>
        <source>текст оборван, символ %1</source>
        <translation>the text breaks off, character %1</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8, символ %1</source>
        <translation>the text is not in UTF-8, character %1</translation>
    </message>
    <message>
        <source>ошибка в записи, символ %1</source>
        <translation>a mistake in the notation, character %1</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>нет права на чтение</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>a read error</translation>
    </message>
    <message>
        <source>версия файла %1 не поддерживается (поддерживаются %2 и %3)</source>
        <translation>file version %1 is not supported (versions %2 and %3 are)</translation>
    </message>
    <message>
        <source>номер зачётной книжки или e-mail указан неверно</source>
        <translation>the record book number or e-mail is not valid</translation>
    </message>
</context>
<context>
    <name>LessonScenario</name>
    <message>
        <source>файла нет</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>нет права на чтение</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>ошибка чтения</source>
        <translation>a read error</translation>
    </message>
    <message>
        <source>это не файл JSON</source>
        <translation>it is not a JSON file</translation>
    </message>
    <message>
        <source>это не сценарий урока</source>
        <translation>it is not a lesson scenario</translation>
    </message>
    <message>
        <source>неверная версия формата</source>
        <translation>the format version is wrong</translation>
    </message>
    <message>
        <source>сценарий записан более новой версией программы (версия формата %1), обновите программу</source>
        <translation>the scenario was written by a newer version of the program (format version %1); update the program</translation>
    </message>
    <message>
        <source>неверное значение «%1»</source>
        <translation>the value of &quot;%1&quot; is wrong</translation>
    </message>
    <message>
        <source> Прежний файл не изменён.</source>
        <translation> The old file is unchanged.</translation>
    </message>
    <message>
        <source>Не удаётся записать сценарий в файл «%1»: в эту папку нельзя записывать.</source>
        <translation>The scenario cannot be written to the file &quot;%1&quot;: this folder cannot be written to.</translation>
    </message>
    <message>
        <source>Не удаётся записать сценарий в файл «%1»: запись прервалась, возможно, на диске нет места.</source>
        <translation>The scenario cannot be written to the file &quot;%1&quot;: the write was cut short, perhaps the disk is full.</translation>
    </message>
    <message>
        <source>Сценарий «%1» не удаётся открыть: %2.</source>
        <translation>The scenario &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>файл не удаётся прочитать (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>файл слишком велик для сценария</source>
        <translation>the file is too large for a scenario</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Папка «%1» не найдена. Выберите другую папку.</source>
        <translation>The folder &quot;%1&quot; was not found. Choose another folder.</translation>
    </message>
    <message>
        <source>Принтер не найден: в системе не настроен ни один принтер. </source>
        <translation>No printer found: none is set up on this system. </translation>
    </message>
    <message>
        <source>В файле «%1» записана лабораторная работа, открытая в программе. Выберите другое имя файла.</source>
        <translation>The file &quot;%1&quot; holds the lab work open in the program. Choose another file name.</translation>
    </message>
    <message>
        <source>Кодер и декодер кода Хэмминга</source>
        <translation>Hamming Code Encoder and Decoder</translation>
    </message>
    <message>
        <source>Сценарий урока</source>
        <translation>Lesson scenario</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Заметка для класса:</source>
        <translation>Note for the class:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Кодер и декодер</source>
        <translation>Hamming Code</translation>
    </message>
    <message>
        <source>кода Хэмминга</source>
        <translation>Encoder and Decoder</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>PredictionMark</name>
    <message>
        <source>Предсказание: щелчок, пробел, 0 или 1</source>
        <translation>Prediction: click, Space, 0 or 1</translation>
    </message>
    <message>
        <source>не задано: пробел, 0 или 1</source>
        <translation>not set: Space, 0 or 1</translation>
    </message>
    <message>
        <source>предсказано %1</source>
        <translation>predicted %1</translation>
    </message>
    <message>
        <source>предсказано %1, %2</source>
        <translation>predicted %1, %2</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Сценарий урока тренажёра кода Хэмминга (*.hamming)</source>
        <translation>Hamming simulator lesson (*.hamming)</translation>
    </message>
    <message>
        <source>Урок</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Сохранить сценарий</source>
        <translation>Save scenario</translation>
    </message>
    <message>
        <source>Открыть сценарий</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Файл «%1» не открыт: сначала закройте окно «%2».</source>
        <translation>The file &apos;%1&apos; was not opened: close the window &apos;%2&apos; first.</translation>
    </message>
    <message>
        <source>Файл «%1» не открыт: это не обычный файл или его нельзя прочитать.</source>
        <translation>The file &apos;%1&apos; was not opened: it is not a regular file, or it cannot be read.</translation>
    </message>
    <message>
        <source>Идёт лабораторная работа, поэтому сценарий «%1» не открыт. Откройте его, когда работа будет закончена.</source>
        <translation>A lab work is under way, so the scenario &apos;%1&apos; was not opened. Open it once the work is finished.</translation>
    </message>
    <message>
        <source>В лабораторной работе уже открыта работа из файла «%2», поэтому файл «%1» не открыт. Чтобы открыть его, закройте программу и откройте файл снова.</source>
        <translation>The lab already holds the work of the file &apos;%2&apos;, so the file &apos;%1&apos; was not opened. To open it, close the program and open the file again.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SchematicReading</name>
    <message>
        <source>DD%1, выход %2</source>
        <translation>DD%1, output %2</translation>
    </message>
    <message>
        <source>DD%1, выход</source>
        <translation>DD%1, output</translation>
    </message>
    <message>
        <source>инверсный выход</source>
        <translation>inverted output</translation>
    </message>
    <message>
        <source>прямой выход</source>
        <translation>direct output</translation>
    </message>
</context>
<context>
    <name>SchematicScreen</name>
    <message>
        <source>Урок</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Ход передачи</source>
        <translation>Word progress</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Lab work</translation>
    </message>
    <message>
        <source>Показ по шагам: %1 мс на шаг (+ и - меняют темп)</source>
        <translation>Playing step by step: %1 ms a step (+ and - change the pace)</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Сначала предскажите уровень каждого узла, отмеченного «?»: щёлкните «?» (или нажмите пробел, 0 или 1).</source>
        <translation>First predict the level of each node marked &quot;?&quot;: click the &quot;?&quot; (or press Space, 0 or 1).</translation>
    </message>
    <message>
        <source>Сначала предскажите уровни узлов, отмеченных «?», и сделайте шаг кнопкой «Шаг».</source>
        <translation>First predict the levels of the nodes marked &quot;?&quot; and take the step with &quot;Step&quot;.</translation>
    </message>
    <message>
        <source>Режим не может быть изменён по ходу выполнения программы !</source>
        <translation>The mode cannot be changed while the circuit is running!</translation>
    </message>
    <message>
        <source>Шаг: Enter или →
Шаг назад: Backspace, ← или Ctrl+Z
Автоматический режим: F5
Показ по шагам: Shift+F5, темп: + и -
Диаграмма: F2
Справка: F1</source>
        <translation>Step: Enter or →
Step back: Backspace, ← or Ctrl+Z
Automatic mode: F5
Play step by step: Shift+F5, pace: + and -
Diagram: F2
Help: F1</translation>
    </message>
    <message>
        <source>Индикатор %1</source>
        <translation>Indicator %1</translation>
    </message>
    <message>
        <source>Предсказание: %1</source>
        <translation>Prediction: %1</translation>
    </message>
    <message>
        <source>Начало слова.</source>
        <translation>Start of the word.</translation>
    </message>
    <message>
        <source>Начало слова: %1.</source>
        <translation>Start of the word: %1.</translation>
    </message>
    <message>
        <source>Шаг %1, конец слова: все узлы 0.</source>
        <translation>Step %1, end of the word: every node at 0.</translation>
    </message>
    <message>
        <source>Шаг %1, конец слова; уровень 1: %2.</source>
        <translation>Step %1, end of the word; at 1: %2.</translation>
    </message>
    <message>
        <source>Шаг %1: без изменений.</source>
        <translation>Step %1: no change.</translation>
    </message>
    <message>
        <source>Шаг %1: %2.</source>
        <translation>Step %1: %2.</translation>
    </message>
    <message>
        <source>Клавиши: Ctrl+K</source>
        <translation>Keys: Ctrl+K</translation>
    </message>
    <message>
        <source>Сохранить сценарий…</source>
        <translation>Save scenario…</translation>
    </message>
    <message>
        <source>Открыть сценарий…</source>
        <translation>Open scenario…</translation>
    </message>
    <message>
        <source>Как работать с программой</source>
        <translation>Using the program</translation>
    </message>
</context>
<context>
    <name>SchematicTooltips</name>
    <message>
        <source>Генератор G: задаёт такт передачи, один шаг программы — один его полупериод. Имеет прямой и инверсный выходы.</source>
        <translation>Generator G: clocks the transmission; one step of the program is one half-period of it. It has a direct and an inverted output.</translation>
    </message>
    <message>
        <source>Вычитающий счётчик распределителя: каждый передний фронт сигнала в линии уменьшает его на единицу, поэтому его состояние равно номеру передаваемого разряда.</source>
        <translation>Down counter of the distributor: every rising edge of the line signal decrements it, so its state is the number of the bit being sent.</translation>
    </message>
    <message>
        <source>Мультиплексор распределителя: выдаёт на свой инверсный выход тот из входов D0–D7, номер которого стоит на счётчике DD1, и так превращает параллельный код в последовательный.</source>
        <translation>Multiplexer of the distributor: puts on its inverted output the one of the inputs D0–D7 whose number stands in the counter DD1, and so turns the parallel code into a serial one.</translation>
    </message>
    <message>
        <source>Регистр информационных разрядов: на каждом шаге считывает флажки a3, a5, a6, a7 и подаёт их на входы D3, D5, D6, D7 мультиплексора DD9.</source>
        <translation>Register of the information bits: at every step reads the boxes a3, a5, a6, a7 and feeds them to the inputs D3, D5, D6, D7 of the multiplexer DD9.</translation>
    </message>
    <message>
        <source>Проверочный триггер разряда a4: JK-триггер в счётном режиме, по фронту DD11 переключается, когда на выходе 4 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a6, a5.</source>
        <translation>Check bit flip-flop of a4: a JK flip-flop in toggle mode; on an edge of DD11 it toggles when output 4 of the counter DD1 is 1, and so adds up the bits a7, a6, a5 modulo 2.</translation>
    </message>
    <message>
        <source>Проверочный триггер разряда a2: JK-триггер в счётном режиме, по фронту DD11 переключается, когда на выходе 2 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a6, a3.</source>
        <translation>Check bit flip-flop of a2: a JK flip-flop in toggle mode; on an edge of DD11 it toggles when output 2 of the counter DD1 is 1, and so adds up the bits a7, a6, a3 modulo 2.</translation>
    </message>
    <message>
        <source>Проверочный триггер разряда a1: JK-триггер в счётном режиме, по фронту DD11 переключается, когда на выходе 1 счётчика DD1 единица, и так складывает по модулю 2 разряды a7, a5, a3.</source>
        <translation>Check bit flip-flop of a1: a JK flip-flop in toggle mode; on an edge of DD11 it toggles when output 1 of the counter DD1 is 1, and so adds up the bits a7, a5, a3 modulo 2.</translation>
    </message>
    <message>
        <source>Кодирующий триггер: RS-триггер со входами, активными нулём, сброс преобладает над установкой. Пока он в единице, в линию идёт длинный или сверхдлинный импульс.</source>
        <translation>Coding flip-flop: an RS flip-flop with active-low inputs, reset overriding set. While it is 1, a long or an extra-long pulse goes to the line.</translation>
    </message>
    <message>
        <source>Элемент ИЛИ, формирующий сигнал в линии: ЛС = G или DD11. Пока DD11 в нуле, линия повторяет генератор; пока DD11 в единице, линия удерживается в единице.</source>
        <translation>OR gate forming the line signal: LS = G or DD11. While DD11 is 0, the line follows the generator; while DD11 is 1, the line is held at 1.</translation>
    </message>
    <message>
        <source>Элемент ИЛИ на входе установки DD11: его нулевой выход устанавливает кодирующий триггер, когда выбранный разряд равен 1, DD11 ещё в нуле и G = 1.</source>
        <translation>OR gate at the set input of DD11: its output going to 0 sets the coding flip-flop when the selected bit is 1, DD11 is still 0 and G = 1.</translation>
    </message>
    <message>
        <source>Инвертор: подаёт инверсию DD11 на вход сброса счётчика DD15 и держит его в нуле, пока кодирующий триггер не установлен.</source>
        <translation>Inverter: feeds the inverse of DD11 to the reset input of the counter DD15 and holds it at zero while the coding flip-flop is not set.</translation>
    </message>
    <message>
        <source>Счётчик длительности импульса: считает полупериоды G = 0, пока DD11 в единице. Его выходы 4 и 8 задают длительность длинного и сверхдлинного импульсов.</source>
        <translation>Pulse length counter: counts the half-periods with G = 0 while DD11 is 1. Its outputs 4 and 8 set the length of the long and the extra-long pulses.</translation>
    </message>
    <message>
        <source>Элемент ИЛИ: выдаёт 1, пока на счётчике DD1 ненулевой номер, то есть пока передаются символы кода, а не символ фазирования.</source>
        <translation>OR gate: gives 1 while the counter DD1 holds a number other than zero, that is while code symbols are sent and not the phasing symbol.</translation>
    </message>
    <message>
        <source>Элемент И-ИЛИ-НЕ: сбрасывает кодирующий триггер DD11, когда DD15 досчитал до 4 при ненулевом номере на DD1 (конец длинного импульса) или до 8 (конец сверхдлинного).</source>
        <translation>AND-OR-INVERT gate: resets the coding flip-flop DD11 when DD15 has counted to 4 with a number other than zero on DD1 (end of a long pulse) or to 8 (end of an extra-long one).</translation>
    </message>
    <message>
        <source>Сигнал в линии ЛС (DD14, выход)</source>
        <translation>Line signal LS (DD14, output)</translation>
    </message>
    <message>
        <source>«+» питания через резистор</source>
        <translation>Supply &quot;+&quot; through a resistor</translation>
    </message>
    <message>
        <source>Флажок разряда a3</source>
        <translation>Box of bit a3</translation>
    </message>
    <message>
        <source>Флажок разряда a5</source>
        <translation>Box of bit a5</translation>
    </message>
    <message>
        <source>Флажок разряда a6</source>
        <translation>Box of bit a6</translation>
    </message>
    <message>
        <source>Флажок разряда a7</source>
        <translation>Box of bit a7</translation>
    </message>
    <message>
        <source>Линейный триггер: принимает сигнал из линии. Его прямой выход открывает счёт длительности импульса, а инверсный сбрасывает счётчик DD18 в паузе и через DD34 переключает распределитель.</source>
        <translation>Line flip-flop: takes the signal from the line. Its direct output enables counting the pulse length; its inverted output resets the counter DD18 during a pause and steps the distributor through DD34.</translation>
    </message>
    <message>
        <source>Генератор G: задаёт такт приёма, один шаг программы — один его полупериод. Инверсный выход опрашивает дешифратор DD17.</source>
        <translation>Generator G: clocks the reception; one step of the program is one half-period of it. Its inverted output strobes the decoder DD17.</translation>
    </message>
    <message>
        <source>Элемент И: пропускает импульсы генератора на счётчик DD18, пока в линии единица.</source>
        <translation>AND gate: passes the generator pulses to the counter DD18 while the line is 1.</translation>
    </message>
    <message>
        <source>Счётчик длительности импульса: считает импульсы генератора, пропущенные DD35, пока в линии единица; пауза в линии его сбрасывает.</source>
        <translation>Pulse length counter: counts the generator pulses passed by DD35 while the line is 1; a pause on the line resets it.</translation>
    </message>
    <message>
        <source>Дешифратор импульсного признака: выход 2 отмечает длинный импульс, 4 — импульс фазирования, 5 запускает исправление ошибки и запись в основную память, 6 даёт общий сброс.</source>
        <translation>Pulse type decoder: output 2 marks a long pulse, 4 the phasing pulse, 5 starts the error correction and the write to main memory, 6 gives the general reset.</translation>
    </message>
    <message>
        <source>Элемент И-НЕ: передаёт фронты линейного триггера DD12 на вычитающий вход счётчика распределителя DD14.</source>
        <translation>NAND gate: passes the edges of the line flip-flop DD12 to the count-down input of the distributor counter DD14.</translation>
    </message>
    <message>
        <source>Реверсивный счётчик распределителя, работает на вычитание: его состояние равно номеру принимаемого разряда, от 7 для a7 до 1 для a1, и 0 для символа фазирования.</source>
        <translation>Up/down counter of the distributor, counting down: its state is the number of the bit being received, from 7 for a7 to 1 for a1, and 0 for the phasing symbol.</translation>
    </message>
    <message>
        <source>Дешифратор распределителя: при длинном импульсе выдаёт единицу на выходе с номером принятого разряда, и через DD21–DD24 переключается триггер буферной памяти этого разряда.</source>
        <translation>Distributor decoder: on a long pulse gives 1 on the output numbered as the bit received, and through DD21–DD24 the buffer memory flip-flop of that bit toggles.</translation>
    </message>
    <message>
        <source>Элемент И синдрома: пропускает сигнал длинного импульса (выход 2 DD17) на счётный триггер DD1, если в номере разряда на DD14 стоит единица с весом 1.</source>
        <translation>Syndrome AND gate: passes the long pulse signal (output 2 of DD17) to the toggle flip-flop DD1 if the bit number on DD14 has a 1 of weight 1.</translation>
    </message>
    <message>
        <source>Элемент И синдрома: пропускает сигнал длинного импульса (выход 2 DD17) на счётный триггер DD2, если в номере разряда на DD14 стоит единица с весом 2.</source>
        <translation>Syndrome AND gate: passes the long pulse signal (output 2 of DD17) to the toggle flip-flop DD2 if the bit number on DD14 has a 1 of weight 2.</translation>
    </message>
    <message>
        <source>Элемент И синдрома: пропускает сигнал длинного импульса (выход 2 DD17) на счётный триггер DD3, если в номере разряда на DD14 стоит единица с весом 4.</source>
        <translation>Syndrome AND gate: passes the long pulse signal (output 2 of DD17) to the toggle flip-flop DD3 if the bit number on DD14 has a 1 of weight 4.</translation>
    </message>
    <message>
        <source>Триггер синдрома, вес 1: складывает по модулю 2 младшие разряды номеров разрядов, принятых единицей.</source>
        <translation>Syndrome flip-flop, weight 1: adds up modulo 2 the lowest bits of the numbers of the bits received as 1.</translation>
    </message>
    <message>
        <source>Триггер синдрома, вес 2: складывает по модулю 2 средние разряды номеров разрядов, принятых единицей.</source>
        <translation>Syndrome flip-flop, weight 2: adds up modulo 2 the middle bits of the numbers of the bits received as 1.</translation>
    </message>
    <message>
        <source>Триггер синдрома, вес 4: складывает по модулю 2 старшие разряды номеров разрядов, принятых единицей.</source>
        <translation>Syndrome flip-flop, weight 4: adds up modulo 2 the highest bits of the numbers of the bits received as 1.</translation>
    </message>
    <message>
        <source>Дешифратор синдрома: пока на выходе 5 DD17 единица, его выход с номером ошибочного разряда (3, 5, 6 или 7) через DD21–DD24 переключает триггер буферной памяти этого разряда.</source>
        <translation>Syndrome decoder: while output 5 of DD17 is 1, its output numbered as the wrong bit (3, 5, 6 or 7) toggles the buffer memory flip-flop of that bit through DD21–DD24.</translation>
    </message>
    <message>
        <source>Инвертор проверки синхронизма: выдаёт 1, пока распределитель DD14 не в нуле (на выходе 0 DD15 нет единицы).</source>
        <translation>Synchronisation check inverter: gives 1 while the distributor DD14 is not at zero (output 0 of DD15 is not 1).</translation>
    </message>
    <message>
        <source>Элемент И-НЕ проверки синхронизма: выдаёт 0 на вход установки триггера запрета DD16, если импульс фазирования (выход 4 DD17) застал распределитель не в нуле.</source>
        <translation>Synchronisation check NAND gate: gives 0 to the set input of the inhibit flip-flop DD16 if the phasing pulse (output 4 of DD17) finds the distributor not at zero.</translation>
    </message>
    <message>
        <source>Триггер запрета: при нарушении синхронизации блокирует запись в основную память до следующего сигнала фазирования.</source>
        <translation>Inhibit flip-flop: when synchronisation is lost, it blocks writing to main memory until the next phasing signal.</translation>
    </message>
    <message>
        <source>Элемент И записи: по сигналу выхода 5 DD17 переписывает исправленный буфер в основную память, если распределитель DD14 в нуле и запись не запрещена триггером DD16.</source>
        <translation>Write AND gate: on the signal of output 5 of DD17 copies the corrected buffer into main memory if the distributor DD14 is at zero and the flip-flop DD16 does not inhibit writing.</translation>
    </message>
    <message>
        <source>Элемент ИЛИ разряда a3: переключает триггер буферной памяти DD4, когда принят единицей разряд 3 (выход 3 DD15) и когда синдром указывает на ошибку в нём (выход 3 DD13).</source>
        <translation>OR gate of bit a3: toggles the buffer memory flip-flop DD4 when bit 3 is received as 1 (output 3 of DD15) and when the syndrome points to an error in it (output 3 of DD13).</translation>
    </message>
    <message>
        <source>Элемент ИЛИ разряда a5: переключает триггер буферной памяти DD5, когда принят единицей разряд 5 (выход 5 DD15) и когда синдром указывает на ошибку в нём (выход 5 DD13).</source>
        <translation>OR gate of bit a5: toggles the buffer memory flip-flop DD5 when bit 5 is received as 1 (output 5 of DD15) and when the syndrome points to an error in it (output 5 of DD13).</translation>
    </message>
    <message>
        <source>Элемент ИЛИ разряда a6: переключает триггер буферной памяти DD6, когда принят единицей разряд 6 (выход 6 DD15) и когда синдром указывает на ошибку в нём (выход 6 DD13).</source>
        <translation>OR gate of bit a6: toggles the buffer memory flip-flop DD6 when bit 6 is received as 1 (output 6 of DD15) and when the syndrome points to an error in it (output 6 of DD13).</translation>
    </message>
    <message>
        <source>Элемент ИЛИ разряда a7: переключает триггер буферной памяти DD7, когда принят единицей разряд 7 (выход 7 DD15) и когда синдром указывает на ошибку в нём (выход 7 DD13).</source>
        <translation>OR gate of bit a7: toggles the buffer memory flip-flop DD7 when bit 7 is received as 1 (output 7 of DD15) and when the syndrome points to an error in it (output 7 of DD13).</translation>
    </message>
    <message>
        <source>Триггер буферной памяти разряда a3: запоминает принятый разряд, переключается при исправлении ошибки в нём и очищается общим сбросом.</source>
        <translation>Buffer memory flip-flop of bit a3: stores the bit received, toggles when an error in it is corrected and is cleared by the general reset.</translation>
    </message>
    <message>
        <source>Триггер буферной памяти разряда a5: запоминает принятый разряд, переключается при исправлении ошибки в нём и очищается общим сбросом.</source>
        <translation>Buffer memory flip-flop of bit a5: stores the bit received, toggles when an error in it is corrected and is cleared by the general reset.</translation>
    </message>
    <message>
        <source>Триггер буферной памяти разряда a6: запоминает принятый разряд, переключается при исправлении ошибки в нём и очищается общим сбросом.</source>
        <translation>Buffer memory flip-flop of bit a6: stores the bit received, toggles when an error in it is corrected and is cleared by the general reset.</translation>
    </message>
    <message>
        <source>Триггер буферной памяти разряда a7: запоминает принятый разряд, переключается при исправлении ошибки в нём и очищается общим сбросом.</source>
        <translation>Buffer memory flip-flop of bit a7: stores the bit received, toggles when an error in it is corrected and is cleared by the general reset.</translation>
    </message>
    <message>
        <source>Триггер основной памяти разряда a3: по сигналу записи DD33 принимает исправленный разряд из буфера DD4.</source>
        <translation>Main memory flip-flop of bit a3: on the write signal of DD33 takes the corrected bit from the buffer DD4.</translation>
    </message>
    <message>
        <source>Триггер основной памяти разряда a5: по сигналу записи DD33 принимает исправленный разряд из буфера DD5.</source>
        <translation>Main memory flip-flop of bit a5: on the write signal of DD33 takes the corrected bit from the buffer DD5.</translation>
    </message>
    <message>
        <source>Триггер основной памяти разряда a6: по сигналу записи DD33 принимает исправленный разряд из буфера DD6.</source>
        <translation>Main memory flip-flop of bit a6: on the write signal of DD33 takes the corrected bit from the buffer DD6.</translation>
    </message>
    <message>
        <source>Триггер основной памяти разряда a7: по сигналу записи DD33 принимает исправленный разряд из буфера DD7.</source>
        <translation>Main memory flip-flop of bit a7: on the write signal of DD33 takes the corrected bit from the buffer DD7.</translation>
    </message>
    <message>
        <source>Сигнал из линии</source>
        <translation>Signal from the line</translation>
    </message>
    <message>
        <source>«+» питания</source>
        <translation>Supply &quot;+&quot;</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Кодер кода Хэмминга</source>
        <translation>Hamming Encoder</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Автоматический</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>a3, a5, a6, a7: клавиши 3, 5, 6, 7</source>
        <translation>a3, a5, a6, a7: keys 3, 5, 6, 7</translation>
    </message>
    <message>
        <source>Передать декодеру</source>
        <translation>Send to the decoder</translation>
    </message>
</context>
<context>
    <name>TForm10</name>
    <message>
        <source>Кодер и декодер кода Хэмминга</source>
        <translation>Hamming Code Encoder and Decoder</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Временная диаграмма кодера</source>
        <translation>Encoder timing diagram</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Декодер кода Хэмминга</source>
        <translation>Hamming Decoder</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Автоматический</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ошибка в слове…</source>
        <translation>Error in the word…</translation>
    </message>
    <message>
        <source>Новое слово будет принято после «Выход»</source>
        <translation>The new word will be taken after &quot;Exit&quot;</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Выбор операции</source>
        <translation>Choose operation</translation>
    </message>
    <message>
        <source>Кодер кода Хэмминга</source>
        <translation>Hamming encoder</translation>
    </message>
    <message>
        <source>Декодер кода Хэмминга</source>
        <translation>Hamming decoder</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Временная диаграмма декодера</source>
        <translation>Decoder timing diagram</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Изменение значения возможно</source>
        <translation>The value can be changed</translation>
    </message>
    <message>
        <source>Изменение значения не возможно</source>
        <translation>The value cannot be changed</translation>
    </message>
    <message>
        <source>Изменеие значения возможно</source>
        <translation>The value can be changed</translation>
    </message>
    <message>
        <source>Задание кодового слова</source>
        <translation>Code word</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Внести ошибку</source>
        <translation>Add an error</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Задание вектора ошибки</source>
        <translation>Error vector</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вес вектора ошибки не должен быть больше единицы !</source>
        <translation>The weight of the error vector must not exceed one!</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>ЛС</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>ЛС = линейный сигнал</source>
        <translation>LS = line signal</translation>
    </message>
    <message>
        <source>всего %1</source>
        <translation>total %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Шаг %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Step %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source> из %1&lt;br&gt;На экране шаги 1–%2, в копии все</source>
        <translation> of %1&lt;br&gt;Steps 1–%2 on the screen, all in a copy</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Ход передачи</source>
        <translation>Word progress</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>Ph</translation>
    </message>
</context>
</TS>
