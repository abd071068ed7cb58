// The page's language and texts (the program's own, converted from
// translations/hamming_en.ts while building), and a small element maker.

import texts from "hamming-gen/texts.json";

import { language } from "./language";

export { language, type Language } from "./language";
export type TextKey = keyof typeof texts;

export const tr = (key: TextKey) => texts[key][language];
// Every %1, %2 … filled, as Qt's arg() fills them.
export const fill = (pattern: string, ...args: (string | number)[]) =>
  pattern.replace(/%(\d)/g, (m, n: string) => (Number(n) >= 1 && Number(n) <= args.length ? String(args[Number(n) - 1]) : m));

export function html<K extends keyof HTMLElementTagNameMap>(name: K, attributes: Record<string, string> = {}, text?: string) {
  const e = document.createElement(name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  return e;
}
