// "Ход передачи": the small panel beside a circuit that tells in words where
// the word stands — the step, the symbol on the line, the words of the
// transmission bit by bit (a7 … a1 and the phasing symbol, the cell on the
// line marked, wrong bits marked) and notes under them. The facts come from
// the models (model/line_progress.h and the decoder's word on the line, bound
// in web/bindings.cpp); here they are only put into the desktop panel's words
// (encoder/encoder_panel.cpp, decoder/decoder_panel.cpp), "?" where the lab
// hides a level. One switch for both circuits, as on the desktop: the panel
// stays on from the encoder to the decoder. It never takes the focus; a
// screen reader finds it as a labelled region and reads it when asked (the
// step itself is told by the circuit's status line).

import type { Decoder, Encoder, LineSymbol } from "hamming-gen/models.js";
import { fill, html, tr } from "./texts";

// What the panel says, as the desktop's PanelText.
export interface PanelText {
  step: string;
  symbol: string;
  words: WordRow[];
  notes: string[];
}

export interface WordRow {
  caption: string;
  // a7 … a1, then the phasing symbol.
  cells: string[];
  // The cell on the line now, -1 for none.
  onTheLine: number;
  // Cells shown as wrong bits.
  wrong: number[];
}

// What the lab keeps from view on a circuit.
export interface Hidden {
  nodes: Set<number>;
  steps: boolean;
}

const MARK = "?";
const NOT_STARTED = 0;
const CODE = 1;
const PHASING = 2;
const ENDED = 3;

// The cell on the line: the code symbol's or the phasing symbol's.
const onTheLine = (on: LineSymbol) => (on.kind === CODE || on.kind === PHASING ? on.position - 1 : -1);

// The encoder's panel: the symbol being sent, the code word with the check
// bits appearing as the distributor reaches them, the check triggers. A
// check bit the lab hides shows "?" all along.
export function encoderPanelText(e: Encoder, checkTrigger: (position: number) => number, hidden: Hidden, pace: string): PanelText {
  const on = e.lineSymbol();
  const word = e.word();
  const bitAt = (position: number) => word[position - 1];
  const hiddenAt = (position: number) => {
    const trigger = checkTrigger(position);
    return trigger >= 0 && hidden.nodes.has(trigger);
  };
  const step = fill(tr("encPanelStep"), hidden.steps ? MARK : e.steps());
  let symbol = "";
  switch (on.kind) {
    case NOT_STARTED:
      symbol = tr("encPanelNotStarted");
      break;
    case CODE:
      symbol = on.pulse
        ? fill(
            tr("encPanelCode"),
            on.bit,
            hiddenAt(on.position) ? MARK : bitAt(on.position) === "1" ? tr("encPanelLong") : tr("encPanelShort"),
            hiddenAt(on.position) ? MARK : bitAt(on.position),
          )
        : fill(tr("encPanelPause"), on.bit);
      break;
    case PHASING:
      symbol = on.pulse ? tr("encPanelPhasing") : tr("encPanelPhasingPause");
      break;
    case ENDED:
      symbol = tr("encPanelEnded");
      break;
  }
  // A check bit shows once its symbol is reached: it is formed by then.
  const reached = on.kind === ENDED ? 8 : on.position;
  const cells: string[] = [];
  for (let p = 1; p <= 7; ++p) {
    const information = checkTrigger(p) < 0;
    cells.push(information || (p <= reached && !hiddenAt(p)) ? bitAt(p) : MARK);
  }
  cells.push(tr("encPanelPh"));
  const sent: WordRow = { caption: tr("encPanelSending"), cells, onTheLine: onTheLine(on), wrong: [] };
  const formed = e.checkBits();
  const formedText = (position: number, level: string) => (hiddenAt(position) ? MARK : level);
  const notes = [fill(tr("encPanelTriggers"), formedText(4, formed[0]), formedText(6, formed[1]), formedText(7, formed[2]))];
  if (pace) notes.push(pace);
  return { step, symbol, words: [sent], notes };
}

// The decoder's nodes whose hiding hides the panel's syndrome and memory.
export interface DecoderNodes {
  dd1Out: number;
  dd2Out: number;
  dd3Out: number;
  dd8Out: number;
  dd9Out: number;
  dd10Out: number;
  dd11Out: number;
}

// The decoder's panel: the symbol being received, the word sent, the error
// and the word received bit by bit, the syndrome so far and main memory;
// and, when the dialogs hold another word than the one under way, that it
// waits for "Выход". With the transmission hidden (the lab's words: the
// error is the question) only the word received stands, with no wrong bits.
export function decoderPanelText(d: Decoder, nodes: DecoderNodes, hidden: Hidden, hideTransmission: boolean, pace: string): PanelText {
  const on = d.lineSymbol();
  const sentWord = d.sentWord();
  const errorWord = d.errorWord();
  const received = d.received();
  const step = fill(tr("decPanelStep"), hidden.steps ? MARK : d.steps());
  let symbol = "";
  switch (on.kind) {
    case NOT_STARTED:
      symbol = tr("decPanelNotStarted");
      break;
    case CODE:
      symbol = on.pulse
        ? fill(tr("decPanelCode"), on.bit, received[on.position - 1] === "1" ? tr("decPanelLong") : tr("decPanelShort"), received[on.position - 1])
        : fill(tr("decPanelPause"), on.bit);
      break;
    case PHASING:
      symbol = on.pulse ? tr("decPanelPhasing") : tr("decPanelPhasingPause");
      break;
    case ENDED:
      symbol = tr("decPanelEnded");
      break;
  }
  const wrong = [...errorWord].flatMap((bit, i) => (bit === "1" ? [i] : []));
  const sent: WordRow = { caption: tr("decPanelSet"), cells: [...sentWord, tr("decPanelPh")], onTheLine: -1, wrong: [] };
  const error: WordRow = { caption: tr("decPanelError"), cells: [...errorWord, ""], onTheLine: -1, wrong };
  const got: WordRow = { caption: tr("decPanelReceiving"), cells: [...received, tr("decPanelPh")], onTheLine: onTheLine(on), wrong };
  const words = hideTransmission ? [{ ...got, wrong: [] }] : [sent, error, got];

  // What the lab hides reads "?".
  const shown = (node: number, level: number | string) => (hidden.nodes.has(node) ? MARK : String(level));
  const syndrome = d.syndrome();
  const notes = [
    fill(
      tr("decPanelSyndrome"),
      shown(nodes.dd3Out, (syndrome >> 2) & 1),
      shown(nodes.dd2Out, (syndrome >> 1) & 1),
      shown(nodes.dd1Out, syndrome & 1),
      shown(nodes.dd1Out, syndrome),
    ),
  ];
  const memory = d.mainMemory();
  notes.push(fill(tr("decPanelMemory"), shown(nodes.dd8Out, memory[0]), shown(nodes.dd9Out, memory[1]), shown(nodes.dd10Out, memory[2]), shown(nodes.dd11Out, memory[3])));
  if (d.newerWordWaits() && !hideTransmission) {
    notes.push(fill(tr("decPanelWaiting"), d.waitingWord()));
    notes.push(tr("decPanelNewWord"));
  }
  if (pace) notes.push(pace);
  return { step, symbol, words, notes };
}

// Every circuit's panel, switched on and off together.
const panels: WordPanel[] = [];
let panelsShown = false;

// The panel of one circuit and its switch "Ход передачи" (F3).
export class WordPanel {
  readonly element: HTMLElement;
  readonly button: HTMLButtonElement;
  private readonly stepLine: HTMLElement;
  private readonly symbolLine: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly noteList: HTMLElement;
  // What the panel says now; set by the circuit.
  text: () => PanelText = () => ({ step: "", symbol: "", words: [], notes: [] });

  constructor(id: string, owner: HTMLElement) {
    const title = `${id}-word-panel-title`;
    this.button = html("button", { type: "button", "aria-keyshortcuts": "F3", "aria-controls": `${id}-word-panel`, "aria-pressed": "false" }, tr("wordPanel"));
    this.element = html("section", { id: `${id}-word-panel`, class: "word-panel", role: "region", "aria-labelledby": title, hidden: "" });
    this.stepLine = html("b", { class: "panel-step" });
    this.symbolLine = html("p", { class: "panel-symbol" });
    this.table = html("table", { class: "panel-words" });
    this.noteList = html("div", { class: "panel-notes" });
    const head = html("h2", { id: title }, tr("wordPanelTitle"));
    const stepParagraph = html("p");
    stepParagraph.appendChild(this.stepLine);
    this.element.append(head, stepParagraph, this.symbolLine, this.table, this.noteList);
    this.button.addEventListener("click", () => WordPanel.show(!panelsShown));
    // F3, the desktop's key, wherever the focus is on the circuit's tab, as
    // long as no dialog is open.
    document.addEventListener("keydown", (e) => {
      if (e.key !== "F3" || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey || e.defaultPrevented || owner.hidden) return;
      if (document.querySelector("dialog[open]")) return;
      e.preventDefault();
      WordPanel.show(!panelsShown);
    });
    panels.push(this);
  }

  // Both circuits' panels on or off.
  static show(on: boolean) {
    panelsShown = on;
    for (const p of panels) {
      p.button.setAttribute("aria-pressed", String(on));
      p.element.hidden = !on;
      if (on) p.refresh();
    }
  }

  // Says what the circuit stands at now; nothing while the panel is off.
  refresh() {
    if (!panelsShown) return;
    const t = this.text();
    this.stepLine.textContent = t.step;
    this.symbolLine.textContent = t.symbol;
    const heads = html("tr");
    heads.appendChild(html("td"));
    for (const h of ["a7", "a6", "a5", "a4", "a3", "a2", "a1", tr("wordPanelPh")]) heads.appendChild(html("th", { scope: "col" }, h));
    const rows = t.words.map((w) => {
      const row = html("tr");
      row.appendChild(html("th", { scope: "row" }, w.caption));
      w.cells.forEach((cell, i) => {
        const td = html("td", {}, cell);
        if (i === w.onTheLine) {
          td.className = "on-line";
          td.setAttribute("aria-current", "true");
        }
        if (w.wrong.includes(i)) {
          td.classList.add("wrong");
          td.setAttribute("aria-description", tr("decPanelError"));
        }
        row.appendChild(td);
      });
      return row;
    });
    const thead = html("thead");
    thead.appendChild(heads);
    const tbody = html("tbody");
    tbody.append(...rows);
    this.table.replaceChildren(thead, tbody);
    this.noteList.replaceChildren(...t.notes.map((n) => html("p", {}, n)));
  }

}
