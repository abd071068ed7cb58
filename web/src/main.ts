// The page: the encoder and the decoder of the Hamming (7,4) link, each drawn
// from the desktop program's schematic declaration and stepped by the
// desktop's own circuit models compiled to WebAssembly, with their timing
// diagrams, the decoder's word dialogs and the help screens' descriptions. The page only lays out, draws and
// tells; every level and every rule comes from the models.

import encoderJson from "hamming-gen/encoder.json";
import decoderJson from "hamming-gen/decoder.json";
import HammingModels, { type Session } from "hamming-gen/models.js";
// The WebAssembly itself, in the bundle: handed to the module, which then
// fetches nothing.
import wasmBinary from "hamming-gen/models.wasm";
import { drawSchematic, IndicatorView, Schematic } from "./schematic";
import { Diagram, PAPER_COLOURS, screenColours } from "./diagram";
import { fill, html, language, tr } from "./texts";
import { WordDialogs } from "./word_dialogs";
import helpJson from "hamming-gen/help.json";
import { helpArticle } from "./help";
import { aboutPanel } from "./about";
import { showMessage } from "./message";
import HammingLab from "hamming-gen/lab.js";
import labWasm from "hamming-gen/lab.wasm";
import { LabPanel } from "./lab";
import { PacedPlay } from "./paced_play";
import { decoderPanelText, encoderPanelText, WordPanel, type Hidden } from "./word_panel";

// The schematics as the native export wrote them, checked against the types
// the drawing reads.
const encoderDrawing: Schematic = encoderJson;
const decoderDrawing: Schematic = decoderJson;


// Where the diagram screens' clients end: the desktop's sizes.
const DIAGRAM_SIZE = { encoder: [576, 254], decoder: [575, 343] } as const;

// One circuit's panel: the controls, the status line that a screen reader
// hears, and the schematic with its indicators; or, opened in its place as
// the desktop's diagram screen takes the circuit screen's, the timing
// diagram.
class CircuitPanel {
  readonly panel: HTMLElement;
  readonly controls: HTMLElement;
  readonly board: HTMLElement;
  readonly status: HTMLElement;
  private readonly circuitView: HTMLElement;
  private readonly diagramView: HTMLElement;
  private readonly helpView: HTMLElement;
  private readonly helpButton: HTMLButtonElement;
  private readonly helpTabs: HTMLButtonElement[] = [];
  private readonly indicators: IndicatorView[];
  private readonly stepButton: HTMLButtonElement;
  private readonly backButton: HTMLButtonElement;
  private readonly diagramButton: HTMLButtonElement;
  private readonly stepCount: HTMLSpanElement;
  private readonly diagram: Diagram;
  // What the captions written in the page's language stand for, when any is.
  private readonly legend: string;
  private readonly diagramFigure: HTMLElement;
  private readonly reading: HTMLElement;
  // The whole diagram as a table, a row a signal and a column a step, for a
  // screen reader's table commands; the drawing is not read.
  private readonly diagramTable: HTMLTableElement;
  // The column the diagram reads from the keys (0: none yet).
  private readColumn = 0;
  // The level last told for each node, to tell only what changed.
  private heard = new Map<number, number>();
  // The lab's: nodes shown "?" until their answer is in, the step count
  // hidden, and a prediction asked over some nodes (null: not yet set).
  private hiddenNodes = new Set<number>();
  private stepsHidden = false;
  private prediction: { nodes: number[]; values: (number | null)[]; done: (values: number[]) => string } | null = null;
  private readonly predictionMarks: SVGElement[] = [];
  // After the prediction's step, until the next: each predicted node framed
  // green where the prediction was right, purple where it was wrong.
  private readonly verdictMarks: SVGElement[] = [];
  // This circuit's diagram of a word that a session of its own ran, drawn
  // as the screen draws it but in the paper's colours: the lab's report.
  paperDiagram(run: Session) {
    const d = new Diagram(this.diagram.captions, this.diagram.size, PAPER_COLOURS, { step: tr("readingStep"), total: tr("total") }, this.legend);
    d.show(run.traces().split(","), run.steps());
    return d.svg;
  }
  // Told after every change of the circuit (a step, a new word).
  onChange: () => void = () => undefined;
  // "Ход передачи" beside the schematic (F3).
  readonly wordPanel: WordPanel;

  constructor(
    readonly id: "encoder" | "decoder",
    readonly title: string,
    drawing: Schematic,
    readonly session: Session,
    captions: string[],
    diagramTitle: string,
    private readonly restart: () => void,
  ) {
    this.panel = html("section", { id: `${id}-panel`, role: "tabpanel", "aria-labelledby": `${id}-tab` });
    this.circuitView = html("div", { class: "view" });
    this.controls = html("div", { class: "controls" });
    this.stepButton = html("button", { type: "button", "aria-keyshortcuts": "Enter ArrowRight" }, tr("step"));
    this.backButton = html("button", { type: "button", "aria-keyshortcuts": "Backspace ArrowLeft Control+Z" }, tr("stepBack"));
    const playButton = html("button", { type: "button", "aria-keyshortcuts": "Shift+F5" }, tr("play"));
    const exit = html("button", { type: "button" }, tr("exit"));
    const automatic = html("button", { type: "button", "aria-keyshortcuts": "F5" }, tr("automatic"));
    this.diagramButton = html("button", { type: "button", "aria-keyshortcuts": "F2" }, tr("diagram"));
    this.helpButton = html("button", { type: "button", "aria-keyshortcuts": "F1" }, tr("help"));
    this.stepCount = html("span", { class: "steps" });
    this.wordPanel = new WordPanel(id, this.panel);
    this.controls.append(this.stepButton, this.backButton, automatic, playButton, exit, this.diagramButton, this.helpButton, this.wordPanel.button, this.stepCount);
    this.status = html("p", { class: "status", role: "status", "aria-live": "polite" });
    this.board = html("div", { class: "board" });
    this.board.style.setProperty("--width", String(drawing.size[0]));
    this.board.style.setProperty("--height", String(drawing.size[1]));
    const { svg, indicators } = drawSchematic(drawing, title, language);
    this.indicators = indicators;
    this.board.appendChild(svg);
    const stage = html("div", { class: "stage" });
    stage.appendChild(this.board);
    // The word panel beside the schematic.
    const circuitRow = html("div", { class: "circuit-row" });
    circuitRow.append(stage, this.wordPanel.element);
    this.circuitView.append(this.controls, this.status, circuitRow);

    // The diagram, hidden until asked for.
    const size = DIAGRAM_SIZE[id];
    // The line signal's caption is a Russian abbreviation: written in the
    // page's language, with a legend where that is not Russian.
    const shown = captions.map((caption) => (caption === "ЛС" ? tr("lineSignal") : caption));
    this.legend = shown.some((caption, i) => caption !== captions[i]) ? tr("lineSignalLegend") : "";
    const legend = this.legend ? ` ${this.legend}.` : "";
    this.diagram = new Diagram(shown, [size[0], size[1]], screenColours(drawing.face), { step: tr("readingStep"), total: tr("total") });
    this.diagramView = html("div", { class: "view diagram-view", hidden: "" });
    const diagramControls = html("div", { class: "controls" });
    const heading = html("h2", { id: `${id}-diagram-title` }, diagramTitle);
    const remove = html("button", { type: "button", "aria-keyshortcuts": "Escape" }, tr("removeDiagram"));
    diagramControls.append(heading, remove);
    const description = html("p", { id: `${id}-diagram-description`, class: "status" }, tr("diagramDescription") + (legend ? `.${legend}` : ""));
    this.diagramFigure = html("div", {
      class: "board diagram",
      tabindex: "0",
      role: "group",
      "aria-labelledby": `${id}-diagram-title`,
      "aria-describedby": `${id}-diagram-description`,
      "aria-keyshortcuts": "ArrowLeft ArrowRight Home End",
    });
    this.diagramFigure.style.setProperty("--width", String(size[0]));
    this.diagramFigure.style.setProperty("--height", String(size[1]));
    this.reading = html("div", { class: "reading", role: "status", "aria-live": "polite" });
    this.reading.hidden = true;
    this.diagramFigure.append(this.diagram.svg, this.reading);
    this.diagramTable = html("table", { class: "sr-only", id: `${id}-diagram-table` });
    this.diagramTitle = diagramTitle;
    const diagramStage = html("div", { class: "stage" });
    diagramStage.appendChild(this.diagramFigure);
    this.diagramView.append(diagramControls, description, diagramStage, this.diagramTable);

    // The help: both circuits' descriptions, this circuit's first, as tabs.
    this.helpView = html("div", { class: "view help-view", hidden: "" });
    const helpControls = html("div", { class: "controls" });
    const helpTabList = html("div", { role: "tablist", "aria-label": tr("help") });
    const removeHelp = html("button", { type: "button", "aria-keyshortcuts": "Escape" }, tr("removeHelp"));
    helpControls.append(helpTabList, removeHelp);
    this.helpView.appendChild(helpControls);
    // The two descriptions, and the about page as the desktop's third tab.
    const sections = ["encoder", "decoder", "about"] as const;
    this.helpArticles = sections.map((section, index) => {
      const tabId = `${id}-help-${section}-tab`;
      const tab = html(
        "button",
        { type: "button", role: "tab", id: tabId, "aria-controls": `${id}-help-${section}` },
        tr(section === "encoder" ? "helpEncoder" : section === "decoder" ? "helpDecoder" : "helpAbout").trim(),
      );
      helpTabList.appendChild(tab);
      this.helpTabs.push(tab);
      const article =
        section === "about"
          ? aboutPanel(id, `${id}-help-${section}`, tabId)
          : helpArticle(helpJson[section][language], `${id}-help-${section}`, tabId);
      this.helpView.appendChild(article);
      tab.addEventListener("click", () => this.chooseHelp(index));
      // The arrows go round the tabs, Home and End to the first and last.
      tab.addEventListener("keydown", (e) => {
        const keys: Record<string, number> = { ArrowRight: index + 1, ArrowLeft: index - 1 + sections.length, Home: 0, End: sections.length - 1 };
        const to = keys[e.key];
        if (to === undefined) return;
        e.preventDefault();
        e.stopPropagation();
        this.chooseHelp(to % sections.length, true);
      });
      return article;
    });
    removeHelp.addEventListener("click", () => this.closeHelp());
    this.helpButton.addEventListener("click", () => this.openHelp());
    this.panel.append(this.circuitView, this.diagramView, this.helpView);

    playButton.addEventListener("click", () => this.startPlay());
    this.play.onChange = () => this.wordPanel.refresh();
    this.stepButton.addEventListener("click", () => {
      let done: ((values: number[]) => string) | undefined;
      let values: number[] = [];
      let nodes: number[] = [];
      if (this.prediction) {
        if (this.prediction.values.includes(null)) {
          showMessage(tr("predictFirst"));
          return;
        }
        values = this.prediction.values as number[];
        nodes = this.prediction.nodes;
        done = this.prediction.done;
        this.dropPrediction();
      }
      if (this.session.step()) {
        // The answer first, then the step told with the lab's verdict, and
        // the verdicts on the nodes: as the desktop's screen.
        const verdict = done?.(values);
        this.update(true);
        if (verdict) this.status.textContent += ` ${verdict}`;
        this.showVerdicts(nodes, values);
      }
    });
    this.backButton.addEventListener("click", () => {
      if (this.session.stepBack()) this.update(true);
    });
    exit.addEventListener("click", () => {
      this.restart();
      this.update(true);
    });
    // "Автоматический": refused, with the desktop's message, once "Шаг" has
    // been used in the word.
    automatic.addEventListener("click", () => {
      if (this.session.automaticRun()) this.update(true, true);
      else showMessage(tr("modeRefusal"));
    });
    this.diagramButton.addEventListener("click", () => this.openDiagram());
    remove.addEventListener("click", () => this.closeDiagram());
    // The keys are the window's, as on the desktop: they work wherever the
    // focus is (a disabled step button at the word's end drops it), on the
    // panel on view, while no dialog is open.
    document.addEventListener("keydown", (e) => {
      const undo = e.ctrlKey && !e.altKey && !e.metaKey && !e.shiftKey && e.key.toLowerCase() === "z";
      if (e.altKey || (e.ctrlKey && !undo) || e.metaKey || e.defaultPrevented || this.panel.hidden) return;
      if (document.querySelector("dialog[open]")) return;
      if (!this.helpView.hidden) {
        if (e.key === "Escape" || e.key === "F1") this.closeHelp();
        else return;
      } else if (!this.diagramView.hidden) {
        if (e.key === "Escape" || e.key === "F2") this.closeDiagram();
        else if (e.target === this.diagramFigure && ["ArrowRight", "ArrowLeft", "Home", "End"].includes(e.key)) this.readByKey(e.key);
        else return;
      } else if (e.target instanceof HTMLSelectElement) {
        return;
      } else if (e.key === "ArrowRight") this.stepButton.click();
      // Enter steps, except on a control it works itself.
      else if (e.key === "Enter" && !(e.target instanceof Element && e.target.closest("button, a, input, textarea, [role=tab]")))
        this.stepButton.click();
      else if (e.key === "ArrowLeft" || e.key === "Backspace" || undo) this.backButton.click();
      else if (e.key === "F2") this.openDiagram();
      else if (e.key === "F5" && e.shiftKey) this.startPlay();
      else if (e.key === "F5") automatic.click();
      else if (e.key === "F1") this.openHelp();
      else return;
      e.preventDefault();
    });
    // The pointer over a column reads it, as the desktop's tooltip does.
    this.diagramFigure.addEventListener("pointermove", (e) => {
      const box = this.diagram.svg.getBoundingClientRect();
      const x = ((e.clientX - box.left) / box.width) * size[0];
      const y = ((e.clientY - box.top) / box.height) * size[1];
      const column = this.diagram.columnAt(x, y);
      this.read(column, column ? { x: e.clientX - box.left, y: e.clientY - box.top } : undefined);
    });
    this.diagramFigure.addEventListener("pointerleave", () => this.read(0));
    this.update(false);
  }

  private helpArticles: HTMLElement[] = [];

  // Shift+F5: the rest of the word, a step at a time, by the timer pressing
  // "Шаг". A prediction asked on the way stops it: the student predicts,
  // then steps.
  readonly play = new PacedPlay(() => {
    if (this.prediction) return false;
    this.stepButton.click();
    return !this.stepButton.disabled && !this.prediction;
  });

  private startPlay() {
    if (!this.stepButton.disabled && !this.prediction) this.play.start();
  }

  // What the word panel says of the play, while it plays.
  paceNote() {
    return this.play.playing() ? fill(tr("paceNote"), this.play.interval()) : "";
  }

  // The name of a node as its indicator reads it.
  nodeName(node: number) {
    return this.indicators.find((v) => v.place.node === node)?.name ?? String(node);
  }

  // What the lab keeps from view until it has its answer.
  hide(nodes: Set<number>, steps: boolean) {
    const same = nodes.size === this.hiddenNodes.size && [...nodes].every((n) => this.hiddenNodes.has(n)) && steps === this.stepsHidden;
    if (same) return;
    this.hiddenNodes = nodes;
    this.stepsHidden = steps;
    // The diagram would show what is hidden: it waits for the answer.
    if (this.hiding() && !this.diagramView.hidden) this.closeDiagram();
    this.update(false);
  }

  // What the lab keeps from view now.
  get hidden(): Hidden {
    return { nodes: this.hiddenNodes, steps: this.stepsHidden };
  }

  private hiding() {
    return this.hiddenNodes.size > 0 || this.stepsHidden;
  }

  get predicting() {
    return this.prediction !== null;
  }

  // A prediction of the levels the nodes take on the next step: each shows
  // "?" and takes a level from a click (or Space, 0, 1) until "Шаг".
  askPrediction(nodes: number[], done: (values: number[]) => string) {
    this.dropPrediction();
    this.prediction = { nodes, values: nodes.map(() => null), done };
    for (const [i, node] of nodes.entries()) {
      const view = this.indicators.find((v) => v.place.node === node);
      if (!view) continue;
      const set = (v: number) => {
        this.prediction!.values[i] = v;
        this.update(false);
      };
      // A pointer target over the indicator, focusable.
      const [x, y] = view.place.at;
      const target = document.createElementNS("http://www.w3.org/2000/svg", "rect");
      for (const [k, v] of Object.entries({ x: x - 2, y: y - 2, width: 9, height: 15, fill: "transparent", stroke: "#f00", tabindex: "0", role: "button", class: "prediction", "data-node": node }))
        target.setAttribute(k, String(v));
      target.setAttribute("aria-label", fill(tr("predictionOf"), view.name));
      target.addEventListener("click", () => {
        const v = this.prediction?.values[i];
        set(v === null || v === undefined ? 0 : 1 - v);
      });
      target.addEventListener("keydown", (e) => {
        const v = this.prediction?.values[i];
        if (e.key === "0" || e.key === "1") set(Number(e.key));
        else if (e.key === " ") set(v === null || v === undefined ? 0 : 1 - v);
        else return;
        e.preventDefault();
        e.stopPropagation();
      });
      view.group.after(target);
      this.predictionMarks.push(target);
    }
    this.update(false);
  }

  private showVerdicts(nodes: number[], values: number[]) {
    const levels = this.session.levels();
    for (const [i, node] of nodes.entries()) {
      const view = this.indicators.find((v) => v.place.node === node);
      if (!view) continue;
      const right = Number(levels[node]) === values[i];
      const [x, y] = view.place.at;
      const frame = document.createElementNS("http://www.w3.org/2000/svg", "rect");
      for (const [k, v] of Object.entries({ x: x - 2, y: y - 2, width: 9, height: 15, fill: "none", stroke: right ? "#008000" : "#800080", "stroke-width": 2, class: "verdict", "data-node": node, "data-right": String(right), "aria-hidden": "true" }))
        frame.setAttribute(k, String(v));
      view.group.after(frame);
      this.verdictMarks.push(frame);
    }
  }

  dropPrediction() {
    this.prediction = null;
    for (const m of this.predictionMarks.splice(0)) m.remove();
    this.update(false);
  }

  // The help in the circuit's place, on this circuit's description.
  openHelp() {
    this.circuitView.hidden = true;
    this.helpView.hidden = false;
    this.chooseHelp(this.id === "encoder" ? 0 : 1, true);
  }

  closeHelp() {
    this.helpView.hidden = true;
    this.circuitView.hidden = false;
    this.helpButton.focus();
  }

  // The help's tab `index`: the encoder's description, the decoder's, the
  // about page.
  private chooseHelp(index: number, focus = false) {
    this.helpTabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      this.helpArticles[i].hidden = i !== index;
    });
    if (focus) this.helpTabs[index].focus();
  }

  // The diagram in the circuit's place, drawn from the traces as they stand;
  // the traces do not change while it is open.
  openDiagram() {
    if (this.hiding()) return;
    const rows = this.session.traces().split(",");
    this.diagram.show(rows, this.session.steps());
    this.fillDiagramTable();
    this.readColumn = 0;
    this.read(0);
    this.circuitView.hidden = true;
    this.diagramView.hidden = false;
    this.diagramFigure.focus();
  }

  private readonly diagramTitle: string;

  private fillDiagramTable() {
    const columns = Array.from({ length: this.diagram.shownSteps }, (_, i) => this.diagram.reading(i + 1));
    const head = html("tr");
    head.append(html("td"), ...columns.map((c) => html("th", { scope: "col" }, c.step)));
    const body = html("tbody");
    this.diagram.reading(1).rows.forEach((row, r) => {
      const tr_ = html("tr");
      tr_.append(html("th", { scope: "row" }, row.caption), ...columns.map((c) => html("td", {}, String(c.rows[r].level))));
      body.appendChild(tr_);
    });
    const thead = html("thead");
    thead.appendChild(head);
    this.diagramTable.replaceChildren(html("caption", {}, this.diagramTitle), thead, body);
  }

  closeDiagram() {
    this.diagramView.hidden = true;
    this.circuitView.hidden = false;
    this.diagramButton.focus();
  }

  private readByKey(key: string) {
    const last = this.diagram.shownSteps;
    if (last === 0) return;
    const n =
      key === "Home" ? 1 : key === "End" ? last : key === "ArrowRight" ? Math.min(last, this.readColumn + 1) : Math.max(1, this.readColumn - 1);
    this.readColumn = n;
    this.read(n, null);
  }

  // Shows the reading of column n beside the pointer (or, from the keys,
  // above the column), the column framed; 0 hides it.
  private read(column: number, at?: { x: number; y: number } | null) {
    this.diagram.mark(column);
    if (column === 0) {
      this.reading.hidden = true;
      return;
    }
    const { step, rows } = this.diagram.reading(column);
    const title = html("b", {}, step);
    const table = html("table");
    for (const r of rows) {
      const tr_ = html("tr");
      tr_.append(html("td", {}, r.caption), html("td", { class: r.level === 1 ? "one" : "zero" }, String(r.level)));
      table.appendChild(tr_);
    }
    this.reading.replaceChildren(title, table);
    this.reading.setAttribute("aria-label", `${step}: ${rows.map((r) => `${r.caption} = ${r.level}`).join(", ")}`);
    this.reading.hidden = false;
    const figure = this.diagramFigure.getBoundingClientRect();
    const svg = this.diagram.svg.getBoundingClientRect();
    const x = at ? at.x : ((16 + 7 * (column - 1)) / this.diagram.size[0]) * svg.width;
    // Beside the pointer, kept inside the drawing.
    const left = Math.min(x + 14, figure.width - this.reading.offsetWidth - 2);
    this.reading.style.left = `${Math.max(2, left > x ? left : x - this.reading.offsetWidth - 14)}px`;
    this.reading.style.top = `${Math.max(2, Math.min((at ? at.y : 10) + 14, figure.height - this.reading.offsetHeight - 2))}px`;
  }

  // Shows every node's level and the step count as the model has them now,
  // and tells what changed.
  // A run tells where it ended, in one sentence: the step and the nodes at 1.
  update(tell: boolean, run = false) {
    const levels = this.session.levels();
    const changed: string[] = [];
    const ones: string[] = [];
    for (const v of this.indicators) {
      const level = v.place.node >= 0 ? Number(levels[v.place.node]) : 0;
      const asked = this.prediction ? this.prediction.nodes.indexOf(v.place.node) : -1;
      if (asked >= 0) {
        const value = this.prediction!.values[asked];
        const text = value === null ? "?" : String(value);
        v.ask(text, `${fill(tr("predictionOf"), v.name)} = ${text}`);
        continue;
      }
      if (this.hiddenNodes.has(v.place.node)) {
        v.ask("?", `${v.name} = ?`);
        continue;
      }
      v.show(level);
      if (level === 1 && v.place.node >= 0 && !ones.includes(v.name)) ones.push(v.name);
      if (v.place.node < 0 || this.heard.get(v.place.node) === level) continue;
      if (this.heard.has(v.place.node)) changed.push(`${v.name} = ${level}`);
      this.heard.set(v.place.node, level);
    }
    const steps = this.session.steps();
    const shownSteps = this.stepsHidden ? "?" : steps;
    this.stepCount.textContent = `${tr("stepsCount")}: ${shownSteps}`;
    this.stepButton.disabled = !this.session.stepEnabled();
    this.backButton.disabled = steps === 0;
    this.diagramButton.disabled = this.hiding();
    this.wordPanel.refresh();
    if (!tell) return;
    for (const m of this.verdictMarks.splice(0)) m.remove();
    this.onChange();
    this.status.textContent =
      steps === 0
        ? tr("wordStart")
        : run
          ? ones.length === 0
            ? fill(tr("runEndedAllZero"), shownSteps)
            : fill(tr("runEnded"), shownSteps, ones.join(", "))
        : changed.length === 0
          ? fill(tr("stepUnchanged"), shownSteps)
          : fill(tr("stepChanged"), shownSteps, changed.join(", "));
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
  document.documentElement.lang = language;
  document.title = tr("appTitle");
  const app = document.getElementById("app")!;
  // The title as boot.js painted it, before this script was fetched.
  let header = app.querySelector("header");
  if (!header) {
    header = html("header");
    header.append(html("h1", {}, tr("appTitle")));
  }
  const [models, lab] = await Promise.all([HammingModels({ wasmBinary }), HammingLab({ wasmBinary: labWasm })]);

  // The encoder: its information bits stand on the schematic beside their
  // captions, where the desktop has its check boxes.
  const encoder = new models.Encoder();
  const encoderPanel = new CircuitPanel(
    "encoder",
    tr("encoderTitle"),
    encoderDrawing,
    encoder,
    models.Encoder.traceCaptions().split(","),
    tr("encoderDiagram"),
    () => encoder.reset(),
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
  encoderPanel.wordPanel.text = () => encoderPanelText(encoder, (position) => models.Encoder.checkTrigger(position), encoderPanel.hidden, encoderPanel.paceNote());
  for (const box of encoderBoxes) box.addEventListener("change", () => encoderPanel.wordPanel.refresh());

  // The decoder: the word it receives is set in the word dialogs, as on the
  // desktop. "Выход" starts over with both dialogs cleared and opens the
  // code word dialog, as leaving the decoder and choosing it again does.
  const decoder = new models.Decoder();
  let dialogs: WordDialogs | undefined;
  const decoderPanel = new CircuitPanel(
    "decoder",
    tr("decoderTitle"),
    decoderDrawing,
    decoder,
    models.Decoder.traceCaptions().split(","),
    tr("decoderDiagram"),
    () => {
      decoder.exit();
      dialogs?.showWord();
      dialogs?.openCodeWord();
    },
  );
  dialogs = new WordDialogs(decoder, decoderPanel.controls, (started) => decoderPanel.update(started));
  // The decoder's panel: the lab's words leave the word sent and its error
  // out (the error is the question) while the lab hides anything of the
  // decoder, as the desktop does while its lab has set the decoder up.
  const decoderNode = (name: string) => models.Decoder.nodeNames().split(",").indexOf(name);
  const decoderNodes = {
    dd1Out: decoderNode("dd1Out"),
    dd2Out: decoderNode("dd2Out"),
    dd3Out: decoderNode("dd3Out"),
    dd8Out: decoderNode("dd8Out"),
    dd9Out: decoderNode("dd9Out"),
    dd10Out: decoderNode("dd10Out"),
    dd11Out: decoderNode("dd11Out"),
  };
  decoderPanel.wordPanel.text = () => {
    const hidden = decoderPanel.hidden;
    return decoderPanelText(decoder, decoderNodes, hidden, hidden.nodes.size > 0 || hidden.steps, decoderPanel.paceNote());
  };
  // Every click or key in the dialogs may change the word they hold: told
  // at once, as the desktop's panel follows its word setup.
  for (const dialog of [dialogs.codeWord, dialogs.errorVector])
    for (const event of ["click", "keydown"]) dialog.addEventListener(event, () => decoderPanel.wordPanel.refresh());
  app.append(dialogs.codeWord, dialogs.errorVector);

  // The lab, over both circuits: it sets them to the variant's words, hides
  // on them what it has not had the answer to yet, and asks the encoder's
  // predictions on its schematic.
  const setEncoderBoxes = (info: number) =>
    encoderBoxes.forEach((box, i) => (box.checked = (info & BITS.find((b) => b.name === `a${rows[i].digit}`)!.weight) !== 0));
  const labPanel = new LabPanel(new lab.LabSession(), {
    encoderInfo: () => encoder.information(),
    encoderSteps: () => encoder.steps(),
    setUpEncoder: (info) => {
      setEncoderBoxes(info);
      encoder.setInformation(info);
      encoder.reset();
      encoderPanel.update(true);
    },
    decoderReceived: () => decoder.received(),
    decoderSteps: () => decoder.steps(),
    setUpDecoder: (info, first, second) => {
      decoder.holdWord(info, first, second);
      dialogs?.showWord();
      decoderPanel.update(true);
    },
    hide: (encoderNodes, decoderNodes, steps) => {
      encoderPanel.hide(encoderNodes, false);
      decoderPanel.hide(decoderNodes, steps);
    },
    predicting: () => encoderPanel.predicting,
    askPrediction: (nodes, done) => encoderPanel.askPrediction(nodes, done),
    dropPrediction: () => encoderPanel.dropPrediction(),
    encoderNodeName: (node) => encoderPanel.nodeName(node),
    paperDiagram: (circuit, info, errorBit) => {
      // The word from its start to its end in a session of its own, as the
      // lab hands it out; the circuits on the page stay as they are.
      let run: Session;
      if (circuit === "encoder") {
        const e = new models.Encoder();
        e.setInformation(info);
        e.reset();
        run = e;
      } else {
        const d = new models.Decoder();
        d.holdWord(info, errorBit, 0);
        run = d;
      }
      run.automaticRun();
      const drawn = { svg: (circuit === "encoder" ? encoderPanel : decoderPanel).paperDiagram(run), steps: run.steps() };
      run.delete();
      return drawn;
    },
    show: (circuit) => choose(circuit === "encoder" ? encoderPanel : decoderPanel, false),
  });
  encoderPanel.onChange = decoderPanel.onChange = () => labPanel.circuitChanged();
  for (const box of encoderBoxes) box.addEventListener("change", () => labPanel.circuitChanged());

  // The choice of circuit, or the lab, as tabs.
  const tabs = html("div", { role: "tablist", "aria-label": tr("appTitle") });
  const labTab = { id: "lab", title: tr("lab"), panel: labPanel.panel };
  const panels: { id: string; title: string; panel: HTMLElement }[] = [encoderPanel, decoderPanel, labTab];
  const choose = (chosen: { id: string; panel: HTMLElement }, focus: boolean) => {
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
  header.append(tabs);
  app.prepend(header, ...panels.map((p) => p.panel));
  app.append(labPanel.report);
  // A work under way comes back where it was left: on the lab.
  choose(labPanel.resumed ? labTab : encoderPanel, false);
  app.setAttribute("aria-busy", "false");
  performance.mark("hamming-ready");
}

start();

// Opened from a web server, the page keeps its own files for offline use
// (service-worker.js); from a plain folder there is nothing to keep.
if ("serviceWorker" in navigator && location.protocol !== "file:")
  navigator.serviceWorker.register("service-worker.js").catch(() => undefined);
