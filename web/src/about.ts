// The help's about page, as the native export took it from the desktop's help
// screen: the page's size and face, each text in its place, font and colour,
// the contact addresses as mail links, and the pictures the desktop's painter
// drew, with the names a screen reader reads. The page scales the whole to
// its width; the texts are the translation's, found by their Russian.

import aboutJson from "hamming-gen/about.json";
import texts from "hamming-gen/texts.json";
import { html, language } from "./texts";

interface AboutItem {
  rect: number[];
  // A picture: its file in each language (the same file where the picture
  // has no words), its name.
  file?: { ru: string; en: string };
  name?: string;
  // A text: what it says (Russian), its face, pixel height, weight, colour.
  text?: string;
  face?: string;
  pixels?: number;
  bold?: boolean;
  colour?: string;
  // The contacts' "mailto:" address; the title; the version line, which is
  // each help screen's own.
  mailto?: string;
  title?: boolean;
  version?: boolean;
}

interface About {
  size: number[];
  face: string;
  version: { encoder: string; decoder: string };
  items: AboutItem[];
}

const about: About = aboutJson;

// The desktop's text in the page's language, by its Russian; a text the
// desktop shows in one language only ("Contact points are:", the version
// line, the addresses) stays as it is.
export function shown(ru: string): string {
  for (const t of Object.values(texts)) if (t.ru === ru) return t[language];
  return ru;
}

// The about page of the help opened from a circuit, as a tab panel.
export function aboutPanel(circuit: "encoder" | "decoder", id: string, labelledBy: string) {
  const panel = html("div", { id, role: "tabpanel", "aria-labelledby": labelledBy, class: "about-stage" });
  const page = html("div", { class: "about" });
  const [width, height] = about.size;
  page.style.setProperty("--width", String(width));
  page.style.setProperty("--height", String(height));
  page.style.setProperty("--face", about.face);
  for (const item of about.items) {
    let e: HTMLElement;
    if (item.file) {
      e = html("img", { src: item.file[language], alt: shown(item.name ?? ""), class: "picture" });
    } else {
      const text = item.version ? about.version[circuit] : shown(item.text ?? "");
      e = item.mailto
        ? html("a", { href: item.mailto }, text)
        : html(item.title ? "h3" : "p", {}, text);
      e.classList.add("label", item.face === "serif" ? "serif" : "sans");
      if (item.bold) e.classList.add("bold");
      e.style.setProperty("--pixels", String(item.pixels));
      e.style.setProperty("--colour", item.colour ?? "#000");
    }
    const [x, y, w, h] = item.rect;
    for (const [k, v] of Object.entries({ x, y, w, h })) e.style.setProperty(`--${k}`, String(v));
    page.appendChild(e);
  }
  panel.appendChild(page);
  return panel;
}
