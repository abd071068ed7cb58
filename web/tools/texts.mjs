// The page's texts, taken from the program's own: the Russian of the code as
// it stands in translations/hamming_en.ts, with the English written there.
// Writes them as JSON { key: { ru, en } } for the page's bundle.
//
//   node tools/texts.mjs ../translations/hamming_en.ts OUT.json
import { readFileSync, writeFileSync, renameSync } from "node:fs";

// key: [context, source], [context, source, line, "label"] for the label
// before the colon of one line of a multi-line text (the key hints), or
// [context, beginning, undefined, "whole"] for the one message that begins so.
const wanted = {
  appTitle: ["TForm10", "Кодер и декодер кода Хэмминга"],
  encoderTitle: ["TForm1", "Кодер кода Хэмминга"],
  decoderTitle: ["TForm3", "Декодер кода Хэмминга"],
  step: ["SchematicScreen", "Шаг"],
  stepBack: ["SchematicScreen", "Шаг: Enter или →\nШаг назад: Backspace, ← или Ctrl+Z\n", 1, "label"],
  play: ["SchematicScreen", "Шаг: Enter или →\nШаг назад: Backspace, ← или Ctrl+Z\n", 3, "label"],
  exit: ["TForm1", "Выход"],
  stepsCount: ["LabPaper", "Шагов"],
  received: ["LabPaper", "Принято a7 … a1"],
  wrongBit: ["LabPaper", "Ошибка в бите"],
  none: ["LabScreen", "нет"],
  sent: ["LabPaper", "Инф. биты a7 a6 a5 a3"],
  wordStart: ["SchematicScreen", "Начало слова."],
  stepChanged: ["SchematicScreen", "Шаг %1: %2."],
  stepUnchanged: ["SchematicScreen", "Шаг %1: без изменений."],
  automatic: ["TForm1", "Автоматический"],
  modeRefusal: ["SchematicScreen", "Режим не может быть изменён по ходу выполнения программы !"],
  runEndedAllZero: ["SchematicScreen", "Шаг %1, конец слова: все узлы 0."],
  runEnded: ["SchematicScreen", "Шаг %1, конец слова; уровень 1: %2."],
  // The timing diagrams.
  diagram: ["TForm1", "Диаграмма"],
  removeDiagram: ["DiagramScreen", "Убрать диаграмму"],
  encoderDiagram: ["TForm2", "Временная диаграмма кодера"],
  decoderDiagram: ["TForm5", "Временная диаграмма декодера"],
  diagramDescription: ["Accessibility", "Строка на сигнал, столбец на шаг; в клетке уровень 0 или 1"],
  readingStep: ["Accessibility", "Шаг %1"],
  total: ["TimingDiagram", "всего %1"],
  lineSignal: ["TimingDiagram", "ЛС"],
  lineSignalLegend: ["TimingDiagram", "ЛС = линейный сигнал"],
  // The help.
  help: ["HelpScreen", "Справка"],
  removeHelp: ["HelpScreen", "Убрать справку"],
  helpEncoder: ["HelpScreen", "Кодер "],
  helpDecoder: ["HelpScreen", "Декодер"],
  // The help's about page: its tab, its texts and its pictures' names, each
  // found by its Russian as the page's layout (about.json) carries it.
  helpAbout: ["HelpScreen", "О программе"],
  aboutTitle: ["HelpScreen", "Кодер и декодер кода  Хэмминга "],
  aboutRights: ["HelpScreen", "© Учебная лаборатория телемеханики, 1999"],
  aboutAuthor: ["HelpScreen", "Автор: И. П. Петров, кафедра автоматики и телемеханики"],
  aboutTesting: ["HelpScreen", "Тестирование: А. С. Сидорова, Н. В. Кузнецов"],
  aboutPhone: ["HelpScreen", "тел. (000) 123-45-67"],
  aboutEmblem: ["HelpScreen", "Эмблема"],
  aboutBanner: ["HelpScreen", "Учебная лаборатория телемеханики"],
  aboutMail: ["HelpScreen", "Почта"],
  aboutFlower: ["HelpScreen", "Цветок"],
  // The word dialogs.
  codeWordTitle: ["TForm6", "Задание кодового слова"],
  errorVectorTitle: ["TForm7", "Задание вектора ошибки"],
  accept: ["TForm6", "Принять"],
  addError: ["TForm6", "Внести ошибку"],
  back: ["TForm6", "Вернуться"],
  changeable: ["TForm6", "Изменение значения возможно"],
  fixed: ["TForm6", "Изменение значения не возможно"],
  weightRefusal: ["TForm7", "Вес вектора ошибки не должен быть больше единицы !"],
  errorInWord: ["TForm3", "Ошибка в слове…"],
  newWordWaits: ["TForm3", "Новое слово будет принято после «Выход»"],
  // The lab: its sign-in, its task page, its verdicts.
  lab: ["LabScreen", "Лабораторная работа"],
  labIntro: ["LabScreen", "Лабораторная работа по коду Хэмминга (7,4): кодирование,", undefined, "whole"],
  labStudent: ["LabScreen", "Фамилия и имя:"],
  labGroup: ["LabScreen", "Группа:"],
  labStudentId: ["LabScreen", "Номер зачётной книжки или e-mail:"],
  labOptional: ["LabScreen", "необязательно"],
  labVariant: ["LabScreen", "Вариант (1–99):"],
  labBegin: ["LabScreen", "Начать"],
  labClose: ["LabScreen", "Закрыть"],
  labNameNeeded: ["LabScreen", "Укажите фамилию и имя."],
  labTitle: ["LabScreen", "Вариант %1 — %2%3"],
  labTasks: ["LabScreen", "Задания:"],
  labTask0: ["LabScreen", "Кодирование"],
  labTask1: ["LabScreen", "Предсказание"],
  labTask2: ["LabScreen", "Декодирование"],
  labTask3: ["LabScreen", "Длина слова"],
  labTask4: ["LabScreen", "Две ошибки"],
  labRight: ["LabScreen", "верно"],
  labWrong: ["LabScreen", "неверно"],
  labTryAgain: ["LabScreen", "выполняется"],
  labNotBegun: ["LabScreen", "не начато"],
  labYes: ["LabScreen", "да"],
  labNo: ["LabScreen", "нет"],
  labAnswer: ["LabScreen", "Ответ"],
  labUnset: ["LabScreen", "не задано: пробел, 0 или 1"],
  labCheck: ["LabScreen", "Проверить"],
  labScore: ["LabScreen", "Баллы: %1 из %2"],
  labAttempt: ["LabScreen", "\n(попытка %1 из %2)"],
  labCodeWord: ["LabScreen", "Кодовое слово a7 … a1: %1 %2 %3 %4 %5 %6 %7"],
  labQCheckBits: ["LabScreen", "Задание 1. Кодирование.\n", undefined, "whole"],
  labQPrediction: ["LabScreen", "Задание 2. Предсказание (%1 из 3).\n", undefined, "whole"],
  labQSyndrome: ["LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1 (", undefined, "whole"],
  labQMemory: ["LabScreen", "Задание 3. Декодирование.\nДекодер принимает слово a7 … a1 = %1. ", undefined, "whole"],
  labQWordLength: ["LabScreen", "Задание 4. Длина слова.\n", undefined, "whole"],
  labQTwoErrorSyndrome: ["LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. Каким", undefined, "whole"],
  labQTwoErrorMemory: ["LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, а принято слово %2: два бита неверны. Что", undefined, "whole"],
  labQTwoErrorVerdict: ["LabScreen", "Задание 5. Две ошибки.\nПередано слово %1, принято %2.", undefined, "whole"],
  labRightVerdict: ["LabScreen", "Верно."],
  labTryAgainVerdict: ["LabScreen", "Неверно. Осталась ещё одна попытка."],
  labWrongVerdict: ["LabScreen", "Неверно. Правильный ответ: %1."],
  labPredictionRight: ["LabScreen", "Предсказание на шаге %1 верно."],
  labPredictionWrong: ["LabScreen", "Предсказание на шаге %1 неверно: уровни после шага — %2."],
  labTwoErrorsWhy: ["LabScreen", "Синдром %1 принят за номер единственной ошибки", undefined, "whole"],
  labResumed: ["LabScreen", "Работа продолжена с того места, где она была прервана."],
  labOpened: ["LabScreen", "Работа открыта из файла."],
  labChanged: ["LabScreen", "Файл работы «%1» изменён вне программы. Он оставлен как есть; укажите студента и вариант, чтобы начать работу заново."],
  labCannotOpen: ["LabScreen", "Файл работы «%1» не удаётся открыть: %2.", undefined, "whole"],
  labFinished: ["LabScreen", "Работа закончена: все задания выполнены.", undefined, "whole"],
  labSaveAs: ["LabScreen", "Сохранить как…"],
  labSaveWork: ["LabScreen", "Сохранить работу"],
  labSaved: ["LabScreen", "Работа сохранена: %1"],
  labRestore: ["LabScreen", "Восстановить вариант"],
  labRestored: ["LabScreen", "Схема снова показывает ваш вариант."],
  labDecoderLost: ["LabScreen", "Декодер больше не принимает слово вашего варианта.", undefined, "whole"],
  labEncoderLost: ["LabScreen", "Кодер больше не показывает информационные биты вашего варианта.", undefined, "whole"],
  labToEncoder: ["LabScreen", "К кодеру"],
  labToDecoder: ["LabScreen", "К декодеру"],
  labOnwardsEncoder: ["LabScreen", " Откройте кодер («К кодеру»)", undefined, "whole"],
  labOnwardsDecoder: ["LabScreen", " «К декодеру» покажет приём этого слова."],
  labEncoderAt: ["LabScreen", "\nКодер сейчас на шаге %1", undefined, "whole"],
  labReport: ["LabScreen", "Отчёт"],
  labPrint: ["LabScreen", "Печать отчёта…"],
  labReportTitle: ["LabScreen", "Отчёт — %1, вариант %2"],
  predictFirst: ["SchematicScreen", "Сначала предскажите уровень каждого узла, отмеченного «?»", undefined, "whole"],
  predictionOf: ["SchematicScreen", "Предсказание: %1"],
  // The lab's printed report.
  reportHeading: ["LabPaper", "Отчёт о лабораторной работе «Код Хэмминга (7,4)»"],
  reportStudent: ["LabPaper", "Студент"],
  reportGroup: ["LabPaper", "Группа"],
  reportVariant: ["LabPaper", "Вариант"],
  reportBegun: ["LabPaper", "Работа начата"],
  reportMade: ["LabPaper", "Отчёт составлен"],
  reportPoints: ["LabPaper", "Баллы"],
  reportOf: ["LabPaper", "%1 из %2"],
  reportTask: ["LabPaper", "Задание %1"],
  reportTaskHead: ["LabPaper", "Задание %1. %2 — %3"],
  reportAttempt: ["LabPaper", "Попытка %1 из %2"],
  reportAnswer: ["LabPaper", "Ответ"],
  reportRight: ["LabPaper", "верно"],
  reportWrong: ["LabPaper", "неверно"],
  reportNotGiven: ["LabPaper", "не дан"],
  reportRightAnswer: ["LabPaper", "Правильный ответ"],
  reportGrade: ["LabPaper", "Оценка"],
  reportPrediction: ["LabPaper", "Предсказание %1 из 3: уровни узлов кодера (биты %2) после шага %3: %4."],
  reportTotal: ["LabPaper", "Итого: %1 из %2 баллов."],
  reportSignature: ["LabPaper", "Оценка: ____________    Проверил: ______________________"],
  // The word panel "Ход передачи" (F3) beside each circuit.
  wordPanel: ["SchematicScreen", "Ход передачи"],
  wordPanelTitle: ["WordPanel", "Ход передачи"],
  wordPanelPh: ["WordPanel", "Ф"],
  paceNote: ["SchematicScreen", "Показ по шагам: %1 мс на шаг (+ и - меняют темп)"],
  encPanelStep: ["EncoderPanel", "Шаг %1"],
  encPanelNotStarted: ["EncoderPanel", "На линии пауза: слово ещё не началось"],
  encPanelCode: ["EncoderPanel", "На линии a%1: %2 импульс (%3)"],
  encPanelLong: ["EncoderPanel", "длинный"],
  encPanelShort: ["EncoderPanel", "короткий"],
  encPanelPause: ["EncoderPanel", "На линии пауза после a%1"],
  encPanelPhasing: ["EncoderPanel", "На линии фазирующий символ: сверхдлинный импульс"],
  encPanelPhasingPause: ["EncoderPanel", "На линии пауза после фазирующего символа"],
  encPanelEnded: ["EncoderPanel", "Слово передано"],
  encPanelSending: ["EncoderPanel", "Передаётся"],
  encPanelPh: ["EncoderPanel", "Ф"],
  encPanelTriggers: ["EncoderPanel", "Триггеры проверочных битов: DD6 (a4) = %1, DD7 (a2) = %2, DD8 (a1) = %3"],
  decPanelStep: ["DecoderPanel", "Шаг %1"],
  decPanelNotStarted: ["DecoderPanel", "На линии пауза: слово ещё не началось"],
  decPanelCode: ["DecoderPanel", "Принимается a%1: %2 импульс (%3)"],
  decPanelLong: ["DecoderPanel", "длинный"],
  decPanelShort: ["DecoderPanel", "короткий"],
  decPanelPause: ["DecoderPanel", "На линии пауза после a%1"],
  decPanelPhasing: ["DecoderPanel", "Принимается фазирующий символ: сверхдлинный импульс"],
  decPanelPhasingPause: ["DecoderPanel", "На линии пауза после фазирующего символа"],
  decPanelEnded: ["DecoderPanel", "Слово принято"],
  decPanelSet: ["DecoderPanel", "Задано"],
  decPanelError: ["DecoderPanel", "Ошибка"],
  decPanelReceiving: ["DecoderPanel", "Принимается"],
  decPanelPh: ["DecoderPanel", "Ф"],
  decPanelSyndrome: ["DecoderPanel", "Синдром (DD3 DD2 DD1): %1%2%3 = %4"],
  decPanelMemory: ["DecoderPanel", "Основная память (a7 a6 a5 a3): %1 %2 %3 %4"],
  decPanelWaiting: ["DecoderPanel", "В диалогах задано слово %1."],
  decPanelNewWord: ["DecoderPanel", "Новое слово будет принято после «Выход»"],
  // The report's timing diagrams.
  reportEncoderDiagram: ["LabPaper", "Временная диаграмма кодера"],
  reportDecoderDiagram: ["LabPaper", "Временная диаграмма декодера"],
  reportEncoderFacts: ["LabPaper", "Информационные биты a7 a6 a5 a3 = %1; слово на линии a7 … a1 = %2; шагов: %3."],
  reportDecoderFacts: ["LabPaper", "Принято слово a7 … a1 = %1; синдром %2; в основной памяти a7 a6 a5 a3 = %3; шагов: %4."],
  reportRulerNote: ["LabPaper", "Под строками — линейка шагов: деление на каждый шаг, номер на каждом десятом."],
  reportEncoderLater: ["LabPaper", "Временная диаграмма кодера войдёт в отчёт после заданий 1 и 2."],
  reportDecoderLater: ["LabPaper", "Временная диаграмма декодера войдёт в отчёт после заданий 3 и 4."],
  // The page's own buttons for a work file (web/texts/page_texts.h): out of
  // the browser and into it.
  labDownload: ["LabPage", "Скачать работу"],
  labOpen: ["LabPage", "Открыть работу"],
  labNotKept: ["LabPage", "Браузер не хранит работу: его хранилище отключено или заполнено. Ответы не потеряны: сохраните работу кнопкой «Скачать работу»."],
  // What is wrong with a work file the page refuses, in the program's words
  // (keyed by the problem names web/lab_session.h gives).
  workJson: ["LabWork", "это не файл JSON или он обрезан (%1)"],
  workJsonUnterminated: ["LabWork", "строка не закрыта кавычкой, символ %1"],
  workJsonTruncated: ["LabWork", "текст оборван, символ %1"],
  workJsonNotUtf8: ["LabWork", "текст не в кодировке UTF-8, символ %1"],
  workJsonOther: ["LabWork", "ошибка в записи, символ %1"],
  workNotAWork: ["LabWork", "в файле нет описания работы"],
  workOtherFormat: ["LabWork", "это файл другого формата, не лабораторной работы"],
  workVersion: ["LabWork", "версия файла %1 не поддерживается (поддерживаются %2 и %3)"],
  workVariantNumber: ["LabWork", "номер варианта не от %1 до %2"],
  workNoStudent: ["LabWork", "не указан студент"],
  workBadGroup: ["LabWork", "группа указана неверно"],
  workBadStudentId: ["LabWork", "номер зачётной книжки или e-mail указан неверно"],
  workBadStarted: ["LabWork", "неверное время начала работы"],
  workInputsOfAnotherVariant: ["LabWork", "исходные данные в файле не соответствуют варианту %1"],
  workNoAnswers: ["LabWork", "в файле нет ответов"],
  workUnknownAnswer: ["LabWork", "неизвестный ответ «%1»"],
  workBadAnswer: ["LabWork", "ответ «%1» записан неверно"],
  workAnswersOutOfCourse: ["LabWork", "ответы в файле не соответствуют ходу работы над вариантом %1"],
  workUnreadable: ["LabWork", "файл не удаётся прочитать (%1)"],
  workReadError: ["LabWork", "ошибка чтения"],
};

const [tsPath, outPath] = process.argv.slice(2);
if (!tsPath || !outPath) {
  console.error("usage: node tools/texts.mjs hamming_en.ts OUT.json");
  process.exit(2);
}

const unescape = (s) =>
  s
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-f]+);/gi, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&amp;/g, "&");

// Every message of the file by context and source.
const messages = new Map();
const ts = readFileSync(tsPath, "utf8");
for (const context of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
  for (const m of context[2].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
    const translation = /<translation(?![^>]*type="(?:unfinished|vanished|obsolete)")[^>]*>([\s\S]*?)<\/translation>/.exec(m[1]);
    if (source && translation)
      messages.set(`${unescape(context[1])}\u0000${unescape(source[1])}`, unescape(translation[1]));
  }
}

const labelOf = (text, line) => text.split("\n")[line].split(":")[0].trim();
const out = {};
for (const [key, [context, source, line, part]] of Object.entries(wanted)) {
  // A source given only in part (the key hints) is the message it begins.
  let found = null;
  for (const [k, en] of messages) {
    const [c, s] = k.split("\u0000");
    if (c === context && (part ? s.startsWith(source) : s === source)) {
      found = { ru: s, en };
      break;
    }
  }
  if (!found) {
    console.error(`no English for ${context}: ${JSON.stringify(source)}`);
    process.exit(1);
  }
  out[key] = part && part !== "whole" ? { ru: labelOf(found.ru, line), en: labelOf(found.en, line) } : found;
}
writeFileSync(`${outPath}.part`, JSON.stringify(out, null, 1));
renameSync(`${outPath}.part`, outPath);
// The title alone, beside them: all the page's first frame shows.
const titlePath = outPath.replace(/[^/]*$/, "title.json");
writeFileSync(`${titlePath}.part`, JSON.stringify(out.appTitle));
renameSync(`${titlePath}.part`, titlePath);
