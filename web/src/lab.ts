// The lab on the page: the sign-in, then the five tasks in their order with
// the desktop's questions, answer controls, tries, verdicts and score. Every
// rule (the variant, the key, the marks, the tries, the sealed work file) is
// the lab core's, compiled to WebAssembly (web/lab_session.h); the page asks
// and tells. The work is kept in the browser after every answer and taken up
// on return; it leaves and comes back as the desktop's sealed work file.

import type { LabSession } from "hamming-gen/lab.js";
import { fill, html, language, tr, TextKey } from "./texts";
import { showMessage } from "./message";

// What the lab asks of the circuits' panels.
export interface LabCircuits {
  encoderInfo(): number;
  encoderSteps(): number;
  setUpEncoder(info: number): void;
  decoderReceived(): string;
  decoderSteps(): number;
  setUpDecoder(info: number, first: number, second: number): void;
  // Nodes shown "?" on each schematic, and the decoder's step count hidden.
  hide(encoder: Set<number>, decoder: Set<number>, steps: boolean): void;
  predicting(): boolean;
  // done records the prediction and gives the lab's verdict to tell.
  askPrediction(nodes: number[], done: (values: number[]) => string): void;
  dropPrediction(): void;
  encoderNodeName(node: number): string;
  show(circuit: "encoder" | "decoder"): void;
  // The timing diagram of the encoder's word of info, or of the decoder's
  // word of info with the bit a<errorBit> wrong (0: none), run from its
  // start to its end apart from the circuits on view, drawn for paper; and
  // the steps it took.
  paperDiagram(circuit: "encoder" | "decoder", info: number, errorBit: number): { svg: SVGSVGElement; steps: number };
}

const STORE = "hamming-lab:";
const LAST = "hamming-lab-last";
const MARK_COLOUR: Record<string, string> = { right: "#008000", wrong: "#800080", "try again": "#000", "": "#606060" };
const MARK_TEXT: Record<string, TextKey> = { right: "labRight", wrong: "labWrong", "try again": "labTryAgain", "": "labNotBegun" };
const QUESTION: Record<string, TextKey> = {
  check_bits: "labQCheckBits",
  syndrome: "labQSyndrome",
  memory: "labQMemory",
  decoder_steps: "labQWordLength",
  two_errors_syndrome: "labQTwoErrorSyndrome",
  two_errors_memory: "labQTwoErrorMemory",
  two_errors_memory_is_sent: "labQTwoErrorVerdict",
};
const TASK_WORD = ["encoder", "encoder", "one", "one", "two"] as const;

// The browser's storage, where it lets the page have it: a browser that
// refuses it (storage off, full) leaves the work to "Скачать работу".
const stored = {
  get(key: string) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  // Whether the browser kept it.
  set(key: string, value: string) {
    try {
      localStorage.setItem(key, value);
      return true;
    } catch {
      // Not kept: the work stays on the page and can be downloaded.
      return false;
    }
  },
  remove(key: string) {
    try {
      localStorage.removeItem(key);
    } catch {
      // Nothing kept to remove.
    }
  },
};

// What is wrong with a refused work file, in the program's words: the
// problem as the lab's rules name it (web/lab_session.h), its values filled
// in; "changed" and "" (taken) as they are.
const PROBLEM: Record<string, TextKey> = {
  "json unterminated string": "workJsonUnterminated",
  "json truncated": "workJsonTruncated",
  "json not utf-8": "workJsonNotUtf8",
  json: "workJsonOther",
  "not a work": "workNotAWork",
  "other format": "workOtherFormat",
  version: "workVersion",
  "variant number": "workVariantNumber",
  "no student": "workNoStudent",
  "bad group": "workBadGroup",
  "bad student id": "workBadStudentId",
  "bad started": "workBadStarted",
  "inputs of another variant": "workInputsOfAnotherVariant",
  "no answers": "workNoAnswers",
  "unknown answer": "workUnknownAnswer",
  "bad answer": "workBadAnswer",
  "answers out of course": "workAnswersOutOfCourse",
};
function problemText(problem: string) {
  if (problem === "" || problem === "changed") return problem;
  const [name, ...values] = problem.split("\n");
  const words = fill(tr(PROBLEM[name] ?? "workNotAWork"), ...values);
  return name.startsWith("json") ? fill(tr("workJson"), words) : words;
}

const now = () => [Date.now(), -new Date().getTimezoneOffset()] as const;
const storeKey = (student: string, group: string, variant: number) => `${STORE}${student}\u0000${group}\u0000${variant}`;

export class LabPanel {
  readonly panel: HTMLElement;
  private readonly signIn: HTMLFormElement;
  private readonly page: HTMLElement;
  private readonly studentEdit: HTMLInputElement;
  private readonly groupEdit: HTMLInputElement;
  private readonly studentIdEdit: HTMLInputElement;
  private readonly variantBox: HTMLInputElement;
  private readonly title: HTMLElement;
  private readonly taskList: HTMLOListElement;
  private readonly question: HTMLElement;
  private readonly answerRow: HTMLElement;
  private readonly checkButton: HTMLButtonElement;
  private readonly feedback: HTMLElement;
  private readonly score: HTMLElement;
  private readonly circuitButton: HTMLButtonElement;
  private readonly restoreButton: HTMLButtonElement;
  private readonly status: HTMLElement;
  private readonly fileInput: HTMLInputElement;
  // The answer being given: the bits ("?" while null), a number, yes or no.
  private bits: (number | null)[] = [];
  private shownPart = "";
  private feedbackText = "";
  private preparedTask = -1;
  // Whether a work left in the browser was taken up on opening.
  readonly resumed: boolean = false;

  constructor(
    private readonly session: LabSession,
    private readonly circuits: LabCircuits,
  ) {
    this.panel = html("section", { id: "lab-panel", role: "tabpanel", "aria-labelledby": "lab-tab", class: "lab" });

    // The sign-in, as the desktop's.
    this.signIn = html("form", { class: "sign-in" });
    const field = (label: string, input: HTMLInputElement) => {
      const l = html("label", {}, label);
      l.appendChild(input);
      return l;
    };
    this.studentEdit = html("input", { type: "text", autocomplete: "name", maxlength: "80" });
    this.groupEdit = html("input", { type: "text", maxlength: "40" });
    this.studentIdEdit = html("input", { type: "text", maxlength: "80", placeholder: tr("labOptional") });
    this.variantBox = html("input", { type: "number", min: "1", max: "99", value: "1", required: "" });
    const begin = html("button", { type: "submit" }, tr("labBegin"));
    const openFromSignIn = html("button", { type: "button" }, tr("labOpen"));
    const signInButtons = html("div", { class: "controls" });
    signInButtons.append(begin, openFromSignIn);
    this.signIn.append(
      html("h2", {}, tr("lab")),
      html("p", {}, tr("labIntro")),
      field(tr("labStudent"), this.studentEdit),
      field(tr("labGroup"), this.groupEdit),
      field(tr("labStudentId"), this.studentIdEdit),
      field(tr("labVariant"), this.variantBox),
      signInButtons,
    );
    this.signIn.addEventListener("submit", (e) => {
      e.preventDefault();
      this.begin();
    });

    // The task page.
    this.page = html("div", { class: "task-page", hidden: "" });
    this.title = html("h2", { id: "lab-title" });
    this.taskList = html("ol", { class: "tasks", "aria-label": tr("labTasks") });
    this.question = html("p", { class: "question", id: "lab-question" });
    this.answerRow = html("div", { class: "controls answer", role: "group", "aria-labelledby": "lab-question" });
    this.checkButton = html("button", { type: "button" }, tr("labCheck"));
    this.feedback = html("p", { class: "feedback", role: "status", "aria-live": "polite" });
    this.score = html("p", { class: "score" });
    this.circuitButton = html("button", { type: "button" });
    this.restoreButton = html("button", { type: "button" }, tr("labRestore"));
    this.status = html("p", { class: "lab-status" });
    const download = html("button", { type: "button" }, tr("labDownload"));
    const open = html("button", { type: "button" }, tr("labOpen"));
    const close = html("button", { type: "button" }, tr("labClose"));
    const report = html("button", { type: "button", "aria-keyshortcuts": "Control+P" }, tr("labReport"));
    const pageButtons = html("div", { class: "controls" });
    pageButtons.append(this.circuitButton, this.restoreButton, report, download, open, close);
    const tasksCaption = html("p", { class: "caption" }, tr("labTasks"));
    this.page.append(this.title, tasksCaption, this.taskList, this.question, this.answerRow, this.feedback, this.score, this.status, pageButtons);
    this.fileInput = html("input", { type: "file", accept: ".json,application/json", hidden: "" });
    this.panel.append(this.signIn, this.page, this.fileInput);

    this.checkButton.addEventListener("click", () => this.check());
    this.circuitButton.addEventListener("click", () => this.openCircuit());
    // The circuit set to the variant again, without leaving the lab.
    this.restoreButton.addEventListener("click", () => {
      if (this.part() === "") return;
      this.setUpCircuit();
      this.askPredictionIfDue();
      this.feedbackText = tr("labRestored");
      this.refresh();
    });
    download.addEventListener("click", () => this.download());
    open.addEventListener("click", () => this.fileInput.click());
    openFromSignIn.addEventListener("click", () => this.fileInput.click());
    this.fileInput.addEventListener("change", () => this.openFile());
    close.addEventListener("click", () => this.close());
    // The report, printed (or saved as PDF) by the browser: the button, or
    // the browser's own printing while the lab is on view.
    this.report = html("article", { id: "lab-report", class: "report" });
    report.addEventListener("click", () => {
      this.prepareReport();
      window.print();
    });
    window.addEventListener("beforeprint", () => {
      if (!this.panel.hidden) this.prepareReport();
    });
    window.addEventListener("afterprint", () => {
      document.body.classList.remove("printing");
      document.title = tr("appTitle");
    });

    // The work left in the browser, taken up where it was.
    const last = stored.get(LAST);
    const kept = last ? stored.get(last) : null;
    if (kept && this.session.open(kept) === "") {
      this.feedbackText = tr("labResumed");
      this.resumed = true;
    }
    this.refresh();
  }

  // The circuits changed (a step, a word, the information bits): a
  // prediction may be due, and the question's hints follow.
  circuitChanged() {
    if (!this.session.started()) return;
    this.askPredictionIfDue();
    this.refresh();
  }

  private begin() {
    const student = this.studentEdit.value.trim();
    if (student === "") {
      showMessage(tr("labNameNeeded"));
      this.studentEdit.focus();
      return;
    }
    const variant = Number(this.variantBox.value);
    if (!Number.isInteger(variant) || variant < 1 || variant > 99) {
      this.variantBox.focus();
      this.variantBox.reportValidity();
      return;
    }
    const group = this.groupEdit.value.trim();
    const key = storeKey(student, group, variant);
    const kept = stored.get(key);
    // This student's work on this variant, kept in the browser, goes on.
    if (kept && this.session.open(kept) === "") {
      this.feedbackText = tr("labResumed");
    } else {
      this.session.start(student, group, this.studentIdEdit.value.trim(), variant, ...now());
      this.feedbackText = "";
    }
    this.preparedTask = -1;
    this.keep();
    this.refresh();
    this.focusAnswer();
  }

  private close() {
    this.circuits.dropPrediction();
    stored.remove(LAST);
    this.studentEdit.value = this.session.student();
    this.groupEdit.value = this.session.group();
    this.variantBox.value = String(this.session.variant());
    this.session.close();
    this.preparedTask = -1;
    this.refresh();
    this.studentEdit.focus();
  }

  // The work into the browser's storage, under its student, group and variant.
  private keep() {
    if (!this.session.started()) return;
    const key = storeKey(this.session.student(), this.session.group(), this.session.variant());
    const kept = stored.set(key, this.session.toJson()) && stored.set(LAST, key);
    // Told once in a message, and on the task page while it lasts.
    if (!kept && !this.notKeptTold) showMessage(tr("labNotKept"));
    this.notKeptTold ||= !kept;
    this.notKept = !kept;
  }

  // The browser refused to keep the work the last time it was given it.
  private notKept = false;
  private notKeptTold = false;

  fileName() {
    const surname = this.session.student().split(/\s+/)[0].replace(/[/\\:*?"<>|\x00-\x1f]/g, "");
    return `${surname}-${this.session.variant()}.json`;
  }

  private download() {
    if (!this.session.started()) return;
    const blob = new Blob([this.session.toJson()], { type: "application/json" });
    const a = html("a", { href: URL.createObjectURL(blob), download: this.fileName() });
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }

  private async openFile() {
    const file = this.fileInput.files?.[0];
    this.fileInput.value = "";
    if (!file) return;
    // Refused, the file leaves the work on the page and in the browser as
    // it was.
    let problem: string;
    try {
      problem = problemText(this.session.open(await file.text()));
    } catch {
      problem = fill(tr("workUnreadable"), tr("workReadError"));
    }
    if (problem === "changed") {
      showMessage(fill(tr("labChanged"), file.name));
    } else if (problem !== "") {
      showMessage(fill(tr("labCannotOpen"), file.name, problem));
    } else {
      this.feedbackText = tr("labOpened");
      this.preparedTask = -1;
      this.keep();
    }
    this.refresh();
  }

  readonly report: HTMLElement;

  // The report on the work as it stands, as the desktop's paper has it, put
  // where the browser prints it in place of the page.
  prepareReport() {
    if (!this.session.started()) return;
    const s = this.session;
    const when = (ms: number) =>
      new Date(ms).toLocaleString(language === "ru" ? "ru-RU" : "en-GB", {
        day: "numeric",
        month: "long",
        year: "numeric",
        hour: "2-digit",
        minute: "2-digit",
        second: "2-digit",
      });
    const table = () => html("table", { class: "pairs" });
    const pair = (t: HTMLElement, name: string, value: string, colour?: string, bold = false) => {
      const row = html("tr");
      const v = html("td", {}, value);
      if (colour) v.style.color = colour;
      if (bold) v.style.fontWeight = "bold";
      row.append(html("th", { scope: "row" }, name), v);
      t.appendChild(row);
    };
    const head = table();
    const id = s.studentId();
    pair(head, tr("reportStudent"), id === "" ? s.student() : `${s.student()} (${id})`, undefined, true);
    pair(head, tr("reportGroup"), s.group() === "" ? "—" : s.group());
    pair(head, tr("reportVariant"), String(s.variant()));
    pair(head, tr("reportBegun"), when(s.startedMs()));
    pair(head, tr("reportMade"), when(Date.now()));
    const points = table();
    pair(points, tr("reportPoints"), fill(tr("reportOf"), s.score(), s.outOf()), undefined, true);
    for (let t = 0; t < 5; ++t) {
      const mark = s.taskMark(t);
      pair(points, fill(tr("reportTask"), t + 1), `${tr(`labTask${t}` as TextKey)} — ${tr(MARK_TEXT[mark])}`, MARK_COLOUR[mark]);
    }
    const body: HTMLElement[] = [html("h1", {}, tr("reportHeading")), head, points];
    const parts = s.parts().split(",");
    const w = this.words();
    for (let t = 0; t < 5; ++t) {
      const mark = s.taskMark(t);
      const h = html("h2", {}, fill(tr("reportTaskHead"), t + 1, tr(`labTask${t}` as TextKey), tr(MARK_TEXT[mark])));
      h.style.color = MARK_COLOUR[mark];
      const section = html("section");
      section.appendChild(h);
      for (const part of parts.filter((p) => s.task(p) === t)) {
        const k = s.prediction(part);
        const question =
          k >= 0
            ? fill(
                tr("reportPrediction"),
                k + 1,
                w.info,
                s.predictionStep(k),
                s.predictionNodes(k).split(",").map((n) => this.circuits.encoderNodeName(Number(n))).join("; "),
              )
            : this.questionOf(part).replace(/^[^\n]*\n/, "");
        section.appendChild(html("p", { class: "question" }, question));
        const rows = table();
        const rightNow = s.rightAnswer(part);
        const tries = s.triesOf(part);
        const allowed = s.tries(part);
        tries
          .split("|")
          .filter(Boolean)
          .forEach((entry, n) => {
            const [value, ms] = entry.split(";");
            // Whether this try was right: the right answer is given out only
            // for a part finished, and then a try that matches it was right;
            // a part still open has had only wrong tries.
            const isRight = rightNow !== "" && value === rightNow;
            pair(
              rows,
              allowed > 1 ? fill(tr("reportAttempt"), n + 1, allowed) : tr("reportAnswer"),
              `${this.valueText(part, value)} — ${tr(isRight ? "reportRight" : "reportWrong")} (${when(Number(ms))})`,
              MARK_COLOUR[isRight ? "right" : "wrong"],
            );
          });
        if (tries === "") pair(rows, tr("reportAnswer"), tr("reportNotGiven"), MARK_COLOUR[""]);
        pair(rows, tr("reportRightAnswer"), rightNow === "" ? "—" : this.valueText(part, rightNow));
        const m = s.mark(part);
        pair(rows, tr("reportGrade"), tr(MARK_TEXT[m]), MARK_COLOUR[m], true);
        section.appendChild(rows);
        if (part === "two_errors_memory" && parts[parts.length - 1] === part && (m === "right" || m === "wrong")) {
          const [syndrome, first, second] = s.twoErrorBits().split(",");
          section.appendChild(html("p", {}, fill(tr("labTwoErrorsWhy"), syndrome, first, second)));
        }
      }
      body.push(section);
    }
    body.push(...this.reportDiagrams());
    body.push(html("p", { class: "total" }, fill(tr("reportTotal"), s.score(), s.outOf())), html("p", { class: "total" }, tr("reportSignature")));
    this.report.replaceChildren(...body);
    document.title = fill(tr("labReportTitle"), s.student(), s.variant());
    document.body.classList.add("printing");
  }

  // The diagrams of both words, each once the tasks whose answers it shows
  // are finished (the lab's rules say when, and give the facts): each with
  // its heading and its line of facts, kept whole on one printed page; the
  // ruler's note under them; else the line that says when it comes.
  private reportDiagrams() {
    const figures: HTMLElement[] = [];
    const figure = (id: string, heading: string, facts: string, svg: SVGSVGElement) => {
      const f = html("figure", { class: "report-diagram", id, "aria-labelledby": `${id}-heading` });
      const h = html("h2", { id: `${id}-heading` }, heading);
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", heading);
      svg.removeAttribute("aria-hidden");
      f.append(h, html("p", { class: "facts" }, facts), svg);
      figures.push(f);
    };
    const encoder = this.session.encoderDiagram();
    if (encoder !== "") {
      const [info, line] = encoder.split("|");
      const drawn = this.circuits.paperDiagram("encoder", this.session.encoderInfo(), 0);
      figure("report-encoder-diagram", tr("reportEncoderDiagram"), fill(tr("reportEncoderFacts"), info, line, drawn.steps), drawn.svg);
    }
    const decoder = this.session.decoderDiagram();
    if (decoder !== "") {
      const [word, received, syndrome, memory] = decoder.split("|");
      const [info, errorBit] = word.split(",").map(Number);
      const drawn = this.circuits.paperDiagram("decoder", info, errorBit);
      figure("report-decoder-diagram", tr("reportDecoderDiagram"), fill(tr("reportDecoderFacts"), received, syndrome, memory, drawn.steps), drawn.svg);
    }
    const notes: HTMLElement[] = [];
    if (figures.length > 0) notes.push(html("p", { class: "ruler-note" }, tr("reportRulerNote")));
    if (encoder === "") notes.push(html("p", {}, tr("reportEncoderLater")));
    if (decoder === "") notes.push(html("p", {}, tr("reportDecoderLater")));
    return [...figures, ...notes];
  }

  // The current part's facts.
  private part() {
    return this.session.started() ? this.session.current() : "";
  }

  private words() {
    const [info, received, sent, twoErrors] = this.session.words().split("|");
    return { info, received, sent, twoErrors };
  }

  private showsVariant() {
    const part = this.part();
    if (part === "") return true;
    const w = this.words();
    switch (TASK_WORD[this.session.task(part)]) {
      case "encoder":
        return this.circuits.encoderInfo() === this.session.encoderInfo();
      case "one":
        return this.circuits.decoderReceived() === w.received.replace(/ /g, "");
      case "two":
        return this.circuits.decoderReceived() === w.twoErrors.replace(/ /g, "");
    }
  }

  private setUpCircuit() {
    const word = this.session.decoderWord();
    if (word === "") this.circuits.setUpEncoder(this.session.encoderInfo());
    else {
      const [info, first, second] = word.split(",").map(Number);
      this.circuits.setUpDecoder(info, first, second);
    }
  }

  // Tasks on one word share it; a task on another sets its word anew.
  private prepareCircuit() {
    const part = this.part();
    if (part === "") return;
    const task = this.session.task(part);
    if (task === this.preparedTask) return;
    const ready = this.preparedTask >= 0 && TASK_WORD[this.preparedTask] === TASK_WORD[task];
    this.preparedTask = task;
    if (!ready) this.setUpCircuit();
  }

  private openCircuit() {
    const part = this.part();
    if (part === "") return;
    const decoder = this.session.decoderWord() !== "";
    let fresh = !this.showsVariant() || (decoder && this.circuits.decoderSteps() > 0);
    const k = this.session.prediction(part);
    if (k >= 0) fresh ||= this.circuits.encoderSteps() >= this.session.predictionStep(k);
    if (fresh) this.setUpCircuit();
    this.circuits.show(decoder ? "decoder" : "encoder");
    this.askPredictionIfDue();
  }

  private askPredictionIfDue() {
    const part = this.part();
    const k = part === "" ? -1 : this.session.prediction(part);
    if (k < 0 || !this.showsVariant() || this.circuits.encoderSteps() !== this.session.predictionStep(k) - 1) {
      if (this.circuits.predicting()) this.circuits.dropPrediction();
      return;
    }
    if (this.circuits.predicting()) return;
    const nodes = this.session.predictionNodes(k).split(",").map(Number);
    this.circuits.askPrediction(nodes, (values) => {
      if (this.part() !== part) return "";
      const step = this.circuits.encoderSteps();
      this.session.answer(part, values.join(","), ...now());
      this.feedbackText =
        this.session.mark(part) === "right"
          ? fill(tr("labPredictionRight"), step)
          : fill(tr("labPredictionWrong"), step, this.valueText(part, this.session.rightAnswer(part)));
      this.keep();
      this.refresh();
      return this.feedbackText;
    });
  }

  private valueText(part: string, value: string) {
    const v = value.split(",");
    switch (this.session.kind(part)) {
      case "number":
        return v[0];
      case "yesno":
        return tr(v[0] === "1" ? "labYes" : "labNo");
      default:
        return v.join(" ");
    }
  }

  // The answer as given, comma-separated; "" while it is not whole.
  private answerGiven(): string {
    const part = this.part();
    switch (this.session.kind(part)) {
      case "bits":
        return this.bits.includes(null) ? "" : this.bits.join(",");
      case "number": {
        const box = this.answerRow.querySelector("input")!;
        const n = Number(box.value);
        return box.value !== "" && Number.isInteger(n) && n >= this.session.smallest(part) && n <= this.session.largest(part) ? String(n) : "";
      }
      case "yesno": {
        const chosen = this.answerRow.querySelector<HTMLInputElement>("input:checked");
        return chosen ? chosen.value : "";
      }
    }
    return "";
  }

  private check() {
    const part = this.part();
    if (part === "" || this.session.prediction(part) >= 0) return;
    const value = this.answerGiven();
    if (value === "" || !this.session.answer(part, value, ...now())) return;
    const mark = this.session.mark(part);
    let text =
      mark === "right"
        ? tr("labRightVerdict")
        : mark === "try again"
          ? tr("labTryAgainVerdict")
          : fill(tr("labWrongVerdict"), this.valueText(part, this.session.rightAnswer(part)));
    const next = this.part();
    const onwards = mark !== "try again" && next !== "";
    if (onwards && part === "check_bits") text += tr("labOnwardsEncoder");
    // Task 5 over: why main memory holds what it does.
    if (part === "two_errors_memory" && next === "" && mark !== "try again") {
      const [syndrome, first, second] = this.session.twoErrorBits().split(",");
      text += " " + fill(tr("labTwoErrorsWhy"), syndrome, first, second);
    }
    if (onwards && TASK_WORD[this.session.task(part)] !== "encoder") text += tr("labOnwardsDecoder");
    this.feedbackText = text;
    this.keep();
    this.refresh();
    this.focusAnswer();
  }

  private focusAnswer() {
    const first = this.answerRow.querySelector<HTMLElement>("button, input");
    (first ?? this.checkButton).focus();
  }

  // A question as the lab asks it, without the page's hints.
  private questionOf(part: string) {
    const w = this.words();
    const pattern = tr(QUESTION[part]);
    switch (TASK_WORD[this.session.task(part)]) {
      case "encoder":
        return fill(pattern, w.info);
      case "one":
        return fill(pattern, w.received);
      case "two":
        return fill(pattern, w.sent, w.twoErrors);
    }
  }

  private questionText(part: string) {
    const w = this.words();
    const k = this.session.prediction(part);
    if (k >= 0) {
      const nodes = this.session.predictionNodes(k).split(",").map((n) => this.circuits.encoderNodeName(Number(n)));
      let q = fill(tr("labQPrediction"), k + 1, w.info, this.session.predictionStep(k), nodes.join("; "));
      const steps = this.circuits.encoderSteps();
      if (steps !== this.session.predictionStep(k) - 1) q += fill(tr("labEncoderAt"), steps, this.session.predictionStep(k) - 1);
      return q;
    }
    let q = this.questionOf(part);
    if (part === "check_bits") {
      const info = this.session.encoderInfo();
      const bit = (i: number) => (this.bits[i] === null ? "?" : String(this.bits[i]));
      q += "\n" + fill(tr("labCodeWord"), (info >> 3) & 1, (info >> 2) & 1, (info >> 1) & 1, bit(0), info & 1, bit(1), bit(2));
    }
    const tried = this.session.triesMade(part);
    if (tried > 0) q += fill(tr("labAttempt"), tried + 1, this.session.tries(part));
    return q;
  }

  // The answer's controls for a new part: the bits "?" until set, a number,
  // or yes and no.
  private buildAnswer(part: string) {
    this.answerRow.replaceChildren();
    this.bits = [];
    if (part === "" || this.session.prediction(part) >= 0) return;
    switch (this.session.kind(part)) {
      case "bits": {
        const names = this.session.bitNames(part).split(" ").filter(Boolean);
        this.bits = names.map(() => null);
        names.forEach((name, i) => {
          const b = html("button", { type: "button", class: "bit-answer", "data-bit": name });
          const set = (v: number | null) => {
            this.bits[i] = v;
            this.showBits();
          };
          b.addEventListener("click", () => set(this.bits[i] === null ? 0 : 1 - this.bits[i]!));
          b.addEventListener("keydown", (e) => {
            if (e.key === "0" || e.key === "1") set(Number(e.key));
            else if (e.key === "Enter") this.checkButton.click();
            else return;
            e.preventDefault();
          });
          this.answerRow.appendChild(b);
        });
        break;
      }
      case "number": {
        const box = html("input", {
          type: "number",
          min: String(this.session.smallest(part)),
          max: String(this.session.largest(part)),
          "aria-label": tr("labAnswer"),
        });
        box.addEventListener("input", () => this.showBits());
        box.addEventListener("keydown", (e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            this.checkButton.click();
          }
        });
        this.answerRow.appendChild(box);
        break;
      }
      case "yesno":
        for (const [value, key] of [
          ["1", "labYes"],
          ["0", "labNo"],
        ] as const) {
          const l = html("label");
          const radio = html("input", { type: "radio", name: "lab-yes-no", value });
          radio.addEventListener("change", () => this.showBits());
          l.append(radio, tr(key));
          this.answerRow.appendChild(l);
        }
        break;
    }
    this.answerRow.appendChild(this.checkButton);
  }

  private showBits() {
    const part = this.part();
    const names = this.session.bitNames(part).split(" ").filter(Boolean);
    this.answerRow.querySelectorAll<HTMLButtonElement>(".bit-answer").forEach((b, i) => {
      const v = this.bits[i];
      b.textContent = `${names[i]} = ${v === null ? "?" : v}`;
      if (v === null) b.setAttribute("aria-description", tr("labUnset"));
      else b.removeAttribute("aria-description");
    });
    this.checkButton.disabled = this.answerGiven() === "";
    if (part !== "") this.question.textContent = this.questionText(part);
  }

  refresh() {
    const started = this.session.started();
    this.signIn.hidden = started;
    this.page.hidden = !started;
    if (!started) {
      this.circuits.hide(new Set(), new Set(), false);
      return;
    }
    this.prepareCircuit();
    const [encoder, decoder, steps] = this.session.hidden().split("|");
    const set = (s: string) => new Set(s === "" ? [] : s.split(",").map(Number));
    this.circuits.hide(set(encoder), set(decoder), steps === "1");

    const group = this.session.group();
    this.title.textContent = fill(tr("labTitle"), this.session.variant(), this.session.student(), group === "" ? "" : `, ${group}`);
    this.taskList.replaceChildren(
      ...[0, 1, 2, 3, 4].map((t) => {
        const mark = this.session.taskMark(t);
        const li = html("li", {}, `${tr(`labTask${t}` as TextKey)} — ${tr(MARK_TEXT[mark])}`);
        li.style.color = MARK_COLOUR[mark];
        return li;
      }),
    );
    this.score.textContent = fill(tr("labScore"), this.session.score(), this.session.outOf());
    this.feedback.textContent = this.feedbackText;
    const part = this.part();
    if (part !== this.shownPart) {
      this.shownPart = part;
      this.buildAnswer(part);
    }
    this.circuitButton.hidden = part === "";
    const lost = part !== "" && !this.showsVariant();
    this.restoreButton.disabled = !lost;
    this.status.textContent = [lost ? tr(this.session.decoderWord() === "" ? "labEncoderLost" : "labDecoderLost") : "", this.notKept ? tr("labNotKept") : ""]
      .filter(Boolean)
      .join(" ");
    this.circuitButton.textContent = tr(this.session.decoderWord() === "" ? "labToEncoder" : "labToDecoder");
    if (part === "") {
      this.question.textContent = fill(tr("labFinished"), this.session.score(), this.session.outOf(), this.fileName());
      return;
    }
    this.showBits();
  }
}
