#!/usr/bin/env python3
"""What Orca says while a student steps both circuits from the keyboard.

Run by orca_run.sh inside a session with Orca and the program started in it.
The screens are changed through the buttons' accessible actions; the steps
are taken with the keys a student presses (xdotool), the focus left on
"Шаг". Orca's debug file holds what it said, one "SPEECH OUTPUT" line per
utterance: after each step the step's news must be heard, unasked and once,
as the phrase below.

    orca_check.py PID ORCA_DEBUG_FILE LANG [SPEECH.txt]
"""

import re
import sys
import time

from a11y_bus import Atspi, Program, act, choose, find, focused, key, press, showing, wait_for, walk

PID = int(sys.argv[1])
DEBUG = sys.argv[2]
LANG = sys.argv[3]
SPEECH = sys.argv[4] if len(sys.argv) > 4 else None

# The screens' names and what a student hears after a step, in each language:
# the encoder and the decoder from their first word (all zeros), first step.
TEXTS = {
    "ru": {
        "start": "Кодер и декодер кода Хэмминга", "enter": "Вход",
        "choice": "Выбор операции", "encoder button": "Кодер кода Хэмминга", "decoder button": "Декодер кода Хэмминга",
        "encoder": "Кодер кода Хэмминга", "decoder": "Декодер кода Хэмминга",
        "word": "Задание кодового слова", "accept": "Принять", "exit": "Выход",
        "step": "Шаг", "schematic": "Схема", "of step": "шаг", "table": "таблиц", "line": "ЛС",
        "lesson": "Урок", "lab": "Лабораторная работа", "full name": "Фамилия и имя:", "begin": "Начать",
        "check": "Проверить", "variant": "Вариант", "task 2": r"Задание 2\. ", "to encoder": "К кодеру",
        "prediction": "Предсказание: ", "predicted": "предсказано", "proved": "верно|неверно", "verdict": r"Верно\.|Неверно\. ", "right answer": "Правильный ответ",
        "encoder steps": ["Шаг 1: ", "Шаг 2: "],
        "decoder steps": ["Шаг 1: "],
    },
    "en": {
        "start": "Hamming Code Encoder and Decoder", "enter": "Start",
        "choice": "Choose operation", "encoder button": "Hamming encoder", "decoder button": "Hamming decoder",
        "encoder": "Hamming Encoder", "decoder": "Hamming Decoder",
        "word": "Code word", "accept": "Accept", "exit": "Exit",
        "step": "Step", "schematic": "Schematic", "of step": "step", "table": "table with", "line": "LS",
        "lesson": "Lesson", "lab": "Lab work", "full name": "Full name:", "begin": "Begin",
        "check": "Check", "variant": "Variant", "task 2": r"Task 2\. ", "to encoder": "To encoder",
        "prediction": "Prediction: ", "predicted": "predicted", "proved": "right|wrong", "verdict": r"Right\.|Wrong\. ", "right answer": "right answer",
        "encoder steps": ["Step 1: ", "Step 2: "],
        "decoder steps": ["Step 1: "],
    },
}[LANG]

# How long Orca may take to speak a step: the student hears it within a
# second (the time is printed); a loaded machine is given more, since the
# program holds each key until Orca has seen it.
HEARD_WITHIN = 30.0

failures = []
said_log = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def note(text):
    print(text, flush=True)


# ---- what Orca said ------------------------------------------------------------

# "SPEECH OUTPUT: 'text'" and the voice after it, if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?\s*$")


def spoken():
    """Every utterance Orca has spoken so far, in order."""
    with open(DEBUG, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for m in (SPOKEN.search(line) for line in f) if m]


def wait_heard(since, want, timeout=HEARD_WITHIN, but=None):
    """The utterances after the first `since` once one starts with `want`
    (and does not contain `but`)."""
    end = time.monotonic() + timeout
    while True:
        said = spoken()[since:]
        if any(s.startswith(want) and not (but and but in s) for s in said):
            return said
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def settle(seconds=1.5):
    """Lets Orca finish speaking what the last change brought."""
    end = time.monotonic() + 10
    count = len(spoken())
    while time.monotonic() < end:
        time.sleep(seconds)
        now = len(spoken())
        if now == count:
            return
        count = now


# ---- the steps ----------------------------------------------------------------------

def step_and_hear(frame, circuit, wants, opened):
    step = find(frame, TEXTS["step"], Atspi.Role.PUSH_BUTTON)
    wait_for('"%s" focused on the %s' % (TEXTS["step"], circuit), lambda: focused(step), timeout=30)
    # The keys go to the window once Orca has followed the focus there: it
    # speaks "Шаг" as it lands on it. Orca 43 takes the window's activation
    # first and may speak the focus only at the next key: a Shift alone,
    # which the program ignores, brings it.
    heard_focus = None
    for _ in range(4):
        heard_focus = wait_heard(opened, TEXTS["step"] + " ", timeout=5, but=":")
        if heard_focus is not None:
            break
        key("shift")
    if heard_focus is None:
        fail('%s: Orca never spoke the focus on "%s": %r' % (circuit, TEXTS["step"], spoken()[opened:]))
    settle()
    for want in wants:
        since = len(spoken())
        started = time.monotonic()
        key("Return")
        said = wait_heard(since, want)
        if said is None:
            fail("%s: after Enter, Orca did not say %r; it said %r" % (circuit, want, spoken()[since:]))
            continue
        took = time.monotonic() - started
        settle()
        said = spoken()[since:]
        news = [s for s in said if s.startswith(want)]
        note("%s: %r heard %.1f s after the key" % (circuit, news[0], took))
        said_log.append("%s, after Enter: %s" % (circuit, " | ".join(said)))
        if len(news) != 1:
            fail("%s: the step was spoken %d times: %r" % (circuit, len(news), said))
        if not re.fullmatch(re.escape(want) + r"[^=]+ = [01](, [^=]+ = [01])*\.", news[0]):
            fail("%s: the step's news is not a list of nodes and levels: %r" % (circuit, news[0]))
        # Nothing of the step is spoken but its news (Orca may still follow
        # the focus to "Шаг" late): no stale words, no object where text
        # was due.
        others = [s for s in said if not s.startswith(want) and not s.startswith(TEXTS["step"] + " ")]
        if others:
            fail("%s: after the step Orca also said %r" % (circuit, others))
        if not focused(step):
            fail('%s: the focus left "%s"' % (circuit, TEXTS["step"]))


def wait_said(since, pattern, timeout=HEARD_WITHIN):
    """The utterances after the first `since` once one matches `pattern`."""
    end = time.monotonic() + timeout
    while True:
        said = spoken()[since:]
        if any(re.search(pattern, s) for s in said):
            return said
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def walk_canvas(frame, circuit):
    """Tab to the schematic, then Right: Orca speaks the part reached."""
    canvas = find(frame, TEXTS["schematic"], Atspi.Role.CANVAS)
    for _ in range(12):
        key("Tab")
        time.sleep(0.3)
        if focused(canvas):
            break
    if not focused(canvas):
        fail("%s: Tab never reached the schematic" % circuit)
        return
    settle()
    for _ in range(2):
        since = len(spoken())
        key("Right")
        said = wait_said(since, r"DD\d+")
        if said is None:
            fail("%s: after Right on the schematic, Orca named no part: %r" % (circuit, spoken()[since:]))
            return
        settle()
        said = spoken()[since:]
        note("%s: on the schematic, Right: %r" % (circuit, said))
        said_log.append("%s, schematic, after Right: %s" % (circuit, " | ".join(said)))


def walk_diagram(circuit):
    """F2 shows the diagram with the focus in its table; Right then Down:
    Orca speaks each cell reached with its signal and step."""
    since = len(spoken())
    key("F2")
    said = wait_said(since, TEXTS["table"])
    if said is None:
        fail("%s: after F2, Orca did not land in the diagram's table: %r" % (circuit, spoken()[since:]))
        return
    settle()
    said_log.append("%s, after F2: %s" % (circuit, " | ".join(spoken()[since:])))
    # Right to step 2 of G, then down to DD11 and to the line signal.
    for k, row in (("Right", "G"), ("Down", "DD11"), ("Down", TEXTS["line"])):
        since = len(spoken())
        key(k)
        cell = r"^%s, %s \d+: [01]\b" % (re.escape(row), TEXTS["of step"])
        said = wait_said(since, cell)
        if said is None:
            fail("%s: after %s in the diagram, Orca read no cell of %s: %r" % (circuit, k, row, spoken()[since:]))
            return
        settle()
        said = spoken()[since:]
        note("%s: in the diagram, %s: %r" % (circuit, k, said))
        said_log.append("%s, diagram, after %s: %s" % (circuit, k, " | ".join(said)))
        # The cell reached is all that is said: no level of the cell left
        # before it ("1."), nothing read twice.
        cells = [s for s in said if re.search(cell, s)]
        stray = [s for s in said if re.fullmatch(r"[01?]\.?", s.strip()) or re.match(r"[01?]\.?\s", s)]
        if stray or len(cells) != 1:
            fail("%s: after %s in the diagram Orca said %r, not the cell alone" % (circuit, k, said))
    key("Escape")
    settle()


def toggle_bit(frame, name):
    """Tab to the bit's box on a word dialog, then Space: Orca says the bit
    and its new level (with the check bits that followed it), once."""
    box = find(frame, name, Atspi.Role.PUSH_BUTTON)
    for _ in range(12):
        if focused(box):
            break
        key("Tab")
        time.sleep(0.3)
    if not focused(box):
        fail("word dialog: Tab never reached %s" % name)
        return
    settle()
    since = len(spoken())
    key("space")
    told = r"^%s = 1\b" % re.escape(name)
    said = wait_said(since, told)
    if said is None:
        fail("word dialog: after Space on %s, Orca did not say its level: %r" % (name, spoken()[since:]))
        return
    settle()
    said = spoken()[since:]
    note("word dialog: Space on %s: %r" % (name, said))
    said_log.append("word dialog, Space on %s: %s" % (name, " | ".join(said)))
    news = [s for s in said if re.search(told, s)]
    if len(news) != 1 or not re.fullmatch(r"%s = 1(, [ae]\d = [01])*\." % re.escape(name), news[0]):
        fail("word dialog: Space on %s was told %r" % (name, said))


def lab_heard(frame):
    """The lab from the decoder's menu: "Начать" tells the variant and the
    first question; the bits set and "Проверить" pressed, the verdict is
    told. No right answer is heard before the verdict gives it."""
    choose(frame, TEXTS["lesson"], TEXTS["lab"])
    lab = screen(TEXTS["lab"])
    student = find(lab, TEXTS["full name"], Atspi.Role.TEXT)
    Atspi.EditableText.set_text_contents(student, "Ivanov Ivan")
    settle()
    since = len(spoken())
    press(lab, TEXTS["begin"])
    said = wait_said(since, r"^%s \d+ — Ivanov Ivan\. \S" % TEXTS["variant"])
    if said is None:
        fail("lab: after %s, Orca did not tell the variant and the question: %r" % (TEXTS["begin"], spoken()[since:]))
        return
    settle()
    said = spoken()[since:]
    note("lab: after %s: %r" % (TEXTS["begin"], said))
    said_log.append("lab, after %s: %s" % (TEXTS["begin"], " | ".join(said)))
    if not set_bits(lab):
        fail("lab: the first question asks no bits")
        return
    settle()
    before = spoken()
    since = len(before)
    press(lab, TEXTS["check"])
    said = wait_said(since, r"^(%s)" % TEXTS["verdict"])
    if said is None:
        fail("lab: after %s, Orca told no verdict: %r" % (TEXTS["check"], spoken()[since:]))
        return
    settle()
    said = spoken()[since:]
    note("lab: after %s: %r" % (TEXTS["check"], said))
    said_log.append("lab, after %s: %s" % (TEXTS["check"], " | ".join(said)))
    early = [s for s in before if TEXTS["right answer"].lower() in s.lower()]
    if early:
        fail("lab: a right answer was heard before it was earned: %r" % early)

    return lab


def set_bits(lab):
    """Every bit the question asks, set to 0 through its button's action."""
    bits = [acc for acc, _ in walk(lab)
            if acc.get_role() == Atspi.Role.PUSH_BUTTON and re.fullmatch(r"a\d = \?", acc.get_name() or "")]
    for bit in bits:
        act(bit, "Press", "press")
    return bits


def prediction_heard(lab):
    """Task 2 from the keys alone: the lab goes on to it once task 1 is
    checked (a second wrong answer ends it); on the encoder, stepped to the
    step before the one asked about, the focus is on a "?" mark; each mark
    set by a key is told with its node and value, and the step tells every
    prediction's verdict."""
    for _ in range(2):
        if any(re.search(TEXTS["task 2"], s) for s in spoken()):
            break
        set_bits(lab)
        settle()
        since = len(spoken())
        press(lab, TEXTS["check"])
        wait_said(since, TEXTS["task 2"])
    if not any(re.search(TEXTS["task 2"], s) for s in spoken()):
        fail("lab: task 2 was never told: %r" % spoken()[-3:])
        return
    settle()
    press(lab, TEXTS["to encoder"])
    encoder = screen(TEXTS["encoder"])

    def marks():
        return [acc for acc, _ in walk(encoder)
                if (acc.get_name() or "").startswith(TEXTS["prediction"]) and showing(acc)]
    for _ in range(12):
        if any(focused(m) for m in marks()):
            break
        if not marks():
            press(encoder, TEXTS["step"])
        settle(1.0)
    found = marks()
    if not found or not any(focused(m) for m in found):
        fail("encoder: no prediction mark took the focus: %r" % [m.get_name() for m in found])
        return
    settle()
    for i in range(len(found)):
        if i:
            key("Tab")
            settle(1.0)
        since = len(spoken())
        key("1")
        told = r"%s.*, %s 1" % (TEXTS["prediction"], TEXTS["predicted"])
        said = wait_said(since, told)
        if said is None:
            fail("encoder: after 1 on a prediction mark Orca said %r" % spoken()[since:])
            return
        settle()
        said = spoken()[since:]
        note("encoder: 1 on prediction mark %d: %r" % (i + 1, said))
        said_log.append("encoder, 1 on prediction mark %d: %s" % (i + 1, " | ".join(said)))
    since = len(spoken())
    press(encoder, TEXTS["step"])
    verdict = r"%s.*, %s 1, (%s)" % (TEXTS["prediction"], TEXTS["predicted"], TEXTS["proved"])
    said = wait_said(since, verdict)
    if said is None:
        fail("encoder: after the predicted step Orca told no verdict: %r" % spoken()[since:])
        return
    settle()
    said = spoken()[since:]
    note("encoder: after the predicted step: %r" % said)
    said_log.append("encoder, after the predicted step: %s" % " | ".join(said))
    one = r"%s[^;]*?, %s 1, (%s)" % (TEXTS["prediction"], TEXTS["predicted"], TEXTS["proved"])
    verdicts = [v for s in said for v in re.findall(one, s)]
    if len(verdicts) != len(found):
        fail("encoder: %d marks set, %d verdicts heard: %r" % (len(found), len(verdicts), said))


program = Program(PID)
screen = program.screen
note("%s: program on the bus, Orca said %r at its start" % (LANG, spoken()[:1]))

start = screen(TEXTS["start"])
press(start, TEXTS["enter"])
choice = screen(TEXTS["choice"])
opened = len(spoken())
press(choice, TEXTS["encoder button"])
encoder = screen(TEXTS["encoder"])
step_and_hear(encoder, "encoder", TEXTS["encoder steps"], opened)
walk_canvas(encoder, "encoder")
walk_diagram("encoder")

choose(encoder, TEXTS["exit"])
choice = screen(TEXTS["choice"])
press(choice, TEXTS["decoder button"])
word = screen(TEXTS["word"])
toggle_bit(word, "a7")
opened = len(spoken())
press(word, TEXTS["accept"])
decoder = screen(TEXTS["decoder"])
step_and_hear(decoder, "decoder", TEXTS["decoder steps"], opened)
lab = lab_heard(decoder)
if lab is not None:
    prediction_heard(lab)

# The English program never speaks the Russian notation of the line signal.
if LANG == "en":
    russian = [s for s in spoken() if "ЛС" in s]
    if russian:
        fail("en: Orca said the Russian abbreviation: %r" % russian)

if SPEECH:
    with open(SPEECH, "w", encoding="utf-8") as f:
        f.write("\n".join(said_log) + "\n")
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("%s: every step heard as it happened" % LANG)
