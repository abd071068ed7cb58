// The help screens' descriptions of the encoder and the decoder, as the
// native export wrote them from the desktop's help texts: hard lines, a
// paragraph's first line indented, a heading a line of its own after an empty
// line. The page lets paragraphs wrap at its width.

import { html } from "./texts";

export interface Block {
  heading: boolean;
  text: string;
}

// The text's headings and paragraphs, each paragraph's hard lines joined.
export function blocksOf(text: string): Block[] {
  const blocks: Block[] = [];
  const lines = text.split("\n");
  let paragraph: string[] = [];
  const end = () => {
    if (paragraph.length) blocks.push({ heading: false, text: paragraph.join(" ") });
    paragraph = [];
  };
  lines.forEach((line, i) => {
    if (line.trim() === "") {
      end();
    } else if (/^\s/.test(line)) {
      end();
      paragraph.push(line.trim());
    } else if (paragraph.length === 0 && (i === 0 || lines[i - 1].trim() === "")) {
      blocks.push({ heading: true, text: line.trim() });
    } else {
      paragraph.push(line.trim());
    }
  });
  end();
  return blocks;
}

// One description as an article: its headings and paragraphs.
export function helpArticle(text: string, id: string, labelledBy: string) {
  const article = html("article", { id, class: "help-text", role: "tabpanel", "aria-labelledby": labelledBy, tabindex: "0" });
  for (const b of blocksOf(text)) article.appendChild(html(b.heading ? "h3" : "p", {}, b.text));
  return article;
}
