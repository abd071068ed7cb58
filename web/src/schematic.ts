// The schematic as SVG, drawn from the declaration the native export tool
// wrote (the desktop's own), in its client pixels: the viewBox scales it to
// whatever width the page gives it.

// The declaration's types as the export writes them; the page imports the
// JSON as it is built, so the type check holds every field read here against
// what the export writes (coordinates as plain arrays: [x, y] and [x, y,
// width, height]).
export type Point = number[];
export type Rect = number[];
export interface Text {
  text: string;
  at: Point;
  // "small", "sans" or "serif"
  face: string;
  pixels: number;
  colour: string;
  spacing?: number;
}
export interface Indicator {
  label: number;
  at: Point;
  node: number;
  name: { ru: string; en: string };
}
export interface Schematic {
  size: number[];
  face: string;
  nodes: string[];
  chips: { designation: string; rect: Rect; separators: Rect[]; texts: Text[] }[];
  wires: Rect[];
  buses: Rect[];
  dots: { at: Point; wide: boolean }[];
  bubbles: Point[];
  brackets: Rect[];
  resistors: Rect[];
  labels: (Text & { size: number[] })[];
  indicators: Indicator[];
  informationBits?: { top: number; digit: string }[];
}

const SVG = "http://www.w3.org/2000/svg";
const BLACK = "#000000";
const HIGHLIGHT = "#ffffff";
const SHADOW = "#808080";
// The indicators' colours: a red "1", a blue "0".
export const LEVEL_COLOUR = ["#0000ff", "#ff0000"];

const FAMILIES: Record<string, string> = {
  small: '"Liberation Sans", Arial, Helvetica, sans-serif',
  sans: '"Liberation Sans", Arial, Helvetica, sans-serif',
  serif: '"Liberation Serif", "Times New Roman", Times, serif',
};
// How far below a text's top its baseline lies, as a share of its pixel
// height (the ascent of the Liberation faces).
const ASCENT: Record<string, number> = { small: 0.905, sans: 0.905, serif: 0.891 };

function element<K extends keyof SVGElementTagNameMap>(name: K, attributes: Record<string, string | number>) {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, String(v));
  return e;
}

function rect(parent: Element, [x, y, w, h]: Rect, fill: string) {
  parent.appendChild(element("rect", { x, y, width: w, height: h, fill }));
}

function outline(parent: Element, [x, y, w, h]: Rect) {
  rect(parent, [x, y, w, 1], BLACK);
  rect(parent, [x, y + h - 1, w, 1], BLACK);
  rect(parent, [x, y, 1, h], BLACK);
  rect(parent, [x + w - 1, y, 1, h], BLACK);
}

function text(parent: Element, t: Text, dx = 0, dy = 0) {
  const e = element("text", {
    x: t.at[0] + dx,
    y: t.at[1] + dy + t.pixels * (ASCENT[t.face] ?? ASCENT.small),
    "font-family": FAMILIES[t.face] ?? FAMILIES.small,
    "font-size": t.pixels,
    fill: t.colour,
  });
  if (t.spacing) e.setAttribute("letter-spacing", String(t.spacing));
  e.textContent = t.text;
  parent.appendChild(e);
}

// One indicator: its box in the face colour, sized to its digit (5 x 11 for
// "0", 3 x 11 for "1") with its top-left corner fixed, and the digit.
export class IndicatorView {
  readonly group: SVGGElement;
  private readonly box: SVGRectElement;
  private readonly digit: SVGTextElement;
  level = -1;

  constructor(parent: Element, readonly place: Indicator, face: string, readonly name: string) {
    this.group = element("g", { role: "img", "data-node": place.node, "data-label": place.label });
    this.box = element("rect", { x: place.at[0], y: place.at[1], width: 5, height: 11, fill: face });
    this.digit = element("text", {
      y: place.at[1] + 9 * ASCENT.small,
      "font-family": FAMILIES.small,
      "font-size": 9,
      "text-anchor": "middle",
    });
    this.group.append(this.box, this.digit);
    parent.appendChild(this.group);
    this.show(0);
  }

  // In place of the level: "?" (an answer the lab has not had yet), or a
  // predicted level, in the indicator's black.
  ask(text: string, label: string) {
    this.level = -1;
    this.box.setAttribute("width", "5");
    this.digit.setAttribute("x", String(this.place.at[0] + 2.5));
    this.digit.setAttribute("fill", "#000");
    this.digit.textContent = text;
    this.group.setAttribute("aria-label", label);
  }

  show(level: number) {
    if (level === this.level) return;
    this.level = level;
    const width = level === 1 ? 3 : 5;
    this.box.setAttribute("width", String(width));
    this.digit.setAttribute("x", String(this.place.at[0] + width / 2));
    this.digit.setAttribute("fill", LEVEL_COLOUR[level]);
    this.digit.textContent = String(level);
    this.group.setAttribute("aria-label", `${this.name} = ${level}`);
  }
}

// Draws the schematic into a new SVG element, in the desktop painter's
// order: wires and buses, brackets, resistors, dots, bubbles, chips, labels;
// the indicators on top.
export function drawSchematic(s: Schematic, title: string, language: "ru" | "en") {
  const [width, height] = s.size;
  const svg = element("svg", {
    viewBox: `0 0 ${width} ${height}`,
    role: "group",
    "aria-label": title,
    "shape-rendering": "crispEdges",
  });
  const drawing = element("g", { "aria-hidden": "true" });
  svg.appendChild(drawing);
  rect(drawing, [0, 0, width, height], s.face);
  for (const w of s.wires) rect(drawing, w, BLACK);
  for (const b of s.buses) rect(drawing, b, BLACK);
  for (const b of s.brackets) outline(drawing, b);
  for (const r of s.resistors) outline(drawing, r);
  for (const { at: [x0, y], wide } of s.dots) {
    const x = x0 + (wide ? 1 : 0);
    rect(drawing, [x + 1, y, 2, 4], BLACK);
    rect(drawing, [x, y + 1, 4, 2], BLACK);
  }
  for (const [x, y] of s.bubbles) {
    rect(drawing, [x + 1, y, 3, 1], BLACK);
    rect(drawing, [x + 1, y + 4, 3, 1], BLACK);
    rect(drawing, [x, y + 1, 1, 3], BLACK);
    rect(drawing, [x + 4, y + 1, 1, 3], BLACK);
  }
  for (const chip of s.chips) {
    const [x, y, w, h] = chip.rect;
    const g = element("g", {});
    rect(g, chip.rect, s.face);
    rect(g, [x, y, w - 1, 1], HIGHLIGHT);
    rect(g, [x, y, 1, h - 1], HIGHLIGHT);
    rect(g, [x, y + h - 1, w, 1], SHADOW);
    rect(g, [x + w - 1, y, 1, h], SHADOW);
    for (const [sx, sy, sw, sh] of chip.separators) rect(g, [x + sx, y + sy, sw, sh], BLACK);
    for (const t of chip.texts) text(g, t, x, y);
    drawing.appendChild(g);
  }
  for (const l of s.labels) {
    rect(drawing, [l.at[0], l.at[1], l.size[0], l.size[1]], s.face);
    text(drawing, l);
  }
  const indicators = s.indicators.map((place) => new IndicatorView(svg, place, s.face, place.name[language]));
  return { svg, indicators };
}
