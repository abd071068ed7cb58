#!/usr/bin/env python3
"""Every Cyrillic string literal of the program's code goes through Qt's
translation: it stands inside translate(...), tr(...) or a QT_TRANSLATE_NOOP
/ QT_TR_NOOP marker. Literals that are circuit notation and never translated
("DD14", "Ст2", "ЛС", pin names) are listed in untranslated_allowed.txt, one
literal's text a line. Prints every other Cyrillic literal with its file and
line, and fails when there is one.

    untranslated_check.py SOURCE_DIR
"""
import pathlib
import re
import sys

FOLDERS = ["app", "lab", "encoder", "decoder", "wordsetup", "help", "screen", "draw", "model", "web/texts"]
TRANSLATING = {"translate", "tr", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TR_NOOP", "qtTrId"}
CYRILLIC = re.compile("[\u0400-\u04FF]")


def literals(text):
    """Yields (line, literal text, name of the call whose parentheses hold it)."""
    i, n, line = 0, len(text), 1
    calls = []  # the identifier before each open parenthesis, innermost last
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "'" and not (i > 0 and (text[i - 1].isalnum())):
            # A character literal (a digit separator follows a digit).
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            raw = i > 0 and text[i - 1] == "R"
            if raw:
                m = re.match(r'"([^(]*)\(', text[i:])
                end = text.find(")" + m.group(1) + '"', i)
                body = text[i + len(m.group(0)):end]
                j = end + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] != '"':
                    j += 2 if text[j] == "\\" else 1
                body = text[i + 1:j]
                j += 1
            yield line, body, calls[-1] if calls else ""
            line += text.count("\n", i, j)
            i = j
        elif c == "(":
            m = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", text[max(0, i - 80):i])
            calls.append(m.group(1) if m else "")
            i += 1
        elif c == ")":
            if calls:
                calls.pop()
            i += 1
        else:
            i += 1


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    source = pathlib.Path(sys.argv[1])
    allowed_file = pathlib.Path(__file__).with_name("untranslated_allowed.txt")
    allowed = {l.rstrip("\n") for l in allowed_file.read_text(encoding="utf-8").splitlines()
               if l.strip() and not l.startswith("#")}
    found = []
    for folder in FOLDERS:
        for path in sorted((source / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            for line, body, call in literals(text):
                if CYRILLIC.search(body) and call not in TRANSLATING and body not in allowed:
                    found.append(f"{path.relative_to(source)}:{line}: \"{body}\"")
    if found:
        print("Cyrillic texts that do not go through the translation (translate, tr, QT_TRANSLATE_NOOP);")
        print("circuit notation belongs in tests/untranslated_allowed.txt:")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
