// A circuit's timing diagram as SVG, in the desktop diagram screen's client
// pixels: a row per recorded signal, its baseline and caption at the right,
// a column per step. A column at level 1 is a white box with a black border,
// one pixel wider than the column on each side, so that a run of ones shares
// its vertical borders; anything else is a rectangle in the level-0 colour
// inside the column. A step ruler hangs under the last row.

import { LEVEL_COLOUR } from "./schematic";

const SVG = "http://www.w3.org/2000/svg";
const SMALL = '"Liberation Sans", Arial, Helvetica, sans-serif';
// Where the captions stand, and the columns that fit left of them: the
// longest word, 72 steps, fits; steps beyond (none on the page) are not drawn.
export const CAPTIONS_LEFT = 530;
export const SCREEN_COLUMNS = Math.floor((CAPTIONS_LEFT - 16) / 7);
// Recorded columns: a word takes at most 72 steps, the traces hold 100.
const TRACE_COLUMNS = 100;

// y of row k's baseline (k from 1), the bottom of its band.
export const baselineY = (row: number) => 20 * row + 4;
// A caption's top: the first three at 8, 32 and 51, each further one 20
// pixels below the one before.
const captionTop = (row: number) => (row === 1 ? 8 : row === 2 ? 32 : row === 3 ? 51 : 20 * row - 8);
// x of column n's middle, where its tick stands.
const columnMiddle = (column: number) => 18 + 7 * (column - 1);

type Rect = [number, number, number, number];

// Where column n of row k is drawn: the level-1 box, border included, and
// the level-0 rectangle, which starts a pixel lower in the top row and ends a
// pixel higher in the second.
export function cellAt(row: number, column: number): { one: Rect; zero: Rect } {
  const left = 16 + 7 * (column - 1);
  const right = 21 + 7 * (column - 1);
  const top = 20 * row - 10;
  const bottom = baselineY(row);
  const zeroTop = row === 1 ? top + 1 : top;
  const zeroBottom = row === 2 ? bottom - 1 : bottom;
  return { one: [left - 1, top, right - left + 3, bottom - top + 1], zero: [left, zeroTop, right - left, zeroBottom - zeroTop] };
}

// Columns a diagram shows for a step count.
export const shownColumns = (steps: number) => Math.max(0, Math.min(steps, TRACE_COLUMNS, SCREEN_COLUMNS));

function element<K extends keyof SVGElementTagNameMap>(name: K, attributes: Record<string, string | number>) {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, String(v));
  return e;
}

function rect(parent: Element, [x, y, width, height]: Rect, fill: string) {
  return parent.appendChild(element("rect", { x, y, width, height, fill }));
}

function smallText(parent: Element, x: number, top: number, text: string, ink: string, anchor = "start") {
  const t = element("text", { x, y: top + 9 * 0.905, "font-family": SMALL, "font-size": 9, fill: ink, "text-anchor": anchor });
  t.textContent = text;
  parent.appendChild(t);
}

// What the diagram is drawn in: its background, its lines and letters (and
// the border of a level-1 box), and the cells at level 0.
export interface DiagramColours {
  face: string;
  ink: string;
  levelZero: string;
}
// On the screen: the window's face, black, level 0 in the face colour.
export const screenColours = (face: string): DiagramColours => ({ face, ink: "#000000", levelZero: face });
// On paper: black on the white page, as any printer gives it; a level-1
// box keeps its black outline.
export const PAPER_COLOURS: DiagramColours = { face: "#ffffff", ink: "#000000", levelZero: "#ffffff" };

export interface DiagramTexts {
  // "Шаг %1" of a reading.
  step: string;
  // "всего %1": the count of all steps at the ruler's end, when the screen
  // cannot show them all.
  total: string;
}

// The diagram: its fixed parts drawn once, its columns drawn afresh from the
// traces whenever show() is called.
export class Diagram {
  readonly svg: SVGSVGElement;
  private readonly columns: SVGGElement;
  private readonly ruler: SVGGElement;
  private readonly marker: SVGRectElement;
  private rows: string[] = [];
  private steps = 0;

  constructor(
    readonly captions: string[],
    readonly size: [number, number],
    private readonly colours: DiagramColours,
    private readonly texts: DiagramTexts,
    // What a caption written another way stands for ("LS = line signal"),
    // under the ruler as the desktop's picture has it; the screen's page
    // tells it beside the diagram instead.
    legend = "",
  ) {
    const [width] = size;
    const legendTop = baselineY(captions.length) + 18;
    const height = legend === "" ? size[1] : Math.max(size[1], legendTop + 11 + 2);
    this.svg = element("svg", { viewBox: `0 0 ${width} ${height}`, "shape-rendering": "crispEdges", "aria-hidden": "true" });
    rect(this.svg, [0, 0, width, height], colours.face);
    // The baselines go over the columns: a level-0 cell ends where its
    // baseline begins, and scaled (on paper) must not wear it away.
    const baselines = element("g", {});
    captions.forEach((caption, i) => {
      const row = i + 1;
      rect(baselines, [8, baselineY(row), 540, 1], colours.ink);
      smallText(this.svg, CAPTIONS_LEFT, captionTop(row), caption, colours.ink);
    });
    this.ruler = element("g", {});
    this.columns = element("g", {});
    // The column being read, framed.
    this.marker = element("rect", { fill: "none", stroke: "#ff8c00", "stroke-width": 1, visibility: "hidden" });
    this.svg.append(this.ruler, this.columns, baselines, this.marker);
    if (legend !== "") smallText(this.svg, 8, legendTop, legend, colours.ink);
  }

  // Draws the recorded columns of the traces (one string of digits a row,
  // columns 1 ... steps) over the fixed parts.
  show(rows: string[], steps: number) {
    this.rows = rows;
    this.steps = steps;
    this.drawRuler();
    const ones: string[] = [];
    const zeros: string[] = [];
    const columns = shownColumns(steps);
    // One path per kind of cell keeps a full word (1152 cells) cheap.
    for (let n = 1; n <= columns; ++n)
      rows.forEach((levels, i) => {
        const { one } = cellAt(i + 1, n);
        if (levels[n - 1] === "1") {
          ones.push(`M${one[0]},${one[1]}h${one[2]}v${one[3]}h${-one[2]}z`);
          zeros.push(`M${one[0] + 1},${one[1] + 1}h${one[2] - 2}v${one[3] - 2}h${-(one[2] - 2)}z`);
        }
      });
    const levelZero: string[] = [];
    for (let n = 1; n <= columns; ++n)
      rows.forEach((levels, i) => {
        if (levels[n - 1] !== "1") {
          const [x, y, w, h] = cellAt(i + 1, n).zero;
          levelZero.push(`M${x},${y}h${w}v${h}h${-w}z`);
        }
      });
    this.columns.replaceChildren(
      element("path", { d: levelZero.join(""), fill: this.colours.levelZero, "data-cells": "0" }),
      element("path", { d: ones.join(""), fill: this.colours.ink, "data-cells": "border" }),
      element("path", { d: zeros.join(""), fill: "#ffffff", "data-cells": "1" }),
    );
    this.mark(0);
  }

  // The levels the diagram draws in column n (from 1), a digit a row, "" off
  // the drawn columns.
  drawnColumn(column: number) {
    if (column < 1 || column > shownColumns(this.steps)) return "";
    return this.rows.map((levels) => (levels[column - 1] === "1" ? "1" : "0")).join("");
  }

  get shownSteps() {
    return shownColumns(this.steps);
  }

  // The column under a point of the drawing, in its own pixels: 1 ...
  // shown columns within the rows' height, else 0.
  columnAt(x: number, y: number) {
    const columns = shownColumns(this.steps);
    if (columns === 0 || x < 15 || y < 10 || y > baselineY(this.rows.length)) return 0;
    const n = Math.floor((x - 15) / 7) + 1;
    return n <= columns ? n : 0;
  }

  // Frames column n (0: none).
  mark(column: number) {
    if (column < 1 || column > shownColumns(this.steps)) {
      this.marker.setAttribute("visibility", "hidden");
      return;
    }
    const [x, y] = cellAt(1, column).one;
    this.marker.setAttribute("x", String(x - 0.5));
    this.marker.setAttribute("y", String(y - 2.5));
    this.marker.setAttribute("width", String(9));
    this.marker.setAttribute("height", String(baselineY(this.rows.length) - y + 5));
    this.marker.setAttribute("visibility", "visible");
  }

  // What column n reads: the step, then every row's caption with its level.
  reading(column: number) {
    const levels = this.drawnColumn(column);
    return {
      step: this.texts.step.replace("%1", String(column)),
      rows: this.captions.map((caption, i) => ({ caption, level: Number(levels[i] ?? "0") })),
    };
  }

  // The ruler: a tick under the middle of every column that fits left of
  // the captions, longer under every tenth, with its number; when more steps
  // were taken than are drawn, their count ends it.
  private drawRuler() {
    const top = baselineY(this.rows.length || this.captions.length) + 1;
    const last = Math.floor((CAPTIONS_LEFT - 1 - columnMiddle(1)) / 7) + 1;
    const g = this.ruler;
    g.replaceChildren();
    const total = this.steps > SCREEN_COLUMNS ? this.texts.total.replace("%1", String(this.steps)) : "";
    for (let n = 1; n <= last; ++n) {
      const tenth = n % 10 === 0;
      rect(g, [columnMiddle(n), top, 1, tenth ? 4 : 2], this.colours.ink);
      if (tenth && !(total && columnMiddle(n) > CAPTIONS_LEFT - 60))
        smallText(g, columnMiddle(n) + 0.5, top + 4, String(n), this.colours.ink, "middle");
    }
    if (total) smallText(g, CAPTIONS_LEFT - 2, top + 4, total, this.colours.ink, "end");
  }
}

export { LEVEL_COLOUR };
