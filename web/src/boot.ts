// The page's first frame: its title, in the page's language, painted before
// the bundle with the models, the lab's rules and the texts (app.js, most of
// the site) is fetched and compiled. app.js takes the page over from there.

import title from "hamming-gen/title.json";
import { language } from "./language";

document.documentElement.lang = language;
document.title = title[language];
const header = document.createElement("header");
const heading = document.createElement("h1");
heading.textContent = title[language];
header.append(heading);
document.getElementById("app")!.append(header);

let loading = false;
const load = () => {
  if (loading) return;
  loading = true;
  const script = document.createElement("script");
  script.src = "app.js";
  document.head.append(script);
};
// After the frame with the title; a hidden tab paints no frames, and loads
// after a tenth of a second.
requestAnimationFrame(() => setTimeout(load, 0));
setTimeout(load, 100);
