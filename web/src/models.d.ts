// The circuit models as web/bindings.cpp binds them for JavaScript (embind):
// the module's factory and the classes it makes. Kept beside the bindings;
// the browser test steps every binding the page calls.

declare module "hamming-gen/models.js" {
  // A C++ object held by JavaScript; delete() frees it.
  interface Bound {
    delete(): void;
  }
  // What both circuits' sessions offer: stepping, and the levels and traces
  // of the word so far.
  export interface Session extends Bound {
    step(): boolean;
    stepBack(): boolean;
    automaticRun(): boolean;
    stepEnabled(): boolean;
    steps(): number;
    levels(): string;
    traces(): string;
  }
  // The symbol on the line: kind 0 not started, 1 a code symbol, 2 the
  // phasing symbol, 3 the word over; position 1 (a7) … 7 (a1), 8 (phasing);
  // the pulse or the pause after it; bit 7 … 1 (0 for none).
  export interface LineSymbol {
    kind: 0 | 1 | 2 | 3;
    position: number;
    pulse: boolean;
    bit: number;
  }
  export interface Encoder extends Session {
    reset(): void;
    setInformation(info: number): void;
    information(): number;
    // The word panel's facts: the code word a7 … a1, the check triggers'
    // a4 a2 a1 so far.
    lineSymbol(): LineSymbol;
    word(): string;
    checkBits(): string;
  }
  export interface Decoder extends Session {
    exit(): void;
    clickCodeBit(position: number): void;
    clickErrorBit(position: number): void;
    acceptWord(): boolean;
    // 0 refused, 1 accepted (the word waits), 2 accepted and started.
    acceptError(): number;
    shownWord(): string;
    errorVector(): string;
    newerWordWaits(): boolean;
    received(): string;
    // "Выход", then the code word of info with the bits a<first>, a<second>
    // wrong (0: none) held for the next word: the lab's words.
    holdWord(info: number, first: number, second: number): void;
    // The word panel's facts: the word on the line as sent and its error
    // (a7 … a1), the syndrome so far (0 … 7), main memory a7 a6 a5 a3, the
    // dialogs' word as it would be received.
    lineSymbol(): LineSymbol;
    sentWord(): string;
    errorWord(): string;
    syndrome(): number;
    mainMemory(): string;
    waitingWord(): string;
  }
  interface Circuit {
    nodeNames(): string;
    traceCaptions(): string;
  }
  export interface Models {
    // The node of the trigger forming the check bit at a position, -1 for
    // an information position.
    Encoder: Circuit & { new (): Encoder; checkTrigger(position: number): number };
    Decoder: Circuit & { new (): Decoder };
  }
  const HammingModels: (options: { wasmBinary: Uint8Array }) => Promise<Models>;
  export default HammingModels;
}

// The WebAssembly, bundled as bytes.
declare module "hamming-gen/models.wasm" {
  const bytes: Uint8Array;
  export default bytes;
}

// The lab's rules as web/lab_bindings.cpp binds them (web/lab_session.h).
declare module "hamming-gen/lab.js" {
  export interface LabSession {
    delete(): void;
    start(student: string, group: string, studentId: string, variant: number, utcMs: number, offsetMinutes: number): boolean;
    open(json: string): string;
    started(): boolean;
    close(): void;
    toJson(): string;
    seal(): string;
    student(): string;
    group(): string;
    variant(): number;
    score(): number;
    outOf(): number;
    current(): string;
    values(part: string): number;
    largest(part: string): number;
    tries(part: string): number;
    answer(part: string, values: string, utcMs: number, offsetMinutes: number): boolean;
    mark(part: string): string;
    rightAnswer(part: string): string;
    kind(part: string): "bits" | "number" | "yesno" | "";
    task(part: string): number;
    smallest(part: string): number;
    bitNames(part: string): string;
    prediction(part: string): number;
    triesMade(part: string): number;
    taskMark(task: number): string;
    encoderInfo(): number;
    words(): string;
    predictionStep(k: number): number;
    predictionNodes(k: number): string;
    twoErrorBits(): string;
    hidden(): string;
    decoderWord(): string;
    studentId(): string;
    startedMs(): number;
    parts(): string;
    triesOf(part: string): string;
    // "" until the tasks the diagram shows are finished; then the facts its
    // line gives, "|"-separated.
    encoderDiagram(): string;
    decoderDiagram(): string;
  }
  export interface Lab {
    LabSession: { new (): LabSession };
  }
  const HammingLab: (options: { wasmBinary: Uint8Array }) => Promise<Lab>;
  export default HammingLab;
}

declare module "hamming-gen/lab.wasm" {
  const bytes: Uint8Array;
  export default bytes;
}
