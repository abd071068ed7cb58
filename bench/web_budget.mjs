// The browser build's budget: what the site weighs (as served, and gzipped
// as a server would send it), how soon the page first paints and is ready to
// step (the models compiled and every indicator drawn), how long a "Шаг"
// takes from the click to the next painted frame, and the decoder's timing
// diagram of a whole word from "Диаграмма" to its painted frame, in headless
// Chromium.
//
//   bash scripts/web.sh && node bench/web_budget.mjs [--chromium /usr/bin/chromium]
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join, extname } from "node:path";
import { gzipSync } from "node:zlib";

const require = createRequire(new URL("../web/package.json", import.meta.url));
const { chromium } = require("playwright-core");
const site = new URL("../build-web/site/", import.meta.url).pathname;
const executablePath = process.argv.includes("--chromium") ? process.argv[process.argv.indexOf("--chromium") + 1] : "/usr/bin/chromium";

let raw = 0;
let gzipped = 0;
for (const f of readdirSync(site, { recursive: true }).filter((f) => statSync(join(site, f)).isFile())) {
  const bytes = readFileSync(join(site, f));
  raw += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
  console.log(`  ${f.padEnd(12)} ${String(bytes.length).padStart(8)} bytes, gzip ${gzipSync(bytes, { level: 9 }).length}`);
}
console.log(`site: ${raw} bytes, gzip ${gzipped} bytes`);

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
const url = `http://127.0.0.1:${server.address().port}/`;
let browser = await chromium.launch({ executablePath, headless: true, args: ["--no-sandbox"] });

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
for (let i = 0; i < 7; ++i) {
  const context = await browser.newContext({ locale: "ru-RU", viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.locator("main[aria-busy=false]").waitFor();
  loads.push(
    await page.evaluate(async () => {
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const paint = performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN;
      const ready = performance.getEntriesByType("mark").find((m) => m.name === "hamming-ready")?.startTime ?? NaN;
      return { paint, ready };
    }),
  );
  await context.close();
}
console.log(`first contentful paint: median ${median(loads.map((l) => l.paint)).toFixed(0)} ms of ${loads.length} loads`);
console.log(`ready to step (models compiled, schematic drawn): median ${median(loads.map((l) => l.ready)).toFixed(0)} ms`);

// Click to the frame painted after it, for the steps of a whole word, the
// decoder (the larger drawing). Frames unpaced (no vsync): a frame is
// painted as soon as the work before it is done, so "to paint" measures the
// work and not the wait for the display's next tick (17 ms at 60 Hz).
await browser.close();
browser = await chromium.launch({
  executablePath,
  headless: true,
  args: ["--no-sandbox", "--disable-gpu-vsync", "--disable-frame-rate-limit"],
});
const context = await browser.newContext({ locale: "ru-RU", viewport: { width: 1366, height: 768 } });
const page = await context.newPage();
await page.goto(url);
await page.locator("main[aria-busy=false]").waitFor();
await page.getByRole("tab", { name: "Декодер кода Хэмминга", exact: true }).click();
const steps = await page.evaluate(async () => {
  const step = [...document.querySelectorAll("#decoder-panel button")].find((b) => b.textContent === "Шаг");
  const times = [];
  while (!step.disabled) {
    const t0 = performance.now();
    step.click();
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    times.push(performance.now() - t0);
  }
  return times;
});
console.log(`step to paint (decoder, ${steps.length} steps): median ${median(steps).toFixed(1)} ms, worst ${Math.max(...steps).toFixed(1)} ms`);

// The diagram of the word just stepped (16 rows, a column a step), opened
// and closed again.
const diagram = await page.evaluate(async () => {
  const button = (text) => [...document.querySelectorAll("#decoder-panel button")].find((b) => b.textContent === text);
  const times = [];
  for (let i = 0; i < 15; ++i) {
    const t0 = performance.now();
    button("Диаграмма").click();
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
    times.push(performance.now() - t0);
    button("Убрать диаграмму").click();
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
  }
  return times;
});
console.log(`diagram to paint (decoder, whole word): median ${median(diagram).toFixed(1)} ms, worst ${Math.max(...diagram).toFixed(1)} ms`);
await browser.close();
server.close();
