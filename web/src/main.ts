// The page: the encoder and the decoder of the Hamming (7,4) link, each drawn
// from the desktop program's schematic declaration and stepped by the
// desktop's own circuit models compiled to WebAssembly. The page only lays
// out, draws and tells; every level comes from the models.

import encoderJson from "hamming-gen/encoder.json";
import decoderJson from "hamming-gen/decoder.json";
import texts from "hamming-gen/texts.json";
import HammingModels from "hamming-gen/models.js";
// The WebAssembly itself, in the bundle: handed to the module, which then
// fetches nothing.
import wasmBinary from "hamming-gen/models.wasm";
import { drawSchematic, IndicatorView, Schematic } from "./schematic";

// The schematics as the native export wrote them, checked against the types
// the drawing reads.
const encoderDrawing: Schematic = encoderJson;
const decoderDrawing: Schematic = decoderJson;

type Language = "ru" | "en";
type TextKey = keyof typeof texts;

// Russian when the browser's first language is Russian or none is given,
// English otherwise: the desktop program's rule.
const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || "";
const language: Language = preferred === "" || preferred.toLowerCase().startsWith("ru") ? "ru" : "en";
const tr = (key: TextKey) => texts[key][language];
const fill = (pattern: string, ...args: (string | number)[]) =>
  args.reduce<string>((s, a, i) => s.replace(`%${i + 1}`, String(a)), pattern);

// What both circuits' sessions offer the page.
interface Session {
  step(): boolean;
  stepBack(): boolean;
  stepEnabled(): boolean;
  steps(): number;
  levels(): string;
}

function html<K extends keyof HTMLElementTagNameMap>(name: K, attributes: Record<string, string> = {}, text?: string) {
  const e = document.createElement(name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}

// One circuit's panel: the controls, the status line that a screen reader
// hears, and the schematic with its indicators.
class CircuitPanel {
  readonly panel: HTMLElement;
  readonly controls: HTMLElement;
  readonly board: HTMLElement;
  private readonly indicators: IndicatorView[];
  private readonly stepButton: HTMLButtonElement;
  private readonly backButton: HTMLButtonElement;
  private readonly stepCount: HTMLSpanElement;
  private readonly status: HTMLElement;
  // The level last told for each node, to tell only what changed.
  private heard = new Map<number, number>();

  constructor(
    readonly id: string,
    readonly title: string,
    drawing: Schematic,
    readonly session: Session,
    private readonly restart: () => void,
  ) {
    this.panel = html("section", { id: `${id}-panel`, role: "tabpanel", "aria-labelledby": `${id}-tab` });
    this.controls = html("div", { class: "controls" });
    this.stepButton = html("button", { type: "button", "aria-keyshortcuts": "ArrowRight" }, tr("step"));
    this.backButton = html("button", { type: "button", "aria-keyshortcuts": "ArrowLeft" }, tr("stepBack"));
    const exit = html("button", { type: "button" }, tr("exit"));
    this.stepCount = html("span", { class: "steps" });
    this.controls.append(this.stepButton, this.backButton, exit, this.stepCount);
    this.status = html("p", { class: "status", role: "status", "aria-live": "polite" });
    this.board = html("div", { class: "board" });
    this.board.style.setProperty("--width", String(drawing.size[0]));
    this.board.style.setProperty("--height", String(drawing.size[1]));
    const { svg, indicators } = drawSchematic(drawing, title, language);
    this.indicators = indicators;
    this.board.appendChild(svg);
    const stage = html("div", { class: "stage" });
    stage.appendChild(this.board);
    this.panel.append(this.controls, this.status, stage);

    this.stepButton.addEventListener("click", () => {
      if (this.session.step()) this.update(true);
    });
    this.backButton.addEventListener("click", () => {
      if (this.session.stepBack()) this.update(true);
    });
    exit.addEventListener("click", () => {
      this.restart();
      this.update(true);
    });
    this.panel.addEventListener("keydown", (e) => {
      if (e.target instanceof HTMLSelectElement || e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === "ArrowRight") this.stepButton.click();
      else if (e.key === "ArrowLeft") this.backButton.click();
      else return;
      e.preventDefault();
    });
    this.update(false);
  }

  // Shows every node's level and the step count as the model has them now,
  // and tells what changed.
  update(tell: boolean) {
    const levels = this.session.levels();
    const changed: string[] = [];
    for (const v of this.indicators) {
      const level = v.place.node >= 0 ? Number(levels[v.place.node]) : 0;
      v.show(level);
      if (v.place.node < 0 || this.heard.get(v.place.node) === level) continue;
      if (this.heard.has(v.place.node)) changed.push(`${v.name} = ${level}`);
      this.heard.set(v.place.node, level);
    }
    const steps = this.session.steps();
    this.stepCount.textContent = `${tr("stepsCount")}: ${steps}`;
    this.stepButton.disabled = !this.session.stepEnabled();
    this.backButton.disabled = steps === 0;
    if (!tell) return;
    this.status.textContent =
      steps === 0
        ? tr("wordStart")
        : changed.length === 0
          ? fill(tr("stepUnchanged"), steps)
          : fill(tr("stepChanged"), steps, changed.join(", "));
  }
}

// Information bits a7 a6 a5 a3 as one number, a7 the highest bit.
const BITS = [
  { name: "a7", weight: 8 },
  { name: "a6", weight: 4 },
  { name: "a5", weight: 2 },
  { name: "a3", weight: 1 },
];

async function start() {
  const models = await HammingModels({ wasmBinary });
  document.documentElement.lang = language;
  document.title = tr("appTitle");
  const app = document.getElementById("app")!;

  // The encoder: its information bits stand on the schematic beside their
  // captions, where the desktop has its check boxes.
  const encoder = new models.Encoder();
  const encoderPanel = new CircuitPanel("encoder", tr("encoderTitle"), encoderDrawing, encoder, () =>
    encoder.reset(),
  );
  const rows = (encoderDrawing).informationBits ?? [];
  const [width, height] = (encoderDrawing).size;
  const encoderBoxes: HTMLInputElement[] = [];
  for (const row of rows) {
    const box = html("input", { type: "checkbox", class: "bit", "aria-label": `a${row.digit}` });
    box.style.left = `${((23 + 2) / width) * 100}%`;
    box.style.top = `${((row.top + 2) / height) * 100}%`;
    encoderBoxes.push(box);
    encoderPanel.board.appendChild(box);
  }
  const encoderInformation = () =>
    encoderBoxes.reduce((info, box, i) => info | (box.checked ? BITS.find((b) => b.name === `a${rows[i].digit}`)!.weight : 0), 0);
  for (const box of encoderBoxes) box.addEventListener("change", () => encoder.setInformation(encoderInformation()));

  // The decoder: the word sent (its information bits) and the bit the line
  // gets wrong; a new choice starts the decoder over with that word.
  const decoder = new models.Decoder();
  const sent = html("fieldset", { class: "word" });
  sent.appendChild(html("legend", {}, tr("sent")));
  const decoderBoxes = BITS.map((b) => {
    const label = html("label");
    const box = html("input", { type: "checkbox" });
    label.append(box, b.name);
    sent.appendChild(label);
    return box;
  });
  const errorLabel = html("label", { class: "error" }, `${tr("wrongBit")} `);
  const error = html("select");
  error.appendChild(html("option", { value: "0" }, tr("none")));
  for (let bit = 7; bit >= 1; --bit) error.appendChild(html("option", { value: String(bit) }, `a${bit}`));
  errorLabel.appendChild(error);
  const received = html("span", { class: "received" });
  const decoderInformation = () => BITS.reduce((info, b, i) => info | (decoderBoxes[i].checked ? b.weight : 0), 0);
  const showReceived = () => (received.textContent = `${tr("received")}: ${decoder.received()}`);
  const decoderPanel = new CircuitPanel("decoder", tr("decoderTitle"), decoderDrawing, decoder, () => {
    decoder.setWord(decoderInformation(), Number(error.value));
    showReceived();
  });
  const newWord = () => {
    decoder.setWord(decoderInformation(), Number(error.value));
    showReceived();
    decoderPanel.update(true);
  };
  for (const box of decoderBoxes) box.addEventListener("change", newWord);
  error.addEventListener("change", newWord);
  showReceived();
  const word = html("div", { class: "controls word-choice" });
  word.append(sent, errorLabel, received);
  decoderPanel.controls.after(word);

  // The choice of circuit, as tabs.
  const tabs = html("div", { role: "tablist", "aria-label": tr("appTitle") });
  const panels = [encoderPanel, decoderPanel];
  const choose = (chosen: CircuitPanel, focus: boolean) => {
    for (const p of panels) {
      const tab = document.getElementById(`${p.id}-tab`)!;
      const on = p === chosen;
      tab.setAttribute("aria-selected", String(on));
      tab.tabIndex = on ? 0 : -1;
      p.panel.hidden = !on;
      if (on && focus) tab.focus();
    }
  };
  for (const p of panels) {
    const tab = html("button", { type: "button", role: "tab", id: `${p.id}-tab`, "aria-controls": `${p.id}-panel` }, p.title);
    tab.addEventListener("click", () => choose(p, false));
    tab.addEventListener("keydown", (e) => {
      if (e.key !== "ArrowRight" && e.key !== "ArrowLeft") return;
      e.preventDefault();
      e.stopPropagation();
      choose(panels[(panels.indexOf(p) + 1) % panels.length], true);
    });
    tabs.appendChild(tab);
  }
  const header = html("header");
  header.append(html("h1", {}, tr("appTitle")), tabs);
  app.replaceChildren(header, ...panels.map((p) => p.panel));
  choose(encoderPanel, false);
  app.setAttribute("aria-busy", "false");
  performance.mark("hamming-ready");
}

start();
