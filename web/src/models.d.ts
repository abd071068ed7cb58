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
    stepEnabled(): boolean;
    steps(): number;
    levels(): string;
    traces(): string;
  }
  export interface Decoder extends Bound {
    setWord(info: number, errorBit: number): void;
    information(): number;
    errorBit(): number;
    received(): string;
    step(): boolean;
    stepBack(): boolean;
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
