// The page in headless Chromium against the native models: every encoder
// word (information bits 0000 ... 1111) and the decoder's cases (no error,
// each bit a7 ... a1 wrong) stepped on the page through the controls'
// accessible names, with every node's level after every step read off the
// indicators and held against what the native models give
// (web_expected_levels); steps taken back; both languages; the page loaded
// from a plain folder too, with nothing asked of any other address.
//
//   node test/browser.mjs --chromium PATH --site DIR --expected FILE [--shots DIR] [--only WORDS]
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFileSync, mkdirSync } from "node:fs";
import { join, extname, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import { createRequire } from "node:module";

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const site = resolve(options.site);
const expected = JSON.parse(readFileSync(options.expected, "utf8"));
const texts = JSON.parse(readFileSync(join(site, "..", "gen", "hamming-gen", "texts.json"), "utf8"));

// A plain file server for the folder, as any web server would serve it.
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml", ".png": "image/png" };
const server = createServer((request, response) => {
  const path = new URL(request.url, "http://localhost").pathname;
  const file = path === "/" ? "index.html" : path.replace(/^\/+/, "");
  try {
    const body = readFileSync(join(site, file));
    response.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({ executablePath: options.chromium, headless: true, args: ["--no-sandbox"] });
let failures = 0;
// --only WORDS runs the checks whose names hold them (while working on one).
const check = async (name, body) => {
  if (options.only && !name.includes(options.only)) return;
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    ++failures;
    console.log(`FAIL ${name}\n${e.stack ?? e}`);
  }
};

// A page in a fresh context: the browser's language given; every request
// that leaves the page's own folder, every error and every refused policy
// is noted.
async function open(locale, url = `${origin}/`, viewport = { width: 1366, height: 768 }) {
  const context = await browser.newContext({ locale, viewport });
  const page = await context.newPage();
  const trouble = [];
  page.on("console", (m) => m.type() === "error" && trouble.push(`console: ${m.text()}`));
  page.on("pageerror", (e) => trouble.push(`page error: ${e.message}`));
  page.on("request", (r) => {
    const u = r.url();
    if (!u.startsWith(origin) && !u.startsWith("file:") && !u.startsWith("data:")) trouble.push(`request: ${u}`);
  });
  await page.goto(url);
  await page.locator("main[aria-busy=false]").waitFor();
  return { page, context, trouble };
}

// Every node's level as the page's indicators show it, one digit a node:
// read from each indicator's accessible name ("DD11 выход = 1") and checked
// against its digit and colour.
async function shownLevels(page, panel, nodeCount) {
  const shown = await page.locator(`#${panel}-panel`).evaluate((p, count) => {
    const levels = Array(count).fill("?");
    const trouble = [];
    for (const g of p.querySelectorAll("g[data-node]")) {
      const node = Number(g.dataset.node);
      const level = g.getAttribute("aria-label").match(/= ([01])$/)?.[1];
      const digit = g.querySelector("text");
      const colour = digit.getAttribute("fill");
      if (digit.textContent !== level || colour !== (level === "1" ? "#ff0000" : "#0000ff"))
        trouble.push(`${g.getAttribute("aria-label")} shows "${digit.textContent}" in ${colour}`);
      if (node < 0) continue;
      if (levels[node] !== "?" && levels[node] !== level) trouble.push(`node ${node} shown both ways`);
      levels[node] = level;
    }
    return { levels: levels.join(""), trouble };
  }, nodeCount);
  assert.deepEqual(shown.trouble, []);
  return shown.levels;
}

const t = (key, language) => texts[key][language];
// Every %1, %2 … filled, as the page (and Qt's arg()) fills them.
const fill = (pattern, ...args) => pattern.replace(/%(\d)/g, (m, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : m));

// Steps one word on the page: the levels at the start and after every step
// as expected, the step button off at the end; then back a few steps.
async function stepWord(page, panel, language, levels, what) {
  const nodes = levels[0].length;
  const scope = page.locator(`#${panel}-panel`);
  const step = scope.getByRole("button", { name: t("step", language), exact: true });
  const back = scope.getByRole("button", { name: t("stepBack", language), exact: true });
  const count = scope.locator(".steps");
  assert.equal(await shownLevels(page, panel, nodes), levels[0], `${what}: start`);
  // The first step by the button, the others by the right arrow key, the
  // window's key for "Шаг" wherever the focus is.
  for (let n = 1; n < levels.length; ++n) {
    if (n === 1) await step.click();
    else await page.keyboard.press("ArrowRight");
    assert.equal(await shownLevels(page, panel, nodes), levels[n], `${what}: step ${n}`);
  }
  assert.equal(await step.isDisabled(), true, `${what}: the step button stays on after the word`);
  assert.equal(await count.textContent(), `${t("stepsCount", language)}: ${levels.length - 1}`);
  for (let n = levels.length - 2; n >= Math.max(0, levels.length - 4); --n) {
    await back.click();
    assert.equal(await shownLevels(page, panel, nodes), levels[n], `${what}: back to step ${n}`);
  }
  assert.equal(await step.isEnabled(), true);
}

// The diagram as drawn: every cell's level read off the drawing's shapes (a
// level-1 cell's white inside at its box, a level-0 cell's rectangle at its
// column), one string a row, held against the recorded traces.
async function drawnTraces(page, panel) {
  return drawnTracesAt(page, `#${panel}-panel .diagram svg`);
}

// The same of any diagram the page draws (the lab's report draws them too).
async function drawnTracesAt(page, selector) {
  return page.locator(selector).evaluate((svg) => {
    const cells = new Map();
    const trouble = [];
    const mark = (kind, x, y) => {
      // A level-1 box's inside starts a pixel in from its border (column n's
      // left - 1); a level-0 cell at column n's left.
      const n = (x - 16) / 7 + 1;
      const row = Math.round((y + 10) / 20);
      if (!Number.isInteger(n)) trouble.push(`${kind} cell at x ${x}`);
      const key = `${row},${n}`;
      if (cells.has(key)) trouble.push(`cell ${key} drawn twice`);
      cells.set(key, kind);
    };
    for (const path of svg.querySelectorAll("path[data-cells]")) {
      const kind = path.dataset.cells;
      if (kind === "border") continue;
      for (const m of path.getAttribute("d").matchAll(/M(-?[\d.]+),(-?[\d.]+)/g)) mark(kind, Number(m[1]), Number(m[2]));
    }
    const rows = [];
    for (const [key, kind] of cells) {
      const [row, n] = key.split(",").map(Number);
      rows[row - 1] ??= [];
      rows[row - 1][n - 1] = kind;
    }
    return { rows: rows.map((r) => Array.from(r, (v) => v ?? "?").join("")), trouble };
  });
}

// The diagram after `steps` steps: the first `steps` columns of the word's
// traces (steps taken back are not drawn).
async function checkDiagram(page, panel, language, traces, steps, what) {
  const scope = page.locator(`#${panel}-panel`);
  await page.keyboard.press("F2");
  const figure = scope.getByRole("group", { name: t(`${panel}Diagram`, language) });
  assert.equal(await figure.isVisible(), true, `${what}: F2 opens the diagram`);
  const drawn = await drawnTraces(page, panel);
  assert.deepEqual(drawn.trouble, [], what);
  assert.deepEqual(
    drawn.rows,
    traces.map((row) => row.slice(0, steps)),
    `${what}: the diagram's cells after ${steps} steps`,
  );
  await scope.getByRole("button", { name: t("removeDiagram", language) }).click();
  assert.equal(await figure.isVisible(), false);
}

// Sets the decoder's word as the desktop's dialogs do: "Выход" opens the code
// word dialog; the information bits clicked, the error bit marked in the
// error vector dialog, "Принять".
async function setDecoderWord(page, language, information, errorBit) {
  const panel = page.locator("#decoder-panel");
  await panel.getByRole("button", { name: t("exit", language), exact: true }).click();
  const code = page.getByRole("dialog", { name: t("codeWordTitle", language) });
  await code.waitFor();
  for (const [box, on] of Object.entries(bits(information))) if (on) await code.getByRole("checkbox", { name: box, exact: true }).click();
  if (errorBit === 0) {
    await code.getByRole("button", { name: t("accept", language), exact: true }).click();
  } else {
    await code.getByRole("button", { name: t("addError", language), exact: true }).click();
    const error = page.getByRole("dialog", { name: t("errorVectorTitle", language) });
    await error.getByRole("checkbox", { name: `e${errorBit}`, exact: true }).click();
    await error.getByRole("button", { name: t("accept", language), exact: true }).click();
  }
  assert.equal(await page.locator("dialog[open]").count(), 0, "the dialogs closed");
}

const bits = (info) => ({ a7: (info & 8) !== 0, a6: (info & 4) !== 0, a5: (info & 2) !== 0, a3: (info & 1) !== 0 });

if (options.shots) {
  mkdirSync(options.shots, { recursive: true });
  for (const [name, viewport] of [["1366x768", { width: 1366, height: 768 }], ["844x390", { width: 844, height: 390 }]]) {
    const { page, context } = await open("ru-RU", `${origin}/`, viewport);
    const encoder = page.locator("#encoder-panel");
    for (const [box, on] of Object.entries(bits(0b1011))) await encoder.getByRole("checkbox", { name: box }).setChecked(on);
    for (let i = 0; i < 20; ++i) await encoder.getByRole("button", { name: "Шаг", exact: true }).click();
    await page.screenshot({ path: join(options.shots, `encoder-${name}.png`) });
    await page.keyboard.press("F1");
    await page.screenshot({ path: join(options.shots, `help-${name}.png`) });
    await encoder.getByRole("tab", { name: t("helpAbout", "ru") }).click();
    await page.screenshot({ path: join(options.shots, `help-about-${name}.png`) });
    await page.keyboard.press("Escape");
    await page.getByRole("tab", { name: t("decoderTitle", "ru"), exact: true }).click();
    const decoder = page.locator("#decoder-panel");
    await decoder.getByRole("button", { name: "Выход", exact: true }).click();
    const code = page.getByRole("dialog", { name: t("codeWordTitle", "ru") });
    await code.getByRole("checkbox", { name: "a7" }).click();
    await page.screenshot({ path: join(options.shots, `code-word-${name}.png`) });
    await code.getByRole("button", { name: "Внести ошибку" }).click();
    const error = page.getByRole("dialog", { name: t("errorVectorTitle", "ru") });
    await error.getByRole("checkbox", { name: "e5" }).click();
    await page.screenshot({ path: join(options.shots, `error-vector-${name}.png`) });
    await error.getByRole("button", { name: "Принять" }).click();
    for (let i = 0; i < 30; ++i) await decoder.getByRole("button", { name: "Шаг", exact: true }).click();
    await page.screenshot({ path: join(options.shots, `decoder-${name}.png`) });
    for (let i = 0; i < 30; ++i) await decoder.getByRole("button", { name: "Шаг", exact: true }).click();
    await page.keyboard.press("F2");
    const svg = await decoder.locator(".diagram svg").boundingBox();
    await page.mouse.move(svg.x + svg.width * 0.45, svg.y + svg.height * 0.3);
    await page.screenshot({ path: join(options.shots, `decoder-diagram-${name}.png`) });
    await page.keyboard.press("Escape");
    await page.getByRole("tab", { name: t("lab", "ru") }).click();
    const lab = page.locator("#lab-panel");
    await lab.getByLabel(t("labStudent", "ru")).fill("Иванов Иван");
    await lab.getByLabel(t("labGroup", "ru")).fill("ИВТ-21");
    await lab.getByLabel(t("labVariant", "ru")).fill("7");
    await page.screenshot({ path: join(options.shots, `lab-sign-in-${name}.png`) });
    await lab.getByRole("button", { name: t("labBegin", "ru") }).click();
    await page.screenshot({ path: join(options.shots, `lab-task-${name}.png`) });
    await context.close();
    // "Ход передачи" beside each circuit, mid-word.
    {
      const { page, context } = await open("ru-RU", `${origin}/`, viewport);
      const encoder = page.locator("#encoder-panel");
      for (const [box, on] of Object.entries(bits(0b1011))) await encoder.getByRole("checkbox", { name: box }).setChecked(on);
      await page.keyboard.press("F3");
      for (let i = 0; i < 29; ++i) await encoder.getByRole("button", { name: "Шаг", exact: true }).click();
      await page.screenshot({ path: join(options.shots, `encoder-word-panel-${name}.png`) });
      await page.getByRole("tab", { name: t("decoderTitle", "ru"), exact: true }).click();
      await setDecoderWord(page, "ru", 0b0110, 5);
      for (let i = 0; i < 40; ++i) await page.keyboard.press("ArrowRight");
      await page.screenshot({ path: join(options.shots, `decoder-word-panel-${name}.png`) });
      await context.close();
    }
  }
  await browser.close();
  server.close();
  process.exit(0);
}

// The encoder's and the decoder's pages step side by side.
await Promise.all([
check("encoder: all 16 words, every node after every step, and back (Russian)", async () => {
  const { page, context, trouble } = await open("ru-RU");
  const panel = page.locator("#encoder-panel");
  assert.equal(await page.getByRole("tab", { name: t("encoderTitle", "ru"), exact: true }).getAttribute("aria-selected"), "true");
  for (const word of expected.encoder) {
    await panel.getByRole("button", { name: t("exit", "ru"), exact: true }).click();
    for (const [box, on] of Object.entries(bits(word.information)))
      await panel.getByRole("checkbox", { name: box, exact: true }).setChecked(on);
    await stepWord(page, "encoder", "ru", word.levels, `encoder word ${word.information}`);
    await checkDiagram(page, "encoder", "ru", word.traces, word.levels.length - 4, `encoder word ${word.information}`);
  }
  // Each step is told in the live region, as the desktop tells it.
  const status = await panel.getByRole("status").textContent();
  assert.match(status, /^Шаг \d+: /);
  // In Russian the line signal keeps its own abbreviation and needs no legend.
  await page.keyboard.press("F2");
  assert.ok((await panel.locator(".diagram svg").textContent()).includes("ЛС"));
  assert.doesNotMatch(await panel.locator("#encoder-diagram-description").textContent(), /=/);
  await page.keyboard.press("Escape");
  assert.deepEqual(trouble, []);
  await context.close();
}),

check("decoder: no error and each bit wrong, every node after every step, and back (English)", async () => {
  const { page, context, trouble } = await open("en-GB");
  await page.getByRole("tab", { name: t("decoderTitle", "en"), exact: true }).click();
  const panel = page.locator("#decoder-panel");
  assert.equal(await panel.isVisible(), true);
  assert.equal(await page.locator("#encoder-panel").isVisible(), false);
  for (const word of expected.decoder) {
    const what = `decoder word ${word.information}, bit a${word.errorBit} wrong`;
    await setDecoderWord(page, "en", word.information, word.errorBit);
    assert.equal(await panel.locator(".received").textContent(), `${t("received", "en")}: ${word.received}`);
    await stepWord(page, "decoder", "en", word.levels, what);
    await checkDiagram(page, "decoder", "en", word.traces, word.levels.length - 4, what);
  }
  // The line signal's Russian abbreviation is written LS, with its legend.
  await page.keyboard.press("F2");
  const captions = await panel.locator(".diagram svg").textContent();
  assert.ok(captions.includes("LS") && !captions.includes("ЛС"), "the English diagram captions the line signal LS");
  assert.match(await panel.locator("#decoder-diagram-description").textContent(), / LS = line signal\.$/);
  await page.keyboard.press("Escape");
  assert.match(await panel.getByRole("status").textContent(), /^Step \d+: /);
  assert.match(await page.locator("g[data-node]").first().getAttribute("aria-label"), /output|Signal/);
  assert.deepEqual(trouble, []);
  await context.close();
}),
]);

await check("decoder: a word set during a word waits for \"Выход\", one set after it starts at once; the dialogs' keys and refusal", async () => {
  const { page, context, trouble } = await open("ru-RU");
  await page.getByRole("tab", { name: t("decoderTitle", "ru"), exact: true }).click();
  const panel = page.locator("#decoder-panel");
  const step = panel.getByRole("button", { name: "Шаг", exact: true });
  const caseOf = (information, errorBit) => expected.decoder.find((w) => w.information === information && w.errorBit === errorBit);
  const first = caseOf(0b1011, 0), second = caseOf(0b0110, 7);
  const nodes = first.levels[0].length;
  await setDecoderWord(page, "ru", first.information, 0);
  for (let n = 0; n < 10; ++n) await step.click();

  // The code word dialog shows the word set; the focus on a7; Enter on a bit
  // does nothing, Space sets it; the check bits follow.
  await panel.getByRole("button", { name: `${t("codeWordTitle", "ru")}…` }).click();
  const code = page.getByRole("dialog", { name: t("codeWordTitle", "ru") });
  const digits = (dialog) => dialog.locator(".value").allTextContents().then((d) => d.join(""));
  assert.equal(await digits(code), first.received);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "a7");
  await page.keyboard.press("Enter");
  assert.equal(await code.isVisible(), true, "Enter on a bit does nothing");
  assert.equal(await digits(code), first.received);
  await page.keyboard.press("Space"); // a7 off: a5 and a3 with their check bits
  assert.equal(await code.getByRole("checkbox", { name: "a7" }).getAttribute("aria-checked"), "false");
  assert.equal(await digits(code), "0011110");
  // To 0110: a6 on, a5 stays, a3 off.
  await code.getByRole("checkbox", { name: "a6" }).click();
  await code.getByRole("checkbox", { name: "a3" }).click();
  assert.equal(await digits(code), "0110011");
  assert.equal(await code.getByRole("checkbox", { name: "a4" }).isDisabled().catch(() => true), true);
  await code.getByRole("checkbox", { name: "a4" }).click({ force: true });
  assert.equal(await digits(code), "0110011", "a check bit takes no click");
  await code.getByRole("button", { name: "Принять" }).click();

  // Mid-word the word under way goes on; the new one waits.
  assert.equal(await shownLevels(page, "decoder", nodes), first.levels[10]);
  assert.equal(await panel.locator(".steps").textContent(), `${t("stepsCount", "ru")}: 10`);
  assert.equal(await panel.locator(".waits").textContent(), t("newWordWaits", "ru"));
  assert.equal(await panel.locator(".received").textContent(), `${t("received", "ru")}: ${first.received}`);
  while (await step.isEnabled()) await step.click();
  assert.equal(await shownLevels(page, "decoder", nodes), first.levels.at(-1));
  await panel.getByRole("button", { name: "Шаг назад" }).click();
  assert.equal(await shownLevels(page, "decoder", nodes), first.levels.at(-2), "steps back replay the word under way");
  await step.click();

  // Two error bits are refused with the desktop's message; one is taken, and
  // the word having ended, the decoder starts over with it at once.
  await page.keyboard.press("Control+e");
  const error = page.getByRole("dialog", { name: t("errorVectorTitle", "ru") });
  await error.waitFor();
  await error.getByRole("checkbox", { name: "e7" }).click();
  await error.getByRole("checkbox", { name: "e6" }).click();
  await error.getByRole("button", { name: "Принять" }).click();
  const refusal = page.getByRole("alertdialog");
  assert.equal(await refusal.textContent().then((text) => text.includes(t("weightRefusal", "ru"))), true);
  await refusal.getByRole("button", { name: "OK" }).click();
  assert.equal(await error.isVisible(), true, "the error vector dialog stays");
  assert.equal(await shownLevels(page, "decoder", nodes), first.levels.at(-1));
  // Escape goes back to the code word dialog, and from there out.
  await page.keyboard.press("Escape");
  assert.equal(await code.isVisible(), true);
  await code.getByRole("button", { name: "Внести ошибку" }).click();
  assert.equal(await digits(error), "1100000", "the error bits stay as set");
  await error.getByRole("checkbox", { name: "e6" }).click();
  await error.getByRole("button", { name: "Принять" }).click();
  assert.equal(await page.locator("dialog[open]").count(), 0);
  assert.equal(await panel.locator(".waits").textContent(), "");
  assert.equal(await panel.locator(".received").textContent(), `${t("received", "ru")}: ${second.received}`);
  await stepWord(page, "decoder", "ru", second.levels, "the word accepted after the end");
  // "Выход" clears both dialogs.
  await panel.getByRole("button", { name: "Выход", exact: true }).click();
  assert.equal(await digits(code), "0000000");
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("dialog[open]").count(), 0);
  await panel.getByRole("button", { name: "Ошибка в слове…" }).click();
  assert.equal(await digits(error), "0000000");
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("the diagram read by the pointer and the keys", async () => {
  const { page, context, trouble } = await open("ru-RU");
  const panel = page.locator("#encoder-panel");
  const word = expected.encoder[0b1000];
  await panel.getByRole("checkbox", { name: "a7", exact: true }).check();
  for (let n = 1; n < word.levels.length; ++n) await panel.getByRole("button", { name: "Шаг", exact: true }).click();
  await panel.getByRole("button", { name: t("diagram", "ru") }).click();
  const figure = panel.getByRole("group", { name: t("encoderDiagram", "ru") });
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains("diagram")), true);
  const reading = panel.locator(".reading");
  const rows = expected.encoderRows.split(",");
  const expectedReading = (n) => `Шаг ${n}: ${rows.map((r, i) => `${r} = ${word.traces[i][n - 1]}`).join(", ")}`;
  await page.keyboard.press("Home");
  assert.equal(await reading.getAttribute("aria-label"), expectedReading(1));
  await page.keyboard.press("ArrowRight");
  assert.equal(await reading.getAttribute("aria-label"), expectedReading(2));
  await page.keyboard.press("End");
  assert.equal(await reading.getAttribute("aria-label"), expectedReading(word.levels.length - 1));
  // Column 54: the one box of row "DD15(8)" with only a7 ticked.
  const box = await figure.locator("svg").boundingBox();
  await page.mouse.move(box.x + ((16 + 7 * 53 + 2) / 576) * box.width, box.y + (100 / 254) * box.height);
  assert.equal(await reading.getAttribute("aria-label"), expectedReading(54));
  assert.match(expectedReading(54), /DD15\(8\) = 1/);
  assert.equal(await reading.locator("td.one").count(), word.traces.filter((r) => r[53] === "1").length);
  await page.mouse.move(box.x + 2, box.y + 2);
  assert.equal(await reading.isVisible(), false);
  // The whole diagram as a table for a screen reader: a row a signal, a
  // column a step, every cell the model's level.
  const table = panel.getByRole("table", { name: t("encoderDiagram", "ru") });
  const cells = await table.evaluate((tb) => ({
    heads: [...tb.tHead.rows[0].cells].slice(1).map((c) => c.textContent),
    rows: [...tb.tBodies[0].rows].map((r) => [r.cells[0].textContent, [...r.cells].slice(1).map((c) => c.textContent).join("")]),
  }));
  assert.deepEqual(cells.heads, Array.from({ length: word.levels.length - 1 }, (_, i) => `Шаг ${i + 1}`));
  assert.deepEqual(cells.rows, rows.map((r, i) => [r, word.traces[i].slice(0, word.levels.length - 1)]));
  await page.keyboard.press("Escape");
  assert.equal(await figure.isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), t("diagram", "ru"));
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("\"Автоматический\" (F5): the rest of the word at once, refused once \"Шаг\" was used", async () => {
  const { page, context, trouble } = await open("ru-RU");
  const panel = page.locator("#encoder-panel");
  const word = expected.encoder[0b1000];
  const nodes = word.levels[0].length;
  await panel.getByRole("checkbox", { name: "a7", exact: true }).check();
  await page.keyboard.press("F5");
  assert.equal(await shownLevels(page, "encoder", nodes), word.levels.at(-1));
  assert.equal(await panel.locator(".steps").textContent(), `${t("stepsCount", "ru")}: ${word.levels.length - 1}`);
  assert.equal(await panel.getByRole("button", { name: "Шаг", exact: true }).isDisabled(), true);
  assert.match(await panel.getByRole("status").textContent(), new RegExp(`^Шаг ${word.levels.length - 1}, конец слова`));
  // Again after the word's end: one step more, as on the desktop.
  await panel.getByRole("button", { name: t("automatic", "ru") }).click();
  assert.equal(await panel.locator(".steps").textContent(), `${t("stepsCount", "ru")}: ${word.levels.length}`);
  // After "Шаг" in a word, refused with the desktop's message.
  await panel.getByRole("button", { name: "Выход", exact: true }).click();
  await panel.getByRole("button", { name: "Шаг", exact: true }).click();
  await page.keyboard.press("F5");
  const refusal = page.getByRole("alertdialog");
  assert.equal(await refusal.textContent().then((text) => text.includes(t("modeRefusal", "ru"))), true);
  await refusal.getByRole("button", { name: "OK" }).click();
  assert.equal(await shownLevels(page, "encoder", nodes), word.levels[1]);
  // The decoder's "Выход" lets it run again.
  await page.getByRole("tab", { name: t("decoderTitle", "ru"), exact: true }).click();
  const decoderWord = expected.decoder.find((w) => w.information === 0b0110 && w.errorBit === 3);
  await page.locator("#decoder-panel").getByRole("button", { name: "Шаг", exact: true }).click();
  await setDecoderWord(page, "ru", decoderWord.information, decoderWord.errorBit);
  await page.keyboard.press("F5");
  assert.equal(await shownLevels(page, "decoder", decoderWord.levels[0].length), decoderWord.levels.at(-1));
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("the help: F1 on the circuit's own description, both descriptions as tabs, Escape back (English)", async () => {
  const { page, context, trouble } = await open("en-GB");
  const help = JSON.parse(readFileSync(join(site, "..", "gen", "hamming-gen", "help.json"), "utf8"));
  await page.getByRole("tab", { name: t("decoderTitle", "en"), exact: true }).click();
  const panel = page.locator("#decoder-panel");
  await panel.getByRole("button", { name: t("step", "en"), exact: true }).click();
  await page.keyboard.press("F1");
  const tab = (key) => panel.getByRole("tab", { name: t(key, "en").trim(), exact: true });
  assert.equal(await tab("helpDecoder").getAttribute("aria-selected"), "true");
  const article = panel.getByRole("tabpanel", { name: t("helpDecoder", "en").trim() });
  assert.equal(await article.isVisible(), true);
  // Every word of the description stands on the page, in its order, the
  // headings as headings.
  const words = (s) => s.split(/\s+/).filter(Boolean);
  assert.deepEqual(words(await article.innerText()), words(help.decoder.en));
  assert.ok((await article.locator("h3").count()) >= 2);
  await page.keyboard.press("ArrowLeft");
  assert.equal(await tab("helpEncoder").getAttribute("aria-selected"), "true");
  const encoderArticle = panel.getByRole("tabpanel", { name: t("helpEncoder", "en").trim() });
  assert.deepEqual(words(await encoderArticle.innerText()), words(help.encoder.en));
  assert.equal(await article.isVisible(), false);
  await page.keyboard.press("Escape");
  assert.equal(await encoderArticle.isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), t("help", "en"));
  assert.equal(await panel.locator(".steps").textContent(), `${t("stepsCount", "en")}: 1`, "the word stays where it was");
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("the help's about page: its tab by name and keys, title, version, pictures and mail links (both languages, both sizes)", async () => {
  const about = JSON.parse(readFileSync(join(site, "..", "gen", "hamming-gen", "about.json"), "utf8"));
  const addresses = about.items.filter((i) => i.mailto).map((i) => i.text);
  assert.deepEqual(addresses, ["kafedra@example.org", "telemech.lab@example.org", "i.petrov@example.com"]);
  for (const [locale, language, viewport] of [
    ["ru-RU", "ru", { width: 1366, height: 768 }],
    ["en-GB", "en", { width: 844, height: 390 }],
  ]) {
    const { page, context, trouble } = await open(locale, `${origin}/`, viewport);
    for (const circuit of ["encoder", "decoder"]) {
      await page.getByRole("tab", { name: t(`${circuit}Title`, language), exact: true }).click();
      const panel = page.locator(`#${circuit}-panel`);
      await panel.getByRole("button", { name: t("help", language), exact: true }).click();
      // By the keys from the circuit's own description: End, then round.
      await page.keyboard.press("End");
      const tab = panel.getByRole("tab", { name: t("helpAbout", language), exact: true });
      assert.equal(await tab.getAttribute("aria-selected"), "true");
      assert.equal(await page.evaluate(() => document.activeElement.textContent), t("helpAbout", language));
      await page.keyboard.press("ArrowRight");
      assert.equal(await panel.getByRole("tab", { name: t("helpEncoder", language).trim(), exact: true }).getAttribute("aria-selected"), "true");
      await page.keyboard.press("ArrowLeft");
      const aboutPage = panel.getByRole("tabpanel", { name: t("helpAbout", language) });
      assert.equal(await aboutPage.isVisible(), true);
      assert.equal(await aboutPage.getByRole("heading").textContent(), t("aboutTitle", language));
      // The version line is each help screen's own, spaces and all.
      assert.equal(await aboutPage.getByText(/^Version/).textContent(), about.version[circuit]);
      assert.match(about.version[circuit], /1\.\d+ +\(Build \d\d\.\d\d\.\d\d\)$/);
      for (const key of ["aboutRights", "aboutAuthor", "aboutTesting", "aboutPhone"])
        assert.equal(await aboutPage.getByText(t(key, language), { exact: true }).isVisible(), true, key);
      // The three addresses as mail links, the only links, reached by Tab.
      const links = aboutPage.getByRole("link");
      assert.equal(await links.count(), 3);
      for (const address of addresses)
        assert.equal(await aboutPage.getByRole("link", { name: address, exact: true }).getAttribute("href"), `mailto:${address}`);
      let reached = [];
      for (let i = 0; i < 6 && reached.length < 3; ++i) {
        await page.keyboard.press("Tab");
        const focused = await page.evaluate(() => document.activeElement.getAttribute("href"));
        if (focused) reached.push(focused);
      }
      assert.deepEqual(reached, addresses.map((a) => `mailto:${a}`));
      // The pictures by the desktop's names, loaded, drawn at twice the
      // desktop's pixels; the banner's words in the page's language.
      for (const key of ["aboutEmblem", "aboutBanner", "aboutMail", "aboutFlower"]) {
        const picture = aboutPage.getByRole("img", { name: t(key, language), exact: true });
        assert.equal(await picture.isVisible(), true, key);
        const [natural, rect] = await picture.evaluate((img) => [img.naturalWidth, Number(img.style.getPropertyValue("--w"))]);
        assert.equal(natural, 2 * rect, key);
      }
      const banner = about.items.find((i) => i.name === t("aboutBanner", "ru"));
      assert.equal(await aboutPage.getByRole("img", { name: t("aboutBanner", language) }).getAttribute("src"), banner.file[language]);
      // The whole page on view, its smallest text still of a readable size.
      const box = await aboutPage.locator(".about").boundingBox();
      assert.ok(box.y + box.height <= viewport.height && box.x + box.width <= viewport.width, JSON.stringify(box));
      const smallest = await aboutPage.locator(".label").evaluateAll((ls) => Math.min(...ls.map((l) => parseFloat(getComputedStyle(l).fontSize))));
      assert.ok(smallest >= 10, `smallest text ${smallest}px`);
      await page.keyboard.press("Escape");
      assert.equal(await aboutPage.isVisible(), false);
    }
    assert.deepEqual(trouble, []);
    await context.close();
  }
});

// The help's about page opened from the encoder (F1, then End) with every
// picture loaded; the help closed again.
async function checkAboutPictures(page, language) {
  const panel = page.locator("#encoder-panel");
  await panel.getByRole("button", { name: t("help", language), exact: true }).click();
  await page.keyboard.press("End");
  const pictures = panel.getByRole("tabpanel", { name: t("helpAbout", language) }).getByRole("img");
  assert.equal(await pictures.count(), 4);
  for (const picture of await pictures.all()) {
    await picture.evaluate((img) => img.decode());
    assert.ok(await picture.evaluate((img) => img.complete && img.naturalWidth > 0), await picture.getAttribute("src"));
  }
  await page.keyboard.press("Escape");
}

await check("offline: opened once from a server, the page opens again and steps with no network", async () => {
  const { page, context, trouble } = await open("ru-RU");
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.reload();
  await page.locator("main[aria-busy=false]").waitFor();
  const panel = page.locator("#encoder-panel");
  await panel.getByRole("button", { name: "Шаг", exact: true }).click();
  const first = expected.encoder[0].levels;
  assert.equal(await shownLevels(page, "encoder", first[0].length), first[1]);
  // The about page's pictures are the site's files too.
  await checkAboutPictures(page, "ru");
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("the page from a plain folder (file://), the keys, and nothing sent anywhere", async () => {
  const { page, context, trouble } = await open("ru-RU", pathToFileURL(join(site, "index.html")).href);
  const panel = page.locator("#encoder-panel");
  const first = expected.encoder[0].levels;
  await panel.getByRole("button", { name: "Шаг", exact: true }).focus();
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await shownLevels(page, "encoder", first[0].length), first[2]);
  await page.keyboard.press("ArrowLeft");
  assert.equal(await shownLevels(page, "encoder", first[0].length), first[1]);
  await checkAboutPictures(page, "ru");
  assert.deepEqual(trouble, []);
  await context.close();
});

// The lab through the page, all five tasks, against the lab's rules run
// here beside it (the same module, given the same answers): every mark and
// the score as the rules have them; what is hidden while a part waits; the
// predictions on the encoder's schematic; the work kept over a reload;
// downloaded, opened again, and refused when changed by hand.
await check("the lab: sign-in, the five tasks with tries and verdicts, hidden answers, the work kept, downloaded and opened", async () => {
  const HammingLab = createRequire(import.meta.url)(join(site, "..", "lab", "lab.js"));
  const rules = await HammingLab({ wasmBinary: readFileSync(join(site, "..", "lab", "lab.wasm")) });
  const variant = 7;
  // The key of the variant, part by part.
  const key = new rules.LabSession();
  key.start("K", "", "", variant, Date.now(), 0);
  const right = {};
  for (let part = key.current(); part !== ""; part = key.current()) {
    const guess = Array(key.values(part)).fill(key.smallest(part)).join(",");
    for (let i = 0; i < key.tries(part) && key.current() === part; ++i) key.answer(part, guess, Date.now(), 0);
    right[part] = key.rightAnswer(part).split(",").map(Number);
  }
  const mirror = new rules.LabSession();
  mirror.start("Иванов Иван", "ИВТ-21", "", variant, Date.now(), 0);
  const wrong = (part) => {
    const v = [...right[part]];
    v[0] = mirror.kind(part) === "number" ? (v[0] + 1 > mirror.largest(part) ? v[0] - 1 : v[0] + 1) : 1 - v[0];
    return v;
  };

  const { page, context, trouble } = await open("ru-RU");
  page.setDefaultTimeout(5000);
  const lab = page.locator("#lab-panel");
  const message = page.locator("#message");
  const closeMessage = async (text) => {
    await message.waitFor();
    assert.equal(await message.locator("p").textContent(), text);
    await message.getByRole("button", { name: "OK" }).click();
  };
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  await lab.getByRole("button", { name: t("labBegin", "ru") }).click();
  await closeMessage(t("labNameNeeded", "ru"));
  await lab.getByLabel(t("labStudent", "ru")).fill("Иванов Иван");
  await lab.getByLabel(t("labGroup", "ru")).fill("ИВТ-21");
  await lab.getByLabel(t("labVariant", "ru")).fill(String(variant));
  await lab.getByRole("button", { name: t("labBegin", "ru") }).click();
  assert.equal(await lab.locator("h2#lab-title").textContent(), `Вариант ${variant} — Иванов Иван, ИВТ-21`);

  const question = lab.locator(".question");
  const feedback = lab.locator(".feedback");
  const checkButton = lab.getByRole("button", { name: t("labCheck", "ru") });
  // The page's marks and score against the rules'.
  const marks = async () => {
    const shown = await lab.locator(".tasks li").allTextContents();
    const markKey = { right: "labRight", wrong: "labWrong", "try again": "labTryAgain", "": "labNotBegun" };
    assert.deepEqual(
      shown,
      [0, 1, 2, 3, 4].map((i) => `${t(`labTask${i}`, "ru")} — ${t(markKey[mirror.taskMark(i)], "ru")}`),
    );
    assert.equal(await lab.locator(".score").textContent(), `Баллы: ${mirror.score()} из 9`);
  };
  // An answer given on the task page and checked, and the same to the rules.
  const give = async (part, value) => {
    if (mirror.kind(part) === "number") {
      await lab.locator(".answer input").fill(String(value[0]));
    } else {
      const bits = lab.locator(".bit-answer");
      for (let i = 0; i < value.length; ++i)
        while (!(await bits.nth(i).textContent()).endsWith(`= ${value[i]}`)) await bits.nth(i).click();
    }
    assert.equal(await checkButton.isEnabled(), true);
    await checkButton.click();
    assert.equal(mirror.answer(part, value.join(","), Date.now(), 0), true);
    await marks();
  };
  const hiddenOn = async (panel) =>
    page.locator(`#${panel}-panel g[data-node]`).evaluateAll((gs) => gs.filter((g) => g.getAttribute("aria-label").endsWith("= ?")).map((g) => Number(g.dataset.node)));
  const setOf = (list) => [...new Set(list)].sort((a, b) => a - b);
  const expectHidden = async () => {
    const [encoder, decoder, steps] = mirror.hidden().split("|");
    const nodes = (s) => setOf(s === "" ? [] : s.split(",").map(Number));
    assert.deepEqual(setOf(await hiddenOn("encoder")), nodes(encoder));
    assert.deepEqual(setOf(await hiddenOn("decoder")), nodes(decoder));
    return steps === "1";
  };

  // Task 1: the check bits "?" until set, "Проверить" off till then; the
  // encoder's check triggers and multiplexer "?" and its diagram shut.
  assert.match(await question.textContent(), /^Задание 1\. Кодирование\.\nКодер передаёт информационные биты a7 a6 a5 a3 = 0 1 0 0\..*\nКодовое слово a7 … a1: 0 1 0 \? 0 \? \?$/s);
  assert.deepEqual(await lab.locator(".bit-answer").allTextContents(), ["a4 = ?", "a2 = ?", "a1 = ?"]);
  assert.equal(await checkButton.isDisabled(), true);
  await marks();
  await expectHidden();
  assert.ok((await hiddenOn("encoder")).length > 0);
  assert.equal(await page.locator("#encoder-panel").getByRole("button", { name: t("diagram", "ru"), includeHidden: true }).isDisabled(), true);
  await give("check_bits", wrong("check_bits"));
  assert.equal(await feedback.textContent(), t("labTryAgainVerdict", "ru"));
  assert.match(await question.textContent(), /\(попытка 2 из 2\)$/);
  await give("check_bits", right.check_bits);
  assert.equal(await feedback.textContent(), t("labRightVerdict", "ru") + t("labOnwardsEncoder", "ru"));
  assert.deepEqual(await hiddenOn("encoder"), []);

  // The encoder's bits changed by hand: said, and "Восстановить вариант"
  // sets them back.
  const restore = lab.getByRole("button", { name: t("labRestore", "ru") });
  assert.equal(await restore.isDisabled(), true);
  await page.locator("#encoder-panel input.bit").first().evaluate((box) => box.click());
  assert.equal(await lab.locator(".lab-status").textContent(), t("labEncoderLost", "ru"));
  await restore.click();
  assert.equal(await feedback.textContent(), t("labRestored", "ru"));
  assert.equal(await lab.locator(".lab-status").textContent(), "");
  assert.equal(await restore.isDisabled(), true);

  // Taken up after a reload, on the lab.
  await page.reload();
  await page.locator("main[aria-busy=false]").waitFor();
  assert.equal(await lab.isVisible(), true);
  assert.equal(await feedback.textContent(), t("labResumed", "ru"));
  await marks();

  // Task 2: on the encoder, three "?" before the prediction's step; "Шаг"
  // refused until each is set; the two first right, the third wrong.
  const encoder = page.locator("#encoder-panel");
  for (const [k, part] of ["prediction_1", "prediction_2", "prediction_3"].entries()) {
    if (k === 0) {
      await lab.getByRole("button", { name: t("labToEncoder", "ru") }).click();
      assert.equal(await encoder.isVisible(), true);
    }
    const step = mirror.predictionStep(k);
    const marks_ = encoder.locator("rect.prediction");
    while ((await marks_.count()) === 0) await encoder.getByRole("button", { name: "Шаг", exact: true }).click();
    assert.equal(await encoder.locator(".steps").textContent(), `Шагов: ${step - 1}`);
    assert.equal(await marks_.count(), 3);
    const nodes = mirror.predictionNodes(k).split(",").map(Number);
    for (const n of nodes) assert.match(await encoder.locator(`g[data-node="${n}"]`).getAttribute("aria-label"), /= \?$/);
    await encoder.getByRole("button", { name: "Шаг", exact: true }).click();
    await closeMessage(t("predictFirst", "ru"));
    const value = k === 2 ? wrong(part) : right[part];
    for (const [i, v] of value.entries()) for (let c = 0; c <= v; ++c) await encoder.locator(`rect.prediction[data-node="${nodes[i]}"]`).click();
    await encoder.getByRole("button", { name: "Шаг", exact: true }).click();
    assert.equal(await marks_.count(), 0);
    // The verdicts on the nodes and in the step's words, until the next step.
    assert.deepEqual(
      await encoder.locator("rect.verdict").evaluateAll((rs, order) => order.map((n) => rs.find((r) => Number(r.dataset.node) === n)?.dataset.right), nodes),
      value.map((v, i) => String(v === right[part][i])),
    );
    assert.match(await encoder.locator("p.status[role=status]").textContent(), new RegExp(`^Шаг ${step}: .* Предсказание на шаге ${step} (верно|неверно)`));
    assert.equal(mirror.answer(part, value.join(","), Date.now(), 0), true);
    assert.equal(
      await feedback.textContent(),
      k === 2 ? `Предсказание на шаге ${step} неверно: уровни после шага — ${right[part].join(" ")}.` : `Предсказание на шаге ${step} верно.`,
    );
  }
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  await marks();

  // Task 3: the decoder set to the variant's word; syndrome and memory "?".
  const decoder = page.locator("#decoder-panel");
  const [, received, sent, twoErrors] = mirror.words().split("|");
  await lab.getByRole("button", { name: t("labToDecoder", "ru") }).click();
  assert.equal(await decoder.isVisible(), true);
  assert.equal(await decoder.locator(".received").textContent(), `${t("received", "ru")}: ${received.replace(/ /g, "")}`);
  await expectHidden();
  assert.ok((await hiddenOn("decoder")).length > 0);
  assert.equal(await decoder.getByRole("button", { name: t("diagram", "ru"), includeHidden: true }).isDisabled(), true);
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  assert.match(await question.textContent(), new RegExp(`= ${received}`));
  await give("syndrome", right.syndrome);
  await expectHidden();
  await give("memory", wrong("memory"));
  await give("memory", wrong("memory"));
  assert.match(await feedback.textContent(), new RegExp(`^Неверно\\. Правильный ответ: ${right.memory.join(" ")}\\. «К декодеру»`));

  // Task 4: the decoder's step count "?".
  assert.equal(await expectHidden(), true);
  await lab.getByRole("button", { name: t("labToDecoder", "ru") }).click();
  await decoder.getByRole("button", { name: "Шаг", exact: true }).click();
  assert.equal(await decoder.locator(".steps").textContent(), "Шагов: ?");
  assert.match(await decoder.locator("p.status[role=status]").textContent(), /^Шаг \?/);
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  await give("decoder_steps", right.decoder_steps);

  // Task 5: two bits wrong on the decoder, which its dialogs would refuse.
  await lab.getByRole("button", { name: t("labToDecoder", "ru") }).click();
  assert.equal(await decoder.locator(".received").textContent(), `${t("received", "ru")}: ${twoErrors.replace(/ /g, "")}`);
  await expectHidden();
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  assert.match(await question.textContent(), new RegExp(`Передано слово ${sent}, а принято слово ${twoErrors}`));
  await give("two_errors_syndrome", wrong("two_errors_syndrome"));
  await give("two_errors_syndrome", right.two_errors_syndrome);
  await give("two_errors_memory", right.two_errors_memory);
  const [syndrome, first, second] = mirror.twoErrorBits().split(",");
  assert.equal(
    await feedback.textContent(),
    `Верно. Синдром ${syndrome} принят за номер единственной ошибки: инвертирован бит a${syndrome}, хотя неверны a${first} и a${second}.`,
  );
  assert.equal(mirror.current(), "");
  assert.match(await question.textContent(), new RegExp(`^Работа закончена: все задания выполнены\\. Баллы: ${mirror.score()} из 9\\.`));
  assert.deepEqual(await hiddenOn("decoder"), []);

  // The report, in the browser's printing in place of the page: the
  // student, every task's mark, each try with its verdict, the right
  // answers, the total.
  await page.evaluate(() => {
    window.print = () => undefined;
  });
  await lab.getByRole("button", { name: t("labReport", "ru") }).click();
  await page.emulateMedia({ media: "print" });
  const report = page.locator("#lab-report");
  assert.equal(await report.isVisible(), true);
  assert.equal(await lab.isVisible(), false);
  assert.equal(await page.locator("header").isVisible(), false);
  assert.equal(await report.locator("h1").textContent(), t("reportHeading", "ru"));
  const markKey = { right: "labRight", wrong: "labWrong", "try again": "labTryAgain", "": "labNotBegun" };
  assert.deepEqual(
    await report.locator("section > h2").allTextContents(),
    [0, 1, 2, 3, 4].map((i) => `Задание ${i + 1}. ${t(`labTask${i}`, "ru")} — ${t(markKey[mirror.taskMark(i)], "ru")}`),
  );
  // Every task finished (some wrongly): both timing diagrams, the encoder's
  // the word 0 1 0 0 as the native models record it.
  assert.deepEqual(await report.locator("figure h2").allTextContents(), [t("reportEncoderDiagram", "ru"), t("reportDecoderDiagram", "ru")]);
  assert.deepEqual((await drawnTracesAt(page, "#report-encoder-diagram svg")).rows, expected.encoder[0b0100].traces);
  const rows = await report.locator("tr").evaluateAll((trs) => trs.map((r) => `${r.cells[0].textContent}: ${r.cells[1].textContent}`));
  assert.ok(rows.includes("Студент: Иванов Иван"));
  assert.ok(rows.includes(`Баллы: ${mirror.score()} из 9`));
  // check_bits: wrong, then right; memory: wrong twice, its right answer given.
  const verdicts = rows.filter((r) => /^(Попытка|Ответ)/.test(r)).map((r) => r.replace(/ \(.*\)$/, ""));
  assert.deepEqual(verdicts.slice(0, 2), [`Попытка 1 из 2: ${wrong("check_bits").join(" ")} — неверно`, `Попытка 2 из 2: ${right.check_bits.join(" ")} — верно`]);
  assert.ok(verdicts.includes(`Ответ: ${wrong("prediction_3").join(" ")} — неверно`));
  assert.equal(rows.filter((r) => r === `Правильный ответ: ${right.memory.join(" ")}`).length, 1);
  assert.equal(await report.locator("p.total").first().textContent(), `Итого: ${mirror.score()} из 9 баллов.`);
  await page.emulateMedia({ media: "screen" });

  // Downloaded: the sealed work, which the rules take up as it is.
  const [download] = await Promise.all([page.waitForEvent("download"), lab.getByRole("button", { name: t("labDownload", "ru") }).click()]);
  const json = readFileSync(await download.path(), "utf8");
  const back = new rules.LabSession();
  assert.equal(back.open(json), "");
  assert.equal(back.seal(), "kept");
  assert.equal(back.score(), mirror.score());
  assert.deepEqual(trouble, []);
  await context.close();

  // Opened in a fresh browser (in English); then a copy changed by hand,
  // refused.
  const fresh = await open("en-US");
  fresh.page.setDefaultTimeout(5000);
  const lab2 = fresh.page.locator("#lab-panel");
  await fresh.page.getByRole("tab", { name: t("lab", "en") }).click();
  const chooser = async (name, text) => {
    const [picker] = await Promise.all([fresh.page.waitForEvent("filechooser"), lab2.getByRole("button", { name: t("labOpen", "en") }).click()]);
    await picker.setFiles({ name, mimeType: "application/json", buffer: Buffer.from(text) });
  };
  await chooser("work.json", json);
  await lab2.locator(".feedback", { hasText: t("labOpened", "en") }).waitFor();
  assert.equal(await lab2.locator(".score").textContent(), `Score: ${mirror.score()} of 9`);
  assert.equal(await lab2.locator(".tasks li").first().textContent(), `${t("labTask0", "en")} — ${t("labRight", "en")}`);
  await lab2.getByRole("button", { name: t("labClose", "en") }).click();
  assert.equal(await lab2.getByLabel(t("labStudent", "en")).inputValue(), "Иванов Иван");
  await chooser("changed.json", json.replace("Иванов Иван", "Петров Пётр"));
  await fresh.page.locator("#message").waitFor();
  assert.equal(await fresh.page.locator("#message p").textContent(), t("labChanged", "en").replace("%1", "changed.json"));
  await fresh.page.locator("#message").getByRole("button", { name: "OK" }).click();
  // Not a work at all, and broken JSON: the program's words for the problem.
  for (const [name, text, words] of [
    ["list.json", "[1, 2]", t("workNotAWork", "en")],
    ["notes.txt", "hello", fill(t("workJson", "en"), fill(t("workJsonOther", "en"), 1))],
    ["cut.json", '{"format": "hamming-lab', fill(t("workJson", "en"), fill(t("workJsonUnterminated", "en"), 24))],
  ]) {
    await chooser(name, text);
    await fresh.page.locator("#message").waitFor();
    assert.equal(await fresh.page.locator("#message p").textContent(), fill(t("labCannotOpen", "en"), name, words));
    await fresh.page.locator("#message").getByRole("button", { name: "OK" }).click();
  }
  assert.deepEqual(fresh.trouble, []);
  await fresh.context.close();
});

await check("the lab's report: each timing diagram once its tasks are finished, as the circuits record the word; refused files in words", async () => {
  const HammingLab = createRequire(import.meta.url)(join(site, "..", "lab", "lab.js"));
  const rules = await HammingLab({ wasmBinary: readFileSync(join(site, "..", "lab", "lab.wasm")) });
  // Variant 33: the encoder's bits 1 0 1 0, the decoder's word of 1 0 1 1
  // with a3 wrong, a word whose traces the test has from the native models.
  const variant = 33;
  const key = new rules.LabSession();
  key.start("K", "", "", variant, Date.now(), 0);
  const right = {};
  for (let part = key.current(); part !== ""; part = key.current()) {
    for (let i = 0; i < key.tries(part) && key.current() === part; ++i)
      key.answer(part, Array(key.values(part)).fill(key.smallest(part)).join(","), Date.now(), 0);
    right[part] = key.rightAnswer(part).split(",");
  }
  const [info, received] = key.words().split("|");
  const encoderWord = expected.encoder[0b1010];
  const decoderWord = expected.decoder.find((w) => w.information === 0b1011 && w.errorBit === 3);
  assert.equal(info, "1 0 1 0");
  assert.equal(decoderWord.received, received.replace(/ /g, ""));
  // Works at three stages, each answered right: begun; tasks 1 and 2 done;
  // all done.
  const work = (parts) => {
    const w = new rules.LabSession();
    w.start("Петров Пётр", "ИВТ-22", "", variant, Date.now(), 0);
    for (const part of parts) assert.equal(w.answer(part, right[part].join(","), Date.now(), 0), true);
    return w.toJson();
  };
  const begun = work([]);
  const encoderDone = work(["check_bits", "prediction_1", "prediction_2", "prediction_3", "syndrome"]);
  const allDone = work(Object.keys(right));

  const { page, context, trouble } = await open("ru-RU");
  page.setDefaultTimeout(5000);
  await page.evaluate(() => {
    window.print = () => undefined;
  });
  const lab = page.locator("#lab-panel");
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  const choose = async (name, text) => {
    const [picker] = await Promise.all([page.waitForEvent("filechooser"), lab.getByRole("button", { name: t("labOpen", "ru") }).click()]);
    await picker.setFiles({ name, mimeType: "application/json", buffer: Buffer.from(text) });
  };
  const refused = async (name, text, words) => {
    await choose(name, text);
    await page.locator("#message").waitFor();
    assert.equal(await page.locator("#message p").textContent(), fill(t("labCannotOpen", "ru"), name, words));
    await page.locator("#message").getByRole("button", { name: "OK" }).click();
  };
  await refused("список.json", "[1, 2]", t("workNotAWork", "ru"));
  await refused("чужой.json", '{"format": "другой"}', t("workOtherFormat", "ru"));
  await refused("обрыв.json", '{"format": "hamming-lab"', fill(t("workJson", "ru"), fill(t("workJsonTruncated", "ru"), 25)));
  await refused("версия.json", begun.replace(/"version": *2/, '"version": 7'), fill(t("workVersion", "ru"), 7, 1, 2));
  assert.equal(await lab.getByLabel(t("labStudent", "ru")).isVisible(), true);

  const report = page.locator("#lab-report");
  const printed = async () => {
    await lab.getByRole("button", { name: t("labReport", "ru") }).click();
    await page.emulateMedia({ media: "print" });
    const shown = {
      figures: await report.locator("figure").evaluateAll((fs) => fs.map((f) => f.id)),
      paragraphs: await report.locator("p").allTextContents(),
      // Kept whole on a printed page.
      breaks: await report.locator("figure").evaluateAll((fs) => fs.map((f) => getComputedStyle(f).breakInside)),
    };
    await page.emulateMedia({ media: "screen" });
    return shown;
  };
  const later = [t("reportEncoderLater", "ru"), t("reportDecoderLater", "ru")];

  // Begun: no diagram, both lines saying when each comes.
  await choose("начато.json", begun);
  await lab.locator(".feedback", { hasText: t("labOpened", "ru") }).waitFor();
  let shown = await printed();
  assert.deepEqual(shown.figures, []);
  assert.deepEqual(later.map((l) => shown.paragraphs.includes(l)), [true, true]);
  assert.equal(shown.paragraphs.includes(t("reportRulerNote", "ru")), false);

  // A work refused while one is open leaves it, on the page and kept.
  await refused("испорчен.txt", "hello", fill(t("workJson", "ru"), fill(t("workJsonOther", "ru"), 1)));
  assert.equal(await lab.locator("h2#lab-title").textContent(), `Вариант ${variant} — Петров Пётр, ИВТ-22`);

  // Tasks 1 and 2 done (task 3 begun): the encoder's diagram, the decoder's
  // line.
  await choose("кодер.json", encoderDone);
  await lab.locator(".score", { hasText: "Баллы: 5 из 9" }).waitFor();
  shown = await printed();
  assert.deepEqual(shown.figures, ["report-encoder-diagram"]);
  assert.deepEqual(later.map((l) => shown.paragraphs.includes(l)), [false, true]);
  assert.equal(shown.paragraphs.includes(t("reportRulerNote", "ru")), true);
  assert.deepEqual(shown.breaks, ["avoid"]);

  // Every task done: both, as the circuits record the words.
  await choose("всё.json", allDone);
  await lab.locator(".score", { hasText: "Баллы: 9 из 9" }).waitFor();
  shown = await printed();
  assert.deepEqual(shown.figures, ["report-encoder-diagram", "report-decoder-diagram"]);
  assert.deepEqual(later.map((l) => shown.paragraphs.includes(l)), [false, false]);
  const line = [...info.split(" ").slice(0, 3), right.check_bits[0], info.split(" ")[3], right.check_bits[1], right.check_bits[2]].join(" ");
  const encoderSteps = encoderWord.traces[0].length;
  const decoderSteps = decoderWord.traces[0].length;
  assert.equal(String(decoderSteps), right.decoder_steps[0]);
  assert.ok(shown.paragraphs.includes(`Информационные биты a7 a6 a5 a3 = ${info}; слово на линии a7 … a1 = ${line}; шагов: ${encoderSteps}.`), shown.paragraphs.join("\n"));
  assert.ok(
    shown.paragraphs.includes(
      `Принято слово a7 … a1 = ${received}; синдром ${right.syndrome[0]}; в основной памяти a7 a6 a5 a3 = ${right.memory.join(" ")}; шагов: ${decoderSteps}.`,
    ),
    shown.paragraphs.join("\n"),
  );
  assert.deepEqual(
    await report.locator("figure h2").allTextContents(),
    [t("reportEncoderDiagram", "ru"), t("reportDecoderDiagram", "ru")],
  );
  for (const [id, word] of [
    ["report-encoder-diagram", encoderWord],
    ["report-decoder-diagram", decoderWord],
  ]) {
    const drawn = await drawnTracesAt(page, `#${id} svg`);
    assert.deepEqual(drawn.trouble, [], id);
    assert.deepEqual(drawn.rows, word.traces, `${id}: the cells of the whole word`);
    // Black on the white page.
    assert.deepEqual(
      await page.locator(`#${id} svg`).evaluate((svg) => [svg.querySelector("rect").getAttribute("fill"), svg.querySelector("path[data-cells='0']").getAttribute("fill")]),
      ["#ffffff", "#ffffff"],
    );
  }
  assert.deepEqual(trouble, []);
  await context.close();
});

await check("the lab where the browser refuses its storage: the page starts, says so once and on the task page, the lab goes on and the work downloads", async () => {
  const context = await browser.newContext({ locale: "ru-RU" });
  await context.addInitScript(() =>
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("refused", "SecurityError");
      },
    }),
  );
  const page = await context.newPage();
  page.setDefaultTimeout(5000);
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(`${origin}/`);
  await page.locator("main[aria-busy=false]").waitFor();
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  await page.getByLabel(t("labStudent", "ru")).fill("Иванов Иван");
  await page.getByRole("button", { name: t("labBegin", "ru") }).click();
  const told = page.getByRole("alertdialog");
  assert.equal((await told.textContent()).includes(t("labNotKept", "ru")), true);
  await told.getByRole("button", { name: "OK" }).click();
  for (let i = 0; i < 3; ++i) await page.locator(".bit-answer").nth(i).click();
  await page.getByRole("button", { name: t("labCheck", "ru") }).click();
  assert.match(await page.locator("#lab-panel .feedback").textContent(), /^(Верно|Неверно)/);
  // Told once; the task page keeps saying it.
  assert.equal(await page.getByRole("alertdialog").count(), 0);
  assert.equal((await page.locator("#lab-panel .lab-status").textContent()).includes(t("labNotKept", "ru")), true);
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: t("labDownload", "ru") }).click()]);
  const work = JSON.parse(readFileSync(await download.path(), "utf8"));
  assert.equal(work.student, "Иванов Иван");
  assert.deepEqual(errors, []);
  await context.close();
});

// The word panel "Ход передачи" as the page shows it: its lines, and each
// word row's caption, cells, the cell on the line and the wrong cells.
async function panelShown(page, circuit, language) {
  const region = page.locator(`#${circuit}-panel`).getByRole("region", { name: t("wordPanelTitle", language) });
  return region.evaluate((r) => ({
    step: r.querySelector(".panel-step").textContent,
    symbol: r.querySelector(".panel-symbol").textContent,
    heads: [...r.querySelectorAll("thead th")].map((th) => th.textContent),
    rows: [...r.querySelectorAll("tbody tr")].map((tr) => ({
      caption: tr.cells[0].textContent,
      cells: [...tr.cells].slice(1).map((c) => c.textContent),
      onTheLine: [...tr.cells].slice(1).findIndex((c) => c.getAttribute("aria-current") === "true"),
      wrong: [...tr.cells].slice(1).flatMap((c, i) => (c.classList.contains("wrong") ? [i] : [])),
    })),
    notes: [...r.querySelectorAll(".panel-notes p")].map((p) => p.textContent),
  }));
}

const fillIn = (pattern, ...args) => pattern.replace(/%(\d)/g, (m, n) => String(args[Number(n) - 1] ?? m));

// What the desktop's panel says after a step, put together from the native
// models' facts of that step (web_expected_levels' "panel"): the encoder's
// check bits appear as the distributor reaches them and read "?" while the
// lab hides them; the decoder shows the word set, its error and the word
// received, wrong bits marked.
function encoderPanelExpected(facts, step, language, hidden = false) {
  const [line, word, checks] = facts.split("|");
  const [kind, position, pulse, bit] = line.split(",").map(Number);
  const e = (key) => t(`encPanel${key}`, language);
  const check = { 4: 0, 6: 1, 7: 2 };
  const hiddenAt = (p) => hidden && p in check;
  const symbol = [
    e("NotStarted"),
    pulse
      ? fillIn(e("Code"), bit, hiddenAt(position) ? "?" : word[position - 1] === "1" ? e("Long") : e("Short"), hiddenAt(position) ? "?" : word[position - 1])
      : fillIn(e("Pause"), bit),
    pulse ? e("Phasing") : e("PhasingPause"),
    e("Ended"),
  ][kind];
  const reached = kind === 3 ? 8 : position;
  const cells = [...word].map((d, i) => (!(i + 1 in check) || (i + 1 <= reached && !hiddenAt(i + 1)) ? d : "?"));
  return {
    step: fillIn(e("Step"), step),
    symbol,
    heads: ["a7", "a6", "a5", "a4", "a3", "a2", "a1", t("wordPanelPh", language)],
    rows: [{ caption: e("Sending"), cells: [...cells, e("Ph")], onTheLine: kind === 1 || kind === 2 ? position - 1 : -1, wrong: [] }],
    notes: [fillIn(e("Triggers"), ...[4, 6, 7].map((p) => (hiddenAt(p) ? "?" : checks[check[p]])))],
  };
}

function decoderPanelExpected(facts, step, language) {
  const [line, sent, error, received, syndrome, memory] = facts.split("|");
  const [kind, position, pulse, bit] = line.split(",").map(Number);
  const d = (key) => t(`decPanel${key}`, language);
  const symbol = [
    d("NotStarted"),
    pulse ? fillIn(d("Code"), bit, received[position - 1] === "1" ? d("Long") : d("Short"), received[position - 1]) : fillIn(d("Pause"), bit),
    pulse ? d("Phasing") : d("PhasingPause"),
    d("Ended"),
  ][kind];
  const wrong = [...error].flatMap((b, i) => (b === "1" ? [i] : []));
  const s = Number(syndrome);
  return {
    step: fillIn(d("Step"), step),
    symbol,
    heads: ["a7", "a6", "a5", "a4", "a3", "a2", "a1", t("wordPanelPh", language)],
    rows: [
      { caption: d("Set"), cells: [...sent, d("Ph")], onTheLine: -1, wrong: [] },
      { caption: d("Error"), cells: [...error, ""], onTheLine: -1, wrong },
      { caption: d("Receiving"), cells: [...received, d("Ph")], onTheLine: kind === 1 || kind === 2 ? position - 1 : -1, wrong },
    ],
    notes: [fillIn(d("Syndrome"), (s >> 2) & 1, (s >> 1) & 1, s & 1, s), fillIn(d("Memory"), ...memory)],
  };
}

await check("the word panel \"Ход передачи\": F3, the encoder and the decoder with an error step by step, back, a new word, the lab's \"?\" (Russian and English)", async () => {
  const { page, context, trouble } = await open("ru-RU");
  page.setDefaultTimeout(5000);
  const encoder = page.locator("#encoder-panel");
  const button = encoder.getByRole("button", { name: t("wordPanel", "ru"), exact: true });
  const region = encoder.getByRole("region", { name: t("wordPanelTitle", "ru") });
  assert.equal(await region.count(), 0, "the panel is off at first");
  assert.equal(await button.getAttribute("aria-pressed"), "false");
  // F3 switches it on and off and leaves the focus where it was.
  await encoder.getByRole("checkbox", { name: "a7", exact: true }).focus();
  await page.keyboard.press("F3");
  assert.equal(await region.isVisible(), true);
  assert.equal(await button.getAttribute("aria-pressed"), "true");
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "a7");
  assert.equal(await region.getAttribute("aria-live"), null, "the panel is not told over the step's own news");
  await page.keyboard.press("F3");
  assert.equal(await region.count(), 0);
  await button.click();
  assert.equal(await region.isVisible(), true);

  // The encoder: every step of a word against the models, then back.
  const word = expected.encoder.find((w) => w.information === 0b1011);
  for (const [box, on] of Object.entries(bits(word.information))) await encoder.getByRole("checkbox", { name: box, exact: true }).setChecked(on);
  assert.deepEqual(await panelShown(page, "encoder", "ru"), encoderPanelExpected(word.panel[0], 0, "ru"));
  assert.equal((await panelShown(page, "encoder", "ru")).symbol, "На линии пауза: слово ещё не началось");
  for (let n = 1; n < word.panel.length; ++n) {
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await panelShown(page, "encoder", "ru"), encoderPanelExpected(word.panel[n], n, "ru"), `encoder step ${n}`);
  }
  const end = await panelShown(page, "encoder", "ru");
  assert.equal(end.symbol, "Слово передано");
  // a7 a6 a5 a4 a3 a2 a1 of 1011: the code word 1010101, every bit shown.
  assert.deepEqual(end.rows[0].cells, ["1", "0", "1", "0", "1", "0", "1", "Ф"]);
  const last = word.panel.length - 1;
  for (const n of [last - 1, last - 2]) {
    await encoder.getByRole("button", { name: t("stepBack", "ru"), exact: true }).click();
    assert.deepEqual(await panelShown(page, "encoder", "ru"), encoderPanelExpected(word.panel[n], n, "ru"), `encoder back to step ${n}`);
  }
  // Somewhere in the word a long pulse of a check bit is on the line.
  const longCheck = word.panel.findIndex((f) => /^1,4,1,4\|/.test(f));
  assert.ok(longCheck > 0, "a4 goes out at some step");
  // "Выход": a new word, from its start.
  await encoder.getByRole("button", { name: t("exit", "ru"), exact: true }).click();
  assert.deepEqual(await panelShown(page, "encoder", "ru"), encoderPanelExpected(word.panel[0], 0, "ru"));

  // The panel stays on on the decoder (one switch for both).
  await page.getByRole("tab", { name: t("decoderTitle", "ru"), exact: true }).click();
  const decoder = page.locator("#decoder-panel");
  assert.equal(await decoder.getByRole("region", { name: t("wordPanelTitle", "ru") }).isVisible(), true);
  assert.equal(await decoder.getByRole("button", { name: t("wordPanel", "ru"), exact: true }).getAttribute("aria-pressed"), "true");
  const received = expected.decoder.find((w) => w.information === 0b0110 && w.errorBit === 5);
  await setDecoderWord(page, "ru", received.information, received.errorBit);
  for (let n = 0; n < received.panel.length; ++n) {
    if (n > 0) await page.keyboard.press("ArrowRight");
    assert.deepEqual(await panelShown(page, "decoder", "ru"), decoderPanelExpected(received.panel[n], n, "ru"), `decoder step ${n}`);
  }
  const got = await panelShown(page, "decoder", "ru");
  assert.deepEqual(got.rows[1].wrong, [2], "a5 wrong");
  assert.equal(got.symbol, "Слово принято");
  // A word set in the dialogs meanwhile waits for "Выход", and the panel says so.
  for (let i = 0; i < 5; ++i) await decoder.getByRole("button", { name: t("stepBack", "ru"), exact: true }).click();
  assert.equal((await panelShown(page, "decoder", "ru")).notes.length, 2, "no word waits yet");
  await decoder.getByRole("button", { name: `${t("codeWordTitle", "ru")}…` }).click();
  const code = page.getByRole("dialog", { name: t("codeWordTitle", "ru") });
  await code.getByRole("checkbox", { name: "a7", exact: true }).click();
  // The dialog's new code word: a click on a code bit drops the error
  // accepted before, so it is received as it stands.
  const dialogWord = [];
  for (let b = 7; b >= 1; --b) dialogWord.push((await code.getByRole("checkbox", { name: `a${b}`, exact: true }).getAttribute("aria-checked")) === "true" ? 1 : 0);
  const waitNotes = [fillIn(t("decPanelWaiting", "ru"), dialogWord.join("")), t("decPanelNewWord", "ru")];
  // Told as the dialog changes, as on the desktop; and after "Принять".
  assert.deepEqual((await panelShown(page, "decoder", "ru")).notes.slice(2), waitNotes);
  await code.getByRole("button", { name: t("accept", "ru"), exact: true }).click();
  const waits = (await panelShown(page, "decoder", "ru")).notes;
  assert.deepEqual(waits.slice(2), waitNotes);
  assert.deepEqual(trouble, []);

  // The lab's first task hides the encoder's check bits: "?" in the panel
  // all along, as on the desktop.
  await page.getByRole("tab", { name: t("lab", "ru") }).click();
  const lab = page.locator("#lab-panel");
  await lab.getByLabel(t("labStudent", "ru")).fill("Петров Пётр");
  await lab.getByRole("button", { name: t("labBegin", "ru") }).click();
  await lab.getByRole("button", { name: t("labToEncoder", "ru") }).click();
  const info = await encoder.evaluate((p) =>
    ["a7", "a6", "a5", "a3"].reduce((v, name, i) => v | (p.querySelector(`input[aria-label="${name}"]`).checked ? 8 >> i : 0), 0),
  );
  const variant = expected.encoder.find((w) => w.information === info);
  for (let n = 0; n < variant.panel.length; ++n) {
    if (n > 0) await page.keyboard.press("ArrowRight");
    const shown = await panelShown(page, "encoder", "ru");
    assert.deepEqual(shown, encoderPanelExpected(variant.panel[n], n, "ru", true), `lab's encoder step ${n}`);
  }
  const hiddenEnd = await panelShown(page, "encoder", "ru");
  assert.deepEqual([3, 5, 6].map((i) => hiddenEnd.rows[0].cells[i]), ["?", "?", "?"]);
  assert.equal(hiddenEnd.notes[0], "Триггеры проверочных битов: DD6 (a4) = ?, DD7 (a2) = ?, DD8 (a1) = ?");
  await context.close();

  // English, once: the decoder's word with an error, a few steps.
  const en = await open("en-US");
  en.page.setDefaultTimeout(5000);
  await en.page.getByRole("tab", { name: t("decoderTitle", "en"), exact: true }).click();
  const enDecoder = en.page.locator("#decoder-panel");
  await enDecoder.getByRole("button", { name: "Word progress", exact: true }).click();
  const one = expected.decoder.find((w) => w.information === 0b1011 && w.errorBit === 3);
  await setDecoderWord(en.page, "en", one.information, one.errorBit);
  for (let n = 0; n <= 12; ++n) {
    if (n > 0) await en.page.keyboard.press("ArrowRight");
    assert.deepEqual(await panelShown(en.page, "decoder", "en"), decoderPanelExpected(one.panel[n], n, "en"), `English decoder step ${n}`);
  }
  assert.match((await panelShown(en.page, "decoder", "en")).step, /^Step 12$/);
  assert.deepEqual(en.trouble, []);
  await en.context.close();

  // The lab's decoding task: a work with the first two tasks done, opened
  // from a file. Its word on the decoder shows only as received (the error
  // is the question), the syndrome and main memory read "?", and a word set
  // in the dialogs meanwhile is not told.
  const HammingLab = createRequire(import.meta.url)(join(site, "..", "lab", "lab.js"));
  const rules = await HammingLab({ wasmBinary: readFileSync(join(site, "..", "lab", "lab.wasm")) });
  const work = new rules.LabSession();
  work.start("Петров Пётр", "", "", 12, Date.now(), 0);
  for (let part = work.current(); part !== "" && work.task(part) < 2; part = work.current())
    work.answer(part, Array(work.values(part)).fill(work.smallest(part)).join(","), Date.now(), 0);
  assert.equal(work.task(work.current()), 2, "the work stands at the decoding task");
  const ru = await open("ru-RU");
  ru.page.setDefaultTimeout(5000);
  await ru.page.getByRole("tab", { name: t("lab", "ru") }).click();
  const labPanel = ru.page.locator("#lab-panel");
  const [picker] = await Promise.all([ru.page.waitForEvent("filechooser"), labPanel.getByRole("button", { name: t("labOpen", "ru") }).click()]);
  await picker.setFiles({ name: "work.json", mimeType: "application/json", buffer: Buffer.from(work.toJson()) });
  await labPanel.locator(".feedback", { hasText: t("labOpened", "ru") }).waitFor();
  await labPanel.getByRole("button", { name: t("labToDecoder", "ru") }).click();
  const labDecoder = ru.page.locator("#decoder-panel");
  await ru.page.keyboard.press("F3");
  const hiddenNotes = ["Синдром (DD3 DD2 DD1): ??? = ?", "Основная память (a7 a6 a5 a3): ? ? ? ?"];
  for (let n = 0; n <= 20; ++n) {
    if (n > 0) await ru.page.keyboard.press("ArrowRight");
    const shown = await panelShown(ru.page, "decoder", "ru");
    const receivedWord = (await labDecoder.locator(".received").textContent()).split(": ")[1];
    assert.deepEqual(shown.rows.map((r) => [r.caption, r.cells.join(""), r.wrong]), [[t("decPanelReceiving", "ru"), `${receivedWord}Ф`, []]], `lab's decoder step ${n}`);
    assert.deepEqual(shown.notes, hiddenNotes, `lab's decoder step ${n}`);
    assert.equal(shown.step, `Шаг ${n}`);
  }
  await labDecoder.getByRole("button", { name: `${t("codeWordTitle", "ru")}…` }).click();
  const labCode = ru.page.getByRole("dialog", { name: t("codeWordTitle", "ru") });
  await labCode.getByRole("checkbox", { name: "a7", exact: true }).click();
  await labCode.getByRole("button", { name: t("accept", "ru"), exact: true }).click();
  assert.deepEqual((await panelShown(ru.page, "decoder", "ru")).notes, hiddenNotes);

  // The word length task hides the step count: "Шаг ?", the syndrome and
  // main memory shown again.
  for (let part = work.current(); part !== "" && work.task(part) < 3; part = work.current())
    work.answer(part, Array(work.values(part)).fill(work.smallest(part)).join(","), Date.now(), 0);
  assert.equal(work.task(work.current()), 3, "the work stands at the word length task");
  await ru.page.getByRole("tab", { name: t("lab", "ru") }).click();
  const [again] = await Promise.all([ru.page.waitForEvent("filechooser"), labPanel.getByRole("button", { name: t("labOpen", "ru") }).click()]);
  await again.setFiles({ name: "work.json", mimeType: "application/json", buffer: Buffer.from(work.toJson()) });
  await labPanel.locator(".feedback", { hasText: t("labOpened", "ru") }).waitFor();
  await labPanel.getByRole("button", { name: t("labToDecoder", "ru") }).click();
  for (let n = 0; n < 3; ++n) await ru.page.keyboard.press("ArrowRight");
  const counted = await panelShown(ru.page, "decoder", "ru");
  assert.equal(counted.step, "Шаг ?");
  assert.deepEqual(counted.rows.map((r) => r.caption), [t("decPanelReceiving", "ru")]);
  assert.match(counted.notes[0], /^Синдром \(DD3 DD2 DD1\): [01]{3} = \d$/);
  assert.deepEqual(ru.trouble, []);
  await ru.context.close();
});

await check("paced play (Shift+F5): the timer steps, \"+\" and \"-\" change the pace, any other key or a click stops it and does nothing else", async () => {
  const { page, context, trouble } = await open("ru-RU");
  const panel = page.locator("#encoder-panel");
  const word = expected.encoder[0b1000];
  const nodes = word.levels[0].length;
  const steps = async () => Number((await panel.locator(".steps").textContent()).split(": ")[1]);
  const notes = async () => (await panelShown(page, "encoder", "ru")).notes;
  await panel.getByRole("checkbox", { name: "a7", exact: true }).check();
  await page.keyboard.press("F3");
  await page.keyboard.press("Shift+F5");
  assert.equal((await notes()).at(-1), fillIn(t("paceNote", "ru"), 250));
  // One notch a press, within 60 ms ... 1 s.
  await page.keyboard.press("-");
  await page.keyboard.press("-");
  assert.equal((await notes()).at(-1), fillIn(t("paceNote", "ru"), 630));
  for (let i = 0; i < 8; ++i) await page.keyboard.press("+");
  assert.equal((await notes()).at(-1), fillIn(t("paceNote", "ru"), 60));
  await page.waitForFunction(() => Number(document.querySelector("#encoder-panel .steps").textContent.split(": ")[1]) >= 3);
  // Any other key stops it, and only stops it: F2 opens no diagram.
  await page.keyboard.press("F2");
  const stoppedAt = await steps();
  await page.waitForTimeout(300);
  assert.equal(await steps(), stoppedAt);
  assert.equal(await panel.getByRole("button", { name: t("removeDiagram", "ru") }).isVisible(), false);
  assert.equal((await notes()).some((n) => n.startsWith("Показ по шагам")), false);
  assert.equal(await shownLevels(page, "encoder", nodes), word.levels[stoppedAt]);
  // A click stops it too, and the button clicked does nothing.
  await panel.getByRole("button", { name: t("play", "ru"), exact: true }).click();
  await page.waitForFunction((n) => Number(document.querySelector("#encoder-panel .steps").textContent.split(": ")[1]) > n, stoppedAt);
  await panel.getByRole("button", { name: t("diagram", "ru"), exact: true }).click();
  const clickedAt = await steps();
  await page.waitForTimeout(400);
  assert.equal(await steps(), clickedAt);
  assert.equal(await panel.getByRole("button", { name: t("removeDiagram", "ru") }).isVisible(), false);
  // Played to the word's end, it stops by itself at the last level.
  await page.keyboard.press("Shift+F5");
  for (let i = 0; i < 4; ++i) await page.keyboard.press("+");
  await panel.getByRole("button", { name: "Шаг", exact: true }).and(page.locator(":disabled")).waitFor({ timeout: 30000 });
  assert.equal(await steps(), word.levels.length - 1);
  assert.equal(await shownLevels(page, "encoder", nodes), word.levels.at(-1));
  assert.equal((await notes()).some((n) => n.startsWith("Показ по шагам")), false);
  // The desktop's other step keys: Backspace and Ctrl+Z back, Enter on.
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Control+z");
  assert.equal(await steps(), word.levels.length - 3);
  await page.evaluate(() => document.activeElement?.blur());
  await page.keyboard.press("Enter");
  assert.equal(await steps(), word.levels.length - 2);
  assert.deepEqual(trouble, []);
  await context.close();
});

await browser.close();
server.close();
if (failures) {
  console.log(`${failures} browser check(s) failed`);
  process.exit(1);
}
console.log("all browser checks passed");
