// The page's language: Russian when the browser's first language is Russian
// or none is given, English otherwise (the desktop program's rule).

export type Language = "ru" | "en";

const preferred = (navigator.languages && navigator.languages[0]) || navigator.language || "";
export const language: Language = preferred === "" || preferred.toLowerCase().startsWith("ru") ? "ru" : "en";
