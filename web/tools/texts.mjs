// The page's texts, taken from the program's own: the Russian of the code as
// it stands in translations/hamming_en.ts, with the English written there.
// Writes them as JSON { key: { ru, en } } for the page's bundle.
//
//   node tools/texts.mjs ../translations/hamming_en.ts OUT.json
import { readFileSync, writeFileSync, renameSync } from "node:fs";

// key: [context, source] or [context, source, line, "label"] for the label
// before the colon of one line of a multi-line text (the key hints).
const wanted = {
  appTitle: ["TForm10", "Кодер и декодер кода Хэмминга"],
  encoderTitle: ["TForm1", "Кодер кода Хэмминга"],
  decoderTitle: ["TForm3", "Декодер кода Хэмминга"],
  step: ["SchematicScreen", "Шаг"],
  stepBack: ["SchematicScreen", "Шаг: Enter или →\nШаг назад: Backspace, ← или Ctrl+Z\n", 1, "label"],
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
  // The help.
  help: ["HelpScreen", "Справка"],
  removeHelp: ["HelpScreen", "Убрать справку"],
  helpEncoder: ["HelpScreen", "Кодер "],
  helpDecoder: ["HelpScreen", "Декодер"],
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
  out[key] = part ? { ru: labelOf(found.ru, line), en: labelOf(found.en, line) } : found;
}
writeFileSync(`${outPath}.part`, JSON.stringify(out, null, 1));
renameSync(`${outPath}.part`, outPath);
