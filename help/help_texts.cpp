/*
 * Supplies the encoder and decoder description pages of the help, each as a single string. Two
 * constant tables hold the Russian text line by line, and encoder() and decoder() each hand one of
 * them, with its translation context, to join(). That function translates every line and then
 * takes one of two paths: if no line changed it keeps the hard line breaks, otherwise it regroups
 * the lines into paragraphs, with the wording taken from the translation and the breaks from the
 * Russian source. The indents, blank lines and list marks in the tables are therefore input to the
 * regrouping as well as layout.
 */
#include "help/help_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace {

// Each entry is one line of the page, short enough to fit the text box
// without wrapping. Headings are lines of their own; some keep a trailing
// blank, which is part of their text.

const char *const kEncoder[] = {
    QT_TRANSLATE_NOOP("EncoderHelp", "   Передающий полукомплект системы телемеханики работает с пошаговой"),
    QT_TRANSLATE_NOOP("EncoderHelp", "синхронизацией: передатчик и приёмник тактируются от одного общего"),
    QT_TRANSLATE_NOOP("EncoderHelp", "генератора G, а каждое нажатие кнопки «Шаг» соответствует одному полупериоду"),
    QT_TRANSLATE_NOOP("EncoderHelp", "этого генератора. Информация передаётся кодом Хэмминга (7,4): к четырём"),
    QT_TRANSLATE_NOOP("EncoderHelp", "информационным разрядам a7, a6, a5, a3 добавляются три проверочных разряда a4,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "a2, a1."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Каждое слово занимает в линии восемь символов: сначала семь символов"),
    QT_TRANSLATE_NOOP("EncoderHelp", "кода, от седьмого разряда к первому (a7, a6, a5, a4, a3, a2, a1), затем символ"),
    QT_TRANSLATE_NOOP("EncoderHelp", "фазирования. Символы различаются длительностью импульса: короткий импульс"),
    QT_TRANSLATE_NOOP("EncoderHelp", "означает 0, длинный импульс означает 1, а сверхдлинный импульс служит сигналом"),
    QT_TRANSLATE_NOOP("EncoderHelp", "фазирования и отмечает конец слова."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Проверочные разряды не вычисляются заранее, а формируются во время"),
    QT_TRANSLATE_NOOP("EncoderHelp", "передачи при помощи вычитающего счётчика распределителя. Состояние этого"),
    QT_TRANSLATE_NOOP("EncoderHelp", "счётчика всегда равно номеру передаваемого разряда, и каждый разряд,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "переданный единицей, прибавляет свой номер по модулю 2 к содержимому трёх"),
    QT_TRANSLATE_NOOP("EncoderHelp", "проверочных триггеров."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Схема кодера состоит из двух частей: распределителя и блока образования"),
    QT_TRANSLATE_NOOP("EncoderHelp", "импульсного признака (БОИП)."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "Распределитель"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Распределитель преобразует параллельный код в последовательный. Он"),
    QT_TRANSLATE_NOOP("EncoderHelp", "состоит из вычитающего трёхразрядного счётчика DD1 и мультиплексора DD9"),
    QT_TRANSLATE_NOOP("EncoderHelp", "(восемь входов данных, один выход)."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Счётчик DD1 переключается линейным сигналом: каждый передний фронт сигнала"),
    QT_TRANSLATE_NOOP("EncoderHelp", "в линии, то есть начало очередного символа, уменьшает его состояние на единицу."),
    QT_TRANSLATE_NOOP("EncoderHelp", "После сброса DD1 стоит в нуле. Первый фронт переводит его в состояние 7"),
    QT_TRANSLATE_NOOP("EncoderHelp", "(передаётся a7), следующие — в 6, 5, 4, 3, 2, 1, а восьмой фронт возвращает его в 0"),
    QT_TRANSLATE_NOOP("EncoderHelp", "(передаётся символ фазирования). Выходы DD1 с весами 1, 2 и 4 подключены"),
    QT_TRANSLATE_NOOP("EncoderHelp", "к адресным входам мультиплексора X0, X1 и X2."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Мультиплексор DD9 подключает к своему выходу тот из входов D0–D7, номер"),
    QT_TRANSLATE_NOOP("EncoderHelp", "которого задан кодом на входах X0–X2, то есть номер, стоящий на счётчике DD1."),
    QT_TRANSLATE_NOOP("EncoderHelp", "Выход DD9 инверсный: если выбранный вход равен 1, на выходе 0."),
    QT_TRANSLATE_NOOP("EncoderHelp", "Информационные разряды поступают на входы D7, D6, D5 и D3 с выходов регистра"),
    QT_TRANSLATE_NOOP("EncoderHelp", "DD17 (разряды a7, a6, a5, a3 задаются флажками на экране кодера). Проверочные"),
    QT_TRANSLATE_NOOP("EncoderHelp", "разряды поступают на входы D4, D2 и D1 с триггеров DD6, DD7 и DD8. Вход D0"),
    QT_TRANSLATE_NOOP("EncoderHelp", "подключён к «+», поэтому в нулевом состоянии DD1 мультиплексор всегда выдаёт"),
    QT_TRANSLATE_NOOP("EncoderHelp", "признак единицы: так формируется символ фазирования."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Триггеры DD6, DD7 и DD8 — JK-триггеры с объединёнными входами J и K. Они"),
    QT_TRANSLATE_NOOP("EncoderHelp", "работают в счётном режиме как сумматоры по модулю 2. Их тактирует передний"),
    QT_TRANSLATE_NOOP("EncoderHelp", "фронт импульса кодирующего триггера DD11, а на объединённые входы J-K поданы"),
    QT_TRANSLATE_NOOP("EncoderHelp", "выходы счётчика DD1: на DD6 — выход с весом 4, на DD7 — с весом 2, на DD8 —"),
    QT_TRANSLATE_NOOP("EncoderHelp", "с весом 1. Поэтому при каждом символе, переданном единицей, переключаются те"),
    QT_TRANSLATE_NOOP("EncoderHelp", "триггеры, у которых соответствующий разряд номера символа равен 1."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   В начале слова все три триггера в нуле. К моменту передачи четвёртого разряда"),
    QT_TRANSLATE_NOOP("EncoderHelp", "DD6 содержит сумму a7 + a6 + a5 по модулю 2, то есть a4; к моменту передачи"),
    QT_TRANSLATE_NOOP("EncoderHelp", "второго разряда DD7 содержит a7 + a6 + a3, то есть a2; к моменту передачи первого"),
    QT_TRANSLATE_NOOP("EncoderHelp", "разряда DD8 содержит a7 + a5 + a3, то есть a1. Мультиплексор передаёт в линию"),
    QT_TRANSLATE_NOOP("EncoderHelp", "значение проверочного триггера раньше, чем тот переключится от этого же"),
    QT_TRANSLATE_NOOP("EncoderHelp", "символа, поэтому к концу слова все три триггера снова оказываются в нуле."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   На временной диаграмме (пункт меню «Диаграмма») в импульсах кодирующего"),
    QT_TRANSLATE_NOOP("EncoderHelp", "триггера DD11 удобно различать четыре положения:"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- a — передний фронт импульса в начале символа, переданного единицей: DD11"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  устанавливается, и в этот же момент переключаются проверочные триггеры;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- b — задний фронт длинного импульса: счётчик DD15 досчитал до 4, и элемент DD16"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  сбросил DD11;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- c — передний фронт импульса фазирования, когда DD1 стоит в нуле;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- d — задний фронт импульса фазирования: DD15 досчитал до 8, передача слова"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  закончена."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "Блок образования импульсного признака."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Блок образования импульсного признака превращает каждый символ в импульс"),
    QT_TRANSLATE_NOOP("EncoderHelp", "нужной длительности: длинный для 1, короткий для 0 и сверхдлинный для символа"),
    QT_TRANSLATE_NOOP("EncoderHelp", "фазирования. В блок входят:"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- генератор G (DD10) — вырабатывает тактовые импульсы и имеет прямой"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  и инверсный выходы; один шаг программы равен одному полупериоду, на"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  нечётных шагах G = 1, на чётных G = 0;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- кодирующий триггер DD11 — RS-триггер со входами, активными нулём, причём"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  вход сброса преобладает над входом установки; пока DD11 в единице, в линию"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  идёт длинный или сверхдлинный импульс;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- элемент DD14 (ИЛИ) — формирует линейный сигнал ЛС = G или DD11: пока DD11"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  в нуле, линия повторяет генератор и символ даёт короткий импульс длиной в один"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  полупериод, а пока DD11 в единице, линия удерживается в единице"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  независимо от G;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- элемент DD18 (ИЛИ) — управляет входом установки DD11: его выход становится"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  нулём и устанавливает DD11 только тогда, когда выбранный разряд равен 1"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  (выход DD9 равен 0), DD11 ещё в нуле и G = 1, так что импульс всегда начинается"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  вместе с единицей генератора;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- инвертор DD13 — подаёт инверсию DD11 на вход сброса счётчика DD15, поэтому"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  DD15 удерживается в нуле, пока DD11 не установлен;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- счётчик DD15 — четырёхразрядный счётчик полупериодов G = 0, которые"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  приходятся на время, когда DD11 в единице; его выходы с весами 4 и 8 задают"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  длительность длинного и сверхдлинного импульсов;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- элемент DD5 (ИЛИ) — выдаёт 1, пока на счётчике DD1 ненулевой номер, то есть"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  пока передаются символы кода, а не символ фазирования;"),
    QT_TRANSLATE_NOOP("EncoderHelp", "- элемент DD16 (И-ИЛИ-НЕ) — выдаёт 0 на вход сброса DD11, когда DD15"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  досчитал до 4 при ненулевом номере на DD1 (конец длинного импульса) или"),
    QT_TRANSLATE_NOOP("EncoderHelp", "  досчитал до 8 (конец сверхдлинного импульса)."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "Описание работы схемы."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Перед началом передачи все счётчики и триггеры кодера в нуле. Разряды a7, a6,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "a5, a3 задаются флажками; регистр DD17 считывает их на каждом шаге, поэтому"),
    QT_TRANSLATE_NOOP("EncoderHelp", "флажок, изменённый до передачи своего разряда, ещё меняет слово, а изменённый"),
    QT_TRANSLATE_NOOP("EncoderHelp", "позже — уже нет. Длительность символов считается в полупериодах генератора:"),
    QT_TRANSLATE_NOOP("EncoderHelp", "символ 0 занимает 2 полупериода, символ 1 — 8, символ фазирования — 16. Слово,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "в котором k единиц, передаётся за 30 + 6k шагов."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "В линию связи выдаётся длинный импульс."),
    QT_TRANSLATE_NOOP("EncoderHelp", "1. Генератор переходит в единицу, и сигнал в линии поднимается: начинается новый"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   символ. Передний фронт линейного сигнала переключает DD1 на номер"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   передаваемого разряда."),
    QT_TRANSLATE_NOOP("EncoderHelp", "2. Мультиплексор DD9 выбирает вход с этим номером. Разряд равен 1, и выход DD9"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   становится нулём."),
    QT_TRANSLATE_NOOP("EncoderHelp", "3. На всех входах DD18 нули (DD9 = 0, DD11 = 0, инверсный выход генератора"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   равен 0), и нулевой выход DD18 устанавливает кодирующий триггер DD11"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   (положение a на диаграмме). Фронт DD11 переключает проверочные триггеры,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   отвечающие единичным разрядам номера на DD1."),
    QT_TRANSLATE_NOOP("EncoderHelp", "4. Инвертор DD13 снимает сброс со счётчика DD15. Линия удерживается в единице"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   через DD14, а DD15 считает полупериоды G = 0: второй, четвёртый, шестой"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   и восьмой полупериоды символа."),
    QT_TRANSLATE_NOOP("EncoderHelp", "5. На восьмом полупериоде DD15 доходит до 4. Так как DD1 стоит не в нуле (DD5 ="),
    QT_TRANSLATE_NOOP("EncoderHelp", "   1), DD16 выдаёт 0 и сбрасывает DD11 (положение b). Линия снова повторяет"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   генератор, который сейчас в нуле: импульс длиной 7 полупериодов заканчивается"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   паузой в один полупериод."),
    QT_TRANSLATE_NOOP("EncoderHelp", "6. DD13 возвращается в единицу и сбрасывает DD15. Следующая единица"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   генератора начинает следующий символ."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "В линию связи выдаётся короткий импульс. "),
    QT_TRANSLATE_NOOP("EncoderHelp", "1. С единицей генератора линия поднимается, и DD1 переключается на номер"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   следующего разряда."),
    QT_TRANSLATE_NOOP("EncoderHelp", "2. Выбранный разряд равен 0, поэтому выход DD9 равен 1, и DD18 держит"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   единицу на входе установки DD11: кодирующий триггер остаётся в нуле,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   проверочные триггеры не меняются."),
    QT_TRANSLATE_NOOP("EncoderHelp", "3. Счётчик DD15 удерживается в нуле инвертором DD13."),
    QT_TRANSLATE_NOOP("EncoderHelp", "4. Линия повторяет генератор: один полупериод в единице и один в нуле. Символ"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   занимает 2 полупериода, и со следующей единицей G начинается следующий"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   символ."),
    "",
    QT_TRANSLATE_NOOP("EncoderHelp", "В линию связи выдаётся сверхдлинный импульс."),
    QT_TRANSLATE_NOOP("EncoderHelp", "1. После разряда a1 следующий фронт линейного сигнала переводит DD1 в 0."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Мультиплексор выбирает вход D0, подключённый к «+», и его выход становится"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   нулём."),
    QT_TRANSLATE_NOOP("EncoderHelp", "2. DD18 устанавливает DD11 так же, как при длинном импульсе (положение c)."),
    QT_TRANSLATE_NOOP("EncoderHelp", "   Проверочные триггеры не переключаются: все выходы DD1 равны нулю, а сами"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   триггеры к этому моменту уже вернулись в ноль."),
    QT_TRANSLATE_NOOP("EncoderHelp", "3. Элемент DD5 выдаёт 0, поэтому выход 4 счётчика DD15 не сбрасывает DD11,"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   и счёт продолжается."),
    QT_TRANSLATE_NOOP("EncoderHelp", "4. На шестнадцатом полупериоде DD15 доходит до 8, DD16 сбрасывает DD11"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   (положение d), и после 15 полупериодов импульса линия на один полупериод"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   уходит в ноль."),
    QT_TRANSLATE_NOOP("EncoderHelp", "5. По сверхдлинному импульсу приёмник узнаёт конец слова, проверяет, что его"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   распределитель идёт синфазно с передатчиком, и записывает принятое слово"),
    QT_TRANSLATE_NOOP("EncoderHelp", "   в память. Передача слова окончена, и кнопка «Шаг» становится недоступной."),
    "",
};

// Every line is a translation key of its own under "DecoderHelp": changing one character of it
// loses the existing translation of that line, which then shows in Russian. This table has
// headings and indented paragraphs but no list lines, and unlike the encoder's it doesn't end with
// a blank entry. The syndrome described here can be checked by hand: with only a7 set among the
// information bits, the check bits a4, a2 and a1 are set too, and 7 xor 4 xor 2 xor 1 is 0; if a6
// then arrives as 1 by mistake, the sum is 6, the number of the wrong bit.
const char *const kDecoder[] = {
    QT_TRANSLATE_NOOP("DecoderHelp", "   Приёмный полукомплект системы телемеханики принимает из линии слово кода"),
    QT_TRANSLATE_NOOP("DecoderHelp", "Хэмминга (7,4) в виде последовательности импульсов, обнаруживает и исправляет"),
    QT_TRANSLATE_NOOP("DecoderHelp", "любую одиночную ошибку и записывает четыре информационных разряда a7, a6, a5,"),
    QT_TRANSLATE_NOOP("DecoderHelp", "a3 в основную память. Один шаг программы равен одному полупериоду"),
    QT_TRANSLATE_NOOP("DecoderHelp", "генератора G. Схема состоит из распределителя, блока индикации импульсного"),
    QT_TRANSLATE_NOOP("DecoderHelp", "признака, блока исправления ошибок и схем памяти."),
    "",
    QT_TRANSLATE_NOOP("DecoderHelp", "Распределитель. "),
    QT_TRANSLATE_NOOP("DecoderHelp", "   Реверсивный вычитающий счётчик DD14 и дешифратор DD15 преобразуют"),
    QT_TRANSLATE_NOOP("DecoderHelp", "последовательный код, приходящий из линии, в параллельный. DD14 переключается"),
    QT_TRANSLATE_NOOP("DecoderHelp", "фронтами с линейного триггера DD12 в начале каждого символа, поэтому его"),
    QT_TRANSLATE_NOOP("DecoderHelp", "состояние равно номеру принимаемого разряда: 7 для a7, 6 для a6 и так далее до 1"),
    QT_TRANSLATE_NOOP("DecoderHelp", "для a1, и 0 для символа фазирования. Когда принят длинный импульс (единица),"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD15 выдаёт единицу на выходе с номером этого разряда, и через элемент ИЛИ"),
    QT_TRANSLATE_NOOP("DecoderHelp", "(DD21–DD24) устанавливается триггер буферной памяти этого разряда: DD4 для a3,"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD5 для a5, DD6 для a6, DD7 для a7. Единица в проверочном разряде (номера 4, 2, 1)"),
    QT_TRANSLATE_NOOP("DecoderHelp", "буферную память не меняет."),
    "",
    QT_TRANSLATE_NOOP("DecoderHelp", "Блок индикации  импульсного признака. "),
    QT_TRANSLATE_NOOP("DecoderHelp", "   Счётчик DD18, дешифратор DD17 и генератор G измеряют длительность входящих"),
    QT_TRANSLATE_NOOP("DecoderHelp", "импульсов. Пока в линии единица, DD18 считает импульсы генератора,"),
    QT_TRANSLATE_NOOP("DecoderHelp", "пропущенные элементом И DD35; пауза в линии сбрасывает счётчик. Дешифратор"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD17 опрашивается инверсным сигналом генератора. Короткий импульс никакого"),
    QT_TRANSLATE_NOOP("DecoderHelp", "сигнала не даёт. Выход 2 отмечает длинный импульс, выход 4 — сверхдлинный"),
    QT_TRANSLATE_NOOP("DecoderHelp", "импульс фазирования, выход 5 запускает исправление ошибки и запись в основную"),
    QT_TRANSLATE_NOOP("DecoderHelp", "память, выход 6 даёт общий сброс. Каждый сигнал длится один период генератора"),
    QT_TRANSLATE_NOOP("DecoderHelp", "(2 полупериода): длинный импульс (8 полупериодов) доходит только до выхода 2,"),
    QT_TRANSLATE_NOOP("DecoderHelp", "а импульс фазирования (16 полупериодов) проходит выходы 2, 4, 5 и 6 по очереди."),
    "",
    QT_TRANSLATE_NOOP("DecoderHelp", "Блок исправления ошибок."),
    QT_TRANSLATE_NOOP("DecoderHelp", "   Элементы И DD25, DD27, DD29 пропускают сигнал длинного импульса с выхода 2"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD17, если в номере разряда на DD14 стоит единица с весом 1, 2 или 4"),
    QT_TRANSLATE_NOOP("DecoderHelp", "соответственно, и счётные триггеры DD1, DD2, DD3 переключаются. Так они"),
    QT_TRANSLATE_NOOP("DecoderHelp", "складывают по модулю 2 номера всех разрядов, принятых единицей. Для"),
    QT_TRANSLATE_NOOP("DecoderHelp", "правильного слова эта сумма (синдром) равна нулю, а при одиночной ошибке —"),
    QT_TRANSLATE_NOOP("DecoderHelp", "номеру ошибочного разряда: к приходу импульса фазирования DD1–DD3 хранят этот"),
    QT_TRANSLATE_NOOP("DecoderHelp", "номер. Исправление происходит только пока на выходе 5 DD17 единица: тогда"),
    QT_TRANSLATE_NOOP("DecoderHelp", "выход дешифратора DD13 с номером ошибочного разряда (3, 5, 6 или 7) через"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD21–DD24 переключает его триггер буферной памяти. Ошибка в проверочном"),
    QT_TRANSLATE_NOOP("DecoderHelp", "разряде (синдром 1, 2 или 4) информационные разряды не затрагивает."),
    "",
    QT_TRANSLATE_NOOP("DecoderHelp", "Схемы памяти."),
    QT_TRANSLATE_NOOP("DecoderHelp", "   Триггеры DD4–DD7 образуют буферную память, DD8–DD11 — основную (DD8 — a3,"),
    QT_TRANSLATE_NOOP("DecoderHelp", "DD9 — a5, DD10 — a6, DD11 — a7). По сигналу выхода 5 DD17 элемент DD33"),
    QT_TRANSLATE_NOOP("DecoderHelp", "переписывает исправленный буфер в основную память, если распределитель идёт"),
    QT_TRANSLATE_NOOP("DecoderHelp", "синфазно с передатчиком: сигнал длинного импульса в начале импульса"),
    QT_TRANSLATE_NOOP("DecoderHelp", "фазирования должен застать DD14 в нуле (выход 0 DD15). Затем выход 6 DD17"),
    QT_TRANSLATE_NOOP("DecoderHelp", "очищает буфер для следующего слова. При нарушении синхронизации триггер"),
    QT_TRANSLATE_NOOP("DecoderHelp", "запрета DD16 блокирует запись в основную память до следующего сигнала"),
    QT_TRANSLATE_NOOP("DecoderHelp", "фазирования."),
};

// The page's lines in the program's language; each line is translated on
// its own. The Russian page keeps its hard lines; a translation is joined
// into paragraphs (below).
template <std::size_t N>
QString join(const char *context, const char *const (&lines)[N])
{
    // Holds one entry for each table line, blank ones included, so text[i] is the translation of
    // lines[i]. The regrouping below relies on that match: it decides on the Russian line i and
    // then takes text[i]. Dropping or merging entries in this first loop would shift the wording
    // against the breaks.
    QStringList text;
    // One flag for the whole page. A single translated line is enough to switch to paragraphs, and
    // lines still without a translation are then joined in Russian among the others.
    bool translated = false;
    for (const char *line : lines) {
        // translate() gives back the source text when it finds no translation for this context and
        // line, which is what the comparison below relies on. The append stands in a statement of
        // its own because the test after it stops comparing once the flag is set; placed inside
        // that test, the remaining lines would be lost.
        text << QCoreApplication::translate(context, line);
        // Compares text and not the language: a translation identical to its Russian line counts
        // as untranslated. The source is decoded as UTF-8, the way translate() decodes it on its
        // fallback, so an untouched Cyrillic line compares equal.
        translated = translated || text.constLast() != QString::fromUtf8(line);
    }
    // With nothing translated, the entries go back with the same breaks, indents and blank lines
    // as in the table. The closing blank entry of kEncoder leaves a line break at the end of its
    // page.
    if (!translated)
        return text.join(QLatin1Char('\n'));
    // A translation keeps the Russian lines' ends, which fall anywhere in
    // its own sentences: its lines are joined into paragraphs, which the box
    // wraps at its width. Judged on the Russian lines: a paragraph ends before
    // a blank line, an indented line (unless it continues a list's item), a
    // list's line ("- ", "1.") and a heading, and after a heading. A heading
    // is a line of its own: it starts with a capital after a blank line or a
    // finished sentence, and an indented line, a list or a blank follows it.
    static const QRegularExpression listLine(QStringLiteral("^(-|\\d+[.)])\\s"));
    // Gives the Russian line i, or an empty string past the end of the table, so that looking one
    // line ahead from the last entry reads as a blank line and stays inside the array. The breaks
    // are judged through this function and not on text, so a translator's choice of capitals,
    // indents or full stops can't move them.
    const auto russian = [&](size_t i) { return i < N ? QString::fromUtf8(lines[i]) : QString(); };
    // The empty check has to come first, because front() must not be called on an empty string. A
    // blank entry therefore counts as not indented, and the callers test for blank lines
    // separately.
    const auto indented = [](const QString &l) { return !l.isEmpty() && l.front().isSpace(); };
    // The pattern is anchored at the start of the untrimmed line and wants white space after the
    // mark. "- a" and "1. " begin items, while the continuation line "   1), DD16 выдаёт 0" does
    // not: it starts with blanks, and a comma follows its bracket. A list mark must therefore
    // stand in the first column of the table.
    const auto isItem = [&](const QString &l) { return listLine.match(l).hasMatch(); };
    // Recognises a heading from its own form and from the lines on both sides, as the tables don't
    // mark headings in any way. It takes an index and not a string because it has to reach those
    // neighbours.
    const auto heading = [&](size_t i) {
        // A neighbour outside the table counts as blank. The first line is thus treated as if a
        // blank line preceded it, and the last as if one followed. The last line of kDecoder still
        // joins its paragraph, since it starts with a small letter.
        const QString l = russian(i), before = i > 0 ? russian(i - 1) : QString(), after = russian(i + 1);
        // The blank test leads the chain, which makes front() valid further on. The conditions on
        // the neighbours keep ordinary lines out. "Хэмминга (7,4) в виде" starts with a capital,
        // but the line before it doesn't end a sentence. "Информационные разряды поступают"
        // follows a full stop, but the next line, "DD17 (разряды", is neither blank, indented nor
        // an item, so it is running text too. Rewrapping a paragraph can break this: a capitalised
        // last line that follows a full stop and stands before an indented paragraph would be
        // taken for a heading.
        return !l.trimmed().isEmpty() && !indented(l) && !isItem(l) && l.front().isUpper() &&
               (before.trimmed().isEmpty() || before.endsWith(QLatin1Char('.')) || before.endsWith(QLatin1Char(':'))) &&
               (after.trimmed().isEmpty() || indented(after) || isItem(after));
    };
    // Collects the output, one entry for each paragraph, heading, list item or blank line. The
    // section on the long pulse shows the effect: its heading and the 18 lines of its six steps
    // become seven entries.
    QStringList paragraphs;
    // True while the paragraph being built began as a list item. It is needed because an indent
    // has two meanings in the tables: it opens a new paragraph in running text, but continues the
    // item inside a list.
    bool inItem = false;
    // Goes strictly in table order, as each line is either added to the paragraph built last or
    // opens the next one, and inItem carries over from the lines before.
    for (size_t i = 0; i < N; ++i) {
        const QString l = russian(i);
        const bool joins = i > 0 && !russian(i - 1).trimmed().isEmpty() && !l.trimmed().isEmpty() && !isItem(l) &&
                           (!indented(l) || inItem) && !heading(i) && !heading(i - 1);
        if (joins) {
            // last() needs a paragraph to exist, which holds because the first line can't join.
            // The translated line is trimmed, since the indent of a continuation line would
            // otherwise end up as a run of blanks in mid-sentence; the single blank added here
            // takes the place of the line break.
            paragraphs.last() += QLatin1Char(' ') + text[static_cast<qsizetype>(i)].trimmed();
        } else {
            // Taken untrimmed, so a paragraph keeps the leading blanks its translation has, and a
            // heading its trailing one. Blank entries pass here as well and keep the sections
            // apart on the page.
            paragraphs << text[static_cast<qsizetype>(i)];
            // Set only where a paragraph opens, and so it holds for all the lines joined to it.
            // Step 4 of the long pulse has two indented continuation lines; were the flag worked
            // out again for each line, the first of them would clear it and the second would open
            // a paragraph of its own. A blank line or a heading clears it.
            inItem = isItem(l);
        }
    }
    // One line break between entries is enough: the gaps on the page come from the blank entries
    // kept in the list, and the text box wraps each paragraph to its own width.
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

namespace helpTexts {
// The context must be the one used in the table's QT_TRANSLATE_NOOP entries; with another one the
// lookups would fail and the page would stay in Russian with its hard lines. The table is passed
// as an array, from which join() deduces N, so adding or removing lines needs no count to be
// updated.
QString encoder() { return join("EncoderHelp", kEncoder); }
// Translates again on each call, as encoder() does, so the result follows the translators
// installed at that moment. The help screen calls both once, in its constructor, and a screen
// already made keeps the text it was given.
QString decoder() { return join("DecoderHelp", kDecoder); }
} // namespace helpTexts
