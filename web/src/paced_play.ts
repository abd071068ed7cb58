// Plays the rest of a word at a pace a class can follow, as the desktop's
// Shift+F5 does: a timer presses "Шаг" once per interval, so each step is
// exactly a manual one. While it plays, "+" and "-" change the pace a notch
// a press between 60 ms and 1 s; any other key or a press of the pointer
// anywhere stops it and does nothing else. It stops by itself when the word
// ends or a prediction is asked. Each play starts at 250 ms.

export const PACES = [60, 100, 160, 250, 400, 630, 1000] as const;
export const START_PACE = 250;
// What a press of the pointer brings, each taken while the play goes on.
const POINTER_EVENTS = ["pointerdown", "pointerup", "mousedown", "mouseup", "click", "dblclick"];

export class PacedPlay {
  private timer: number | undefined;
  private pace = START_PACE;
  // Told when the play starts, changes its pace or stops.
  onChange: () => void = () => undefined;

  // `step` takes one step and says whether the word goes on.
  constructor(private readonly step: () => boolean) {}

  playing() {
    return this.timer !== undefined;
  }

  interval() {
    return this.pace;
  }

  start() {
    if (this.playing()) return;
    this.pace = START_PACE;
    window.addEventListener("keydown", this.key, true);
    window.addEventListener("keyup", this.swallow, true);
    for (const type of POINTER_EVENTS)
      window.addEventListener(type, this.pointer, true);
    this.schedule();
    this.onChange();
  }

  stop() {
    if (!this.playing()) return;
    window.clearInterval(this.timer);
    this.timer = undefined;
    window.removeEventListener("keydown", this.key, true);
    window.removeEventListener("keyup", this.swallow, true);
    // The press that stopped the play is followed by its release and click:
    // they go too, after it.
    setTimeout(() => {
      for (const type of POINTER_EVENTS)
        window.removeEventListener(type, this.pointer, true);
    }, 0);
    this.onChange();
  }

  faster() {
    const i = PACES.findIndex((p) => p >= this.pace);
    if (i > 0) this.setPace(PACES[i - 1]);
  }

  slower() {
    const i = PACES.findIndex((p) => p > this.pace);
    if (i >= 0) this.setPace(PACES[i]);
  }

  private setPace(pace: number) {
    this.pace = pace;
    window.clearInterval(this.timer);
    this.schedule();
    this.onChange();
  }

  private schedule() {
    this.timer = window.setInterval(() => {
      if (!this.step()) this.stop();
    }, this.pace);
  }

  private readonly swallow = (e: Event) => {
    e.preventDefault();
    e.stopImmediatePropagation();
  };

  private readonly key = (e: KeyboardEvent) => {
    this.swallow(e);
    // A key held down repeats; the pace moves by the presses alone.
    if (e.repeat) return;
    if (e.key === "+" || e.key === "=") this.faster();
    else if (e.key === "-" || e.key === "_") this.slower();
    else if (!["Shift", "Control", "Alt", "Meta"].includes(e.key)) this.stop();
  };

  private readonly pointer = (e: Event) => {
    // The timer's own press of "Шаг" goes through.
    if (!e.isTrusted) return;
    this.swallow(e);
    this.stop();
  };
}
