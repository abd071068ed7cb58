#!/usr/bin/env python3
"""The program as a screen reader meets it on the desktop's accessibility bus.

Run by atspi_run.sh inside a private X server and session bus, with the
program started there. Everything goes through AT-SPI, as a screen reader
would do it: screens are changed by pressing their buttons and menu items
through their actions, the bits are ticked through theirs, "Шаг" is found by
its name and role and pressed through its action. After every step of a word
on both circuits every node of the schematic is read and compared with the
levels the circuit models give (the JSON of atspi_expected); the value
changes and the announcement of "Шаг" are received as events; the encoder's
diagram is read cell by cell; and every control of every screen must have a
name.

    atspi_check.py PID EXPECTED.json [EVIDENCE.txt]
"""

import json
import sys

from a11y_bus import (Atspi, GLib, Program, act, children, choose, find, fresh, press, pump, showing, states,
                      wait_for, walk)

PID = int(sys.argv[1])
EXPECTED = json.load(open(sys.argv[2], encoding="utf-8"))
EVIDENCE = sys.argv[3] if len(sys.argv) > 3 else None

failures = []
evidence = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def note(text):
    print(text, flush=True)


# ---- the bus ---------------------------------------------------------------

events = []


def on_event(event):
    try:
        source = event.source.get_name()
    except GLib.Error:
        source = "?"
    events.append((event.type, source, event.any_data))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-description", "object:property-change:accessible-value",
             "object:value-changed", "object:state-changed:showing"):
    listener.register(kind)

program = Program(PID)
note("program on the bus: %s" % program.app.get_name())
screen = program.screen


# ---- names --------------------------------------------------------------------

CONTROLS = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
            Atspi.Role.MENU_ITEM, Atspi.Role.MENU, Atspi.Role.TEXT, Atspi.Role.ENTRY,
            Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON, Atspi.Role.COMBO_BOX, Atspi.Role.PAGE_TAB,
            Atspi.Role.TABLE, Atspi.Role.CANVAS, Atspi.Role.IMAGE, Atspi.Role.LINK, Atspi.Role.SLIDER}


def check_names(frame):
    """Every control on the screen has a name."""
    seen = 0
    for acc, _ in walk(frame):
        # What is not on view is not read.
        if not showing(acc):
            continue
        role = acc.get_role()
        focusable = states(acc).contains(Atspi.StateType.FOCUSABLE)
        if role in CONTROLS or focusable:
            seen += 1
            if not (acc.get_name() or "").strip():
                fail("%s: a %s without a name" % (frame.get_name(), role.value_nick))
    note("%s: %d controls named" % (frame.get_name(), seen))
    return seen


def dump(frame):
    lines = []
    for acc, depth in walk(frame):
        role = acc.get_role().value_nick
        line = "%s[%s] %r" % ("  " * depth, role, acc.get_name())
        description = acc.get_description()
        if description:
            line += " — %s" % description.replace("\n", " / ")
        if "Value" in acc.get_interfaces():
            line += " = %g" % Atspi.Value.get_current_value(acc)
        lines.append(line)
    return lines


# ---- the circuits ------------------------------------------------------------------

def canvas_of(frame):
    for acc, _ in walk(frame):
        if acc.get_role() == Atspi.Role.CANVAS:
            return acc
    raise LookupError("no schematic on " + frame.get_name())


def _is_part(acc, canvas):
    try:
        return acc.get_parent() == canvas
    except GLib.Error:
        return False


def step_word(frame, expected, circuit):
    """Steps the word to its end through "Шаг", reading every node after each step."""
    canvas = canvas_of(frame)
    parts = children(canvas)
    chips = [p for p in parts if p.get_role() == Atspi.Role.IMAGE]
    nodes = {p.get_name(): p for p in parts if p.get_role() == Atspi.Role.LABEL}
    for chip in chips:
        if not chip.get_name().startswith("DD") or not chip.get_description():
            fail("%s: chip %r has no role told" % (circuit, chip.get_name()))
    if set(nodes) != set(expected[0]):
        fail("%s: nodes read %s, the model has %s" % (circuit, sorted(nodes), sorted(expected[0])))
    note("%s: %d chips, %d nodes" % (circuit, len(chips), len(nodes)))
    # Each node is met once: the indicators that show the levels are not
    # read again beside the canvas's parts.
    twice = [acc.get_name() for acc, _ in walk(frame)
             if acc.get_role() != Atspi.Role.CANVAS and not _is_part(acc, canvas)
             and any((acc.get_name() or "").startswith(name + " = ") for name in nodes)]
    if twice:
        fail("%s: nodes read again outside the schematic: %s" % (circuit, twice[:5]))

    def compare(step):
        wrong = []
        for name, level in expected[step].items():
            if name in nodes:
                got = Atspi.Value.get_current_value(nodes[name])
                if got != level:
                    wrong.append("%s = %g, the model %d" % (name, got, level))
        if wrong:
            fail("%s, step %d: %s" % (circuit, step, "; ".join(wrong)))

    step_button = find(frame, "Шаг", Atspi.Role.PUSH_BUTTON)
    compare(0)
    for step in range(1, len(expected)):
        if not states(step_button).contains(Atspi.StateType.ENABLED):
            fail("%s: \"Шаг\" disabled before step %d" % (circuit, step))
            return
        del events[:]
        act(step_button, "Press", "press")
        prefix = "Шаг %d:" % step
        # The step's news comes as a notification coming on view in a status
        # bar, named by what it tells: a reader speaks it unasked.
        def news():
            return [source for kind, source, detail in events
                    if kind == "object:state-changed:showing" and source.startswith(prefix)]
        wait_for("step %d told" % step, news, timeout=30.0)
        told = news()[0]
        pump(0.02)
        compare(step)
        changed = {name for name, level in expected[step].items() if expected[step - 1][name] != level}
        heard = {source for kind, source, _ in events if "value" in kind and source in nodes}
        if heard != changed:
            fail("%s, step %d: value changes heard for %s, levels changed on %s" %
                 (circuit, step, sorted(heard), sorted(changed)))
        if step == 12 and circuit == "encoder":
            evidence.append("The announcement of step 12 on the encoder, as received from the bus:")
            for kind, source, data in events:
                if "value" in kind:
                    data = "value now read: %g" % Atspi.Value.get_current_value(nodes[source])
                elif isinstance(data, Atspi.Accessible):
                    data = "object %r" % data.get_name()
                evidence.append("  %s  source %r  %s" % (kind, source, data))
            evidence.append("  and the news shown: %s" % told)
    wait_for("\"Шаг\" disabled at the end of the word",
             lambda: not states(step_button).contains(Atspi.StateType.ENABLED))
    note("%s: %d steps read, every level as the model has it" % (circuit, len(expected) - 1))


class Table:
    """A table read through the bus."""

    def __init__(self, frame):
        self.acc = next(acc for acc, _ in walk(frame) if acc.get_role() == Atspi.Role.TABLE)

    def rows(self):
        return Atspi.Table.get_n_rows(self.acc)

    def columns(self):
        return Atspi.Table.get_n_columns(self.acc)

    def row(self, r):
        return Atspi.Table.get_row_description(self.acc, r)

    def column(self, c):
        return Atspi.Table.get_column_description(self.acc, c)

    def cell(self, r, c):
        # The cell the keys reached is named with its signal and step, its
        # level last ("G, шаг 1: 1").
        return Atspi.Table.get_accessible_at(self.acc, r, c).get_name().rsplit(" ", 1)[-1]


def read_table(frame, expected, keep=False):
    t = Table(frame)
    rows, columns = t.rows(), t.columns()
    want_rows = expected["rows"]
    if rows != len(want_rows) or columns != len(want_rows[0]):
        fail("diagram %s: %d x %d cells, the model has %d x %d" %
             (frame.get_name(), rows, columns, len(want_rows), len(want_rows[0])))
        return
    for r in range(rows):
        caption = t.row(r)
        if caption != expected["captions"][r]:
            fail("diagram row %d reads %r, its caption is %r" % (r, caption, expected["captions"][r]))
        got = "".join(t.cell(r, c) for c in range(columns))
        if got != want_rows[r]:
            fail("diagram row %s reads %s, the trace is %s" % (caption, got, want_rows[r]))
    note("diagram %s: %d rows x %d steps read cell by cell" % (frame.get_name(), rows, columns))
    if keep:
        evidence.append("The first row of the diagram %s, cell by cell: %s: %s" %
                        (frame.get_name(), t.row(0),
                         " ".join("%s=%s" % (t.column(c), t.cell(0, c)) for c in range(min(columns, 12)))))


# ---- the walk through the program ----------------------------------------------------

named = 0
start = screen("Кодер и декодер кода Хэмминга", timeout=30)
named += check_names(start)
press(start, "Вход")

choice = screen("Выбор операции")
named += check_names(choice)
press(choice, "Кодер кода Хэмминга")

encoder = screen("Кодер кода Хэмминга")
named += check_names(encoder)
for bit in ("a7", "a3"):
    box = find(encoder, bit, Atspi.Role.CHECK_BOX)
    act(box, "Toggle", "toggle", "Press", "press")
    wait_for(bit + " ticked", lambda: states(box).contains(Atspi.StateType.CHECKED))
evidence.append("The encoder screen as the accessibility bus shows it (a7 and a3 ticked, before the first step):")
evidence.extend(dump(encoder))
evidence.append("")
step_word(encoder, EXPECTED["encoder"]["steps"], "encoder")

choose(encoder, "Диаграмма")
diagram = screen("Временная диаграмма кодера")
named += check_names(diagram)
read_table(diagram, EXPECTED["encoder"]["diagram"], keep=True)
choose(diagram, "Убрать диаграмму")

encoder = screen("Кодер кода Хэмминга")
choose(encoder, "Справка")
named += check_names(screen("Справка"))
choose(screen("Справка"), "Убрать справку")

encoder = screen("Кодер кода Хэмминга")
choose(encoder, "Выход")
choice = screen("Выбор операции")
press(choice, "Декодер кода Хэмминга")

word = screen("Задание кодового слова")
named += check_names(word)
for bit in ("a7", "a5"):
    press(word, bit)
press(word, "Внести ошибку")
error = screen("Задание вектора ошибки")
named += check_names(error)
press(error, "e6")
press(error, "Принять")

decoder = screen("Декодер кода Хэмминга")
named += check_names(decoder)
step_word(decoder, EXPECTED["decoder"]["steps"], "decoder")

choose(decoder, "Диаграмма")
diagram = screen("Временная диаграмма декодера")
named += check_names(diagram)
read_table(diagram, EXPECTED["decoder"]["diagram"])
choose(diagram, "Убрать диаграмму")

decoder = screen("Декодер кода Хэмминга")
choose(decoder, "Справка")
named += check_names(screen("Справка"))
choose(screen("Справка"), "Убрать справку")

decoder = screen("Декодер кода Хэмминга")
choose(decoder, "Урок", "Лабораторная работа")
lab = screen("Лабораторная работа")
named += check_names(lab)
student = find(lab, "Фамилия и имя:", Atspi.Role.TEXT)
Atspi.EditableText.set_text_contents(student, "Иванов Иван")
press(lab, "Начать")
wait_for("the lab's tasks", lambda: any(acc.get_name() == "Проверить" and showing(acc)
                                        for acc, _ in walk(fresh(lab))))
named += check_names(lab)

note("%d controls named on the screens walked" % named)
if EVIDENCE:
    with open(EVIDENCE, "w", encoding="utf-8") as f:
        f.write("\n".join(evidence) + "\n")
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("every check held")
