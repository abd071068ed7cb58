// The circuit models as web/bindings.cpp binds them for JavaScript (embind):
// the module's factory and the classes it makes. Kept beside the bindings;
// the browser test steps every binding the page calls.

declare module "hamming-gen/models.js" {
  // A C++ object held by JavaScript; delete() frees it.
  interface Bound {
    delete(): void;
  }
  export interface Encoder extends Bound {
    reset(): void;
    setInformation(info: number): void;
    information(): number;
    step(): boolean;
    stepBack(): boolean;
    automaticRun(): boolean;
    stepEnabled(): boolean;
    steps(): number;
    levels(): string;
    traces(): string;
  }
  export interface Decoder extends Bound {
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
    step(): boolean;
    stepBack(): boolean;
    automaticRun(): boolean;
    stepEnabled(): boolean;
    steps(): number;
    levels(): string;
    traces(): string;
  }
  interface Circuit {
    nodeNames(): string;
    traceCaptions(): string;
  }
  export interface Models {
    Encoder: Circuit & { new (): Encoder };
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
