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
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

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
        "step": "Шаг", "schematic": "Схема", "of step": "шаг", "table": "таблиц",
        "encoder steps": ["Шаг 1: ", "Шаг 2: "],
        "decoder steps": ["Шаг 1: "],
    },
    "en": {
        "start": "Hamming Code Encoder and Decoder", "enter": "Start",
        "choice": "Choose operation", "encoder button": "Hamming encoder", "decoder button": "Hamming decoder",
        "encoder": "Hamming Encoder", "decoder": "Hamming Decoder",
        "word": "Code word", "accept": "Accept", "exit": "Exit",
        "step": "Step", "schematic": "Schematic", "of step": "step", "table": "table with",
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


# ---- the program on the bus ------------------------------------------------------

def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, timeout=30.0):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > end:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.05)


def children(acc):
    try:
        acc.clear_cache()
        return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count())) if c is not None]
    except GLib.Error:
        return []


def walk(acc, depth=0):
    yield acc
    if depth > 12 or acc.get_role() == Atspi.Role.TABLE:
        return
    for c in children(acc):
        yield from walk(c, depth + 1)


def application():
    for app in children(Atspi.get_desktop(0)):
        try:
            if app.get_process_id() == PID:
                return app
        except GLib.Error:
            pass
    return None


def screen(title):
    def find():
        for frame in children(app):
            if frame.get_name() == title and frame.get_state_set().contains(Atspi.StateType.SHOWING):
                return frame
        return None
    return wait_for("the screen " + title, find)


def find(root, name, role):
    for acc in walk(root):
        if acc.get_role() == role and acc.get_name() == name:
            return acc
    raise LookupError("no %s named %r under %s" % (role.value_nick, name, root.get_name()))


def act(acc, *names):
    offered = [Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]
    for name in names:
        if name in offered:
            Atspi.Action.do_action(acc, offered.index(name))
            return
    raise LookupError("%s offers %s, none of %s" % (acc.get_name(), offered, names))


def press(root, name, role=Atspi.Role.PUSH_BUTTON):
    act(find(root, name, role), "Press", "press")


def choose(frame, name):
    act(find(frame, name, Atspi.Role.MENU_ITEM), "Press", "press")


def focused(acc):
    acc.clear_cache()
    return acc.get_state_set().contains(Atspi.StateType.FOCUSED)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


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
    for k in ("Right", "Down"):
        since = len(spoken())
        key(k)
        said = wait_said(since, r"^[^,]+, " + TEXTS["of step"] + r" \d+: [01]\b")
        if said is None:
            fail("%s: after %s in the diagram, Orca read no cell: %r" % (circuit, k, spoken()[since:]))
            return
        settle()
        said = spoken()[since:]
        note("%s: in the diagram, %s: %r" % (circuit, k, said))
        said_log.append("%s, diagram, after %s: %s" % (circuit, k, " | ".join(said)))
    key("Escape")
    settle()


app = wait_for("the program on the accessibility bus", application)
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
opened = len(spoken())
press(word, TEXTS["accept"])
decoder = screen(TEXTS["decoder"])
step_and_hear(decoder, "decoder", TEXTS["decoder steps"], opened)

if SPEECH:
    with open(SPEECH, "w", encoding="utf-8") as f:
        f.write("\n".join(said_log) + "\n")
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("%s: every step heard as it happened" % LANG)
