// The page's one message box, as the desktop's information box: its text and
// "OK", modal; the focus goes back where it was when it closes.

import { html } from "./texts";

let box: HTMLDialogElement | undefined;
let text: HTMLElement;

export function showMessage(message: string) {
  if (!box) {
    box = html("dialog", { id: "message", role: "alertdialog", "aria-labelledby": "message-text" });
    text = html("p", { id: "message-text" });
    const ok = html("button", { type: "button" }, "OK");
    ok.addEventListener("click", () => box!.close());
    box.append(text, ok);
    document.body.appendChild(box);
  }
  text.textContent = message;
  box.showModal();
}
