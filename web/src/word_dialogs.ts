// The decoder's word dialogs, laid out as the desktop's: "Задание кодового
// слова" with the seven bits a7 ... a1 (the information bits a7, a6, a5, a3
// set by a click, the check bits a4, a2, a1 following from them) and
// "Задание вектора ошибки" with the error bits e7 ... e1, at most one of
// which "Принять" lets through. Every click and every acceptance goes to the
// decoder's word setup in the WebAssembly; the dialogs only show what it
// holds.
//
// From the keyboard, as on the desktop: each opening puts the focus on the
// first bit; Tab goes over the bits that can be set and the buttons; Space
// sets the bit with the focus; Enter presses the button with the focus, does
// nothing on a bit, and presses "Принять" anywhere else. Escape is the close
// box: the code word dialog closes, the error vector dialog goes back to the
// code word dialog.

import type { Decoder } from "hamming-gen/models.js";
import { html, tr } from "./texts";
import { showMessage } from "./message";

// One column of a dialog, left to right by position 1 ... 7.
interface Column {
  left: number;
  width: number;
  name: string;
  // The header's and the value box's colours.
  header: "silver" | "grey";
  value: "face" | "silver" | "grey";
  clickable: boolean;
  hint?: string;
}

const CODE_COLUMNS: Column[] = [
  { left: 40, width: 41, name: "a7", header: "silver", value: "face", clickable: true },
  { left: 72, width: 41, name: "a6", header: "silver", value: "face", clickable: true },
  { left: 104, width: 41, name: "a5", header: "silver", value: "face", clickable: true },
  { left: 136, width: 41, name: "a4", header: "grey", value: "grey", clickable: false },
  { left: 168, width: 41, name: "a3", header: "silver", value: "face", clickable: true },
  { left: 200, width: 41, name: "a2", header: "grey", value: "grey", clickable: false },
  { left: 232, width: 33, name: "a1", header: "grey", value: "grey", clickable: false },
];

const ERROR_COLUMNS: Column[] = [
  { left: 24, width: 41, name: "e7", header: "grey", value: "face", clickable: true },
  { left: 56, width: 41, name: "e6", header: "grey", value: "face", clickable: true },
  { left: 88, width: 41, name: "e5", header: "grey", value: "face", clickable: true },
  { left: 120, width: 41, name: "e4", header: "grey", value: "silver", clickable: true },
  { left: 152, width: 41, name: "e3", header: "grey", value: "face", clickable: true },
  { left: 184, width: 41, name: "e2", header: "grey", value: "silver", clickable: true },
  { left: 216, width: 33, name: "e1", header: "grey", value: "silver", clickable: true },
];

// Places an element in the dialog's client, in the desktop's pixels.
function place(e: HTMLElement, left: number, top: number, width: number, height: number) {
  e.style.left = `calc(var(--u) * ${left})`;
  e.style.top = `calc(var(--u) * ${top})`;
  e.style.width = `calc(var(--u) * ${width})`;
  e.style.height = `calc(var(--u) * ${height})`;
}

// One dialog: its caption, the two rows of boxes and its buttons.
class WordDialog {
  readonly dialog: HTMLDialogElement;
  private readonly values: HTMLElement[] = [];
  readonly buttons: HTMLButtonElement[] = [];

  constructor(
    id: string,
    title: string,
    client: [number, number],
    valueTop: number,
    private readonly columns: Column[],
    onClick: (position: number) => void,
    buttons: { text: string; left: number; width: number; top: number; press: () => void }[],
    onClose: () => void,
  ) {
    this.dialog = html("dialog", { id, class: "word-dialog", "aria-labelledby": `${id}-title` });
    const caption = html("h2", { id: `${id}-title` }, title);
    const area = html("div", { class: "client" });
    area.style.width = `calc(var(--u) * ${client[0]})`;
    area.style.height = `calc(var(--u) * ${client[1]})`;
    columns.forEach((c, i) => {
      const position = i + 1;
      const header = html("div", { class: `box header ${c.header}`, "aria-hidden": "true" }, c.name);
      if (c.hint) header.title = c.hint;
      place(header, c.left, 8, c.width, 33);
      // The name stands further in on the first column.
      header.style.paddingLeft = `calc(var(--u) * ${i === 0 ? 11 : 8})`;
      const value = c.clickable
        ? html("button", { type: "button", role: "checkbox", class: `box value ${c.value}`, "aria-label": c.name })
        : html("div", { role: "checkbox", class: `box value ${c.value}`, "aria-disabled": "true", "aria-label": c.name });
      if (c.hint) value.title = c.hint;
      place(value, c.left, valueTop, c.width, 33);
      if (c.clickable) value.addEventListener("click", () => onClick(position));
      this.values.push(value);
      area.append(header, value);
    });
    for (const b of buttons) {
      const button = html("button", { type: "button", class: "dialog-button" }, b.text);
      place(button, b.left, b.top, b.width, 25);
      button.addEventListener("click", b.press);
      this.buttons.push(button);
      area.appendChild(button);
    }
    this.dialog.append(caption, area);
    // Escape is the close box.
    this.dialog.addEventListener("cancel", (e) => {
      e.preventDefault();
      onClose();
    });
    this.dialog.addEventListener("keydown", (e) => {
      if (e.key !== "Enter" || e.altKey || e.ctrlKey || e.metaKey) return;
      const target = e.target as HTMLElement;
      if (this.values.includes(target)) e.preventDefault();
      else if (!this.buttons.includes(target as HTMLButtonElement)) {
        e.preventDefault();
        this.buttons[0].click();
      }
    });
  }

  // The digits of a word, a7 ... a1 (or e7 ... e1).
  show(digits: string) {
    this.values.forEach((v, i) => {
      v.textContent = digits[i];
      v.setAttribute("aria-checked", String(digits[i] === "1"));
    });
  }

  open() {
    if (!this.dialog.open) this.dialog.showModal();
    const first = this.values.find((_, i) => this.columns[i].clickable);
    first?.focus();
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }
}

// Both dialogs, and the row under the decoder's controls: the buttons that
// open them, the word on the line, and the note when a word set meanwhile
// waits for "Выход".
export class WordDialogs {
  readonly codeWord: HTMLDialogElement;
  readonly errorVector: HTMLDialogElement;
  private readonly code: WordDialog;
  private readonly error: WordDialog;
  private readonly received: HTMLElement;
  private readonly waits: HTMLElement;

  constructor(
    private readonly decoder: Decoder,
    controls: HTMLElement,
    // Told after an acceptance; true when the decoder started over with the
    // new word.
    private readonly accepted: (started: boolean) => void,
  ) {
    this.code = new WordDialog(
      "code-word",
      tr("codeWordTitle"),
      [314, 136],
      48,
      CODE_COLUMNS.map((c) => ({ ...c, hint: tr(c.clickable ? "changeable" : "fixed") })),
      (position) => {
        decoder.clickCodeBit(position);
        this.showWord();
      },
      [
        { text: tr("accept"), left: 16, width: 97, top: 96, press: () => this.acceptWord() },
        {
          text: tr("addError"),
          left: 120,
          width: 91,
          top: 96,
          press: () => {
            this.code.close();
            this.error.open();
          },
        },
        { text: tr("back"), left: 216, width: 81, top: 96, press: () => this.code.close() },
      ],
      () => this.code.close(),
    );
    const backToCode = () => {
      this.error.close();
      this.code.open();
    };
    this.error = new WordDialog(
      "error-vector",
      tr("errorVectorTitle"),
      [274, 131],
      44,
      ERROR_COLUMNS,
      (position) => {
        decoder.clickErrorBit(position);
        this.showWord();
      },
      [
        { text: tr("accept"), left: 24, width: 105, top: 88, press: () => this.acceptError() },
        { text: tr("back"), left: 160, width: 89, top: 88, press: backToCode },
      ],
      backToCode,
    );
    this.codeWord = this.code.dialog;
    this.errorVector = this.error.dialog;

    const codeButton = html("button", { type: "button" }, `${tr("codeWordTitle")}…`);
    codeButton.addEventListener("click", () => this.openCodeWord());
    const errorButton = html("button", { type: "button", "aria-keyshortcuts": "Control+E" }, tr("errorInWord"));
    errorButton.addEventListener("click", () => this.error.open());

    const panel = controls.closest("section");
    document.addEventListener("keydown", (e) => {
      if (panel?.hidden || panel?.querySelector(".diagram-view:not([hidden])") || document.querySelector("dialog[open]")) return;
      if (e.ctrlKey && !e.altKey && !e.metaKey && e.key.toLowerCase() === "e") {
        e.preventDefault();
        this.error.open();
      }
    });
    const line = html("div", { class: "controls word-line" });
    this.received = html("span", { class: "received" });
    this.waits = html("span", { class: "waits", "aria-live": "polite" });
    // The word's buttons beside the word they set, in a row of their own
    // under the circuit's controls.
    line.append(codeButton, errorButton, this.received, this.waits);
    controls.after(line);
    this.showWord();
  }

  openCodeWord() {
    this.code.open();
  }

  // The dialogs' digits, the word on the line and the note as the word
  // setup and the decoder hold them now.
  showWord() {
    this.code.show(this.decoder.shownWord());
    this.error.show(this.decoder.errorVector());
    this.received.textContent = `${tr("received")}: ${this.decoder.received()}`;
    this.waits.textContent = this.decoder.newerWordWaits() ? tr("newWordWaits") : "";
  }

  // "Принять": the word is taken at once when the word under way has ended,
  // else at the next "Выход".
  private acceptWord() {
    const started = this.decoder.acceptWord();
    this.code.close();
    this.showWord();
    this.accepted(started);
  }

  private acceptError() {
    const outcome = this.decoder.acceptError();
    if (outcome === 0) {
      // Refused, as the desktop's message box says.
      showMessage(tr("weightRefusal"));
      return;
    }
    this.error.close();
    this.showWord();
    this.accepted(outcome === 2);
  }
}
