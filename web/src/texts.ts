// The page's language and texts (the program's own, converted from
// translations/hamming_en.ts while building), and a small element maker.

import texts from "hamming-gen/texts.json";

export type Language = "ru" | "en";
export type TextKey = keyof typeof texts;

// Russian when the browser's first language is Russian or none is given,
// English otherwise: the desktop program's rule.
const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || "";
export const language: Language = preferred === "" || preferred.toLowerCase().startsWith("ru") ? "ru" : "en";
export const tr = (key: TextKey) => texts[key][language];
export const fill = (pattern: string, ...args: (string | number)[]) =>
  args.reduce<string>((s, a, i) => s.replace(`%${i + 1}`, String(a)), pattern);

export function html<K extends keyof HTMLElementTagNameMap>(name: K, attributes: Record<string, string> = {}, text?: string) {
  const e = document.createElement(name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}
