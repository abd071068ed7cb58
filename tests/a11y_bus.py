"""The program on the desktop's accessibility bus, as the reader checks meet it.

Shared by atspi_check.py and orca_check.py: finding the program and its
screens, walking and searching their trees, pressing through the objects'
actions, pressing keys as a student does (xdotool), and waiting for the bus
to catch up. Runs under the distribution's Python, which has the AT-SPI
bindings.
"""

import subprocess
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401  (Atspi for the checks)

# The library's older calls still work; their notices would only crowd the log.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def pump(seconds=0.0):
    """Lets the events that arrived reach their listeners, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, condition, timeout=30.0):
    """The first true answer of `condition`, asked until `timeout` runs out."""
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
        time.sleep(0.02)


def fresh(acc):
    """Forgets what the library cached of an object, so that it is asked again."""
    acc.clear_cache()
    return acc


def children(acc):
    try:
        fresh(acc)
        return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count())) if c is not None]
    except GLib.Error:
        return []


def walk(acc, depth=0):
    """Every object under `acc` with its depth, `acc` first; a table's cells
    are read where the table is read."""
    yield acc, depth
    if depth > 14 or acc.get_role() == Atspi.Role.TABLE:
        return
    for c in children(acc):
        yield from walk(c, depth + 1)


def states(acc):
    return fresh(acc).get_state_set()


def showing(acc):
    return states(acc).contains(Atspi.StateType.SHOWING)


def focused(acc):
    return states(acc).contains(Atspi.StateType.FOCUSED)


def find(root, name, role):
    for acc, _ in walk(root):
        if acc.get_role() == role and acc.get_name() == name:
            return acc
    raise LookupError("no %s named %r under %s" % (role.value_nick, name, root.get_name()))


def act(acc, *names):
    """Performs the first of the named actions that the object offers."""
    offered = [Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]
    for name in names:
        if name in offered:
            Atspi.Action.do_action(acc, offered.index(name))
            return
    raise LookupError("%s offers %s, none of %s" % (acc.get_name(), offered, names))


def press(root, name, role=Atspi.Role.PUSH_BUTTON):
    act(find(root, name, role), "Press", "press", "Toggle", "toggle")


def choose(frame, *path):
    """Chooses a menu item by the names along its menu path."""
    item = frame
    for name in path[:-1]:
        item = find(item, name, Atspi.Role.MENU_ITEM)
    act(find(item, path[-1], Atspi.Role.MENU_ITEM), "Press", "press")


def key(name):
    """A key pressed and let go, as the student does it."""
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


class Program:
    """The program of process `pid`, once it is on the bus."""

    def __init__(self, pid, timeout=30.0):
        def application():
            for app in children(Atspi.get_desktop(0)):
                try:
                    if app.get_process_id() == pid:
                        return app
                except GLib.Error:
                    pass
            return None
        self.app = wait_for("the program on the accessibility bus", application, timeout)

    def screen(self, title, timeout=30.0):
        """The screen on view with this title."""
        def find_screen():
            for frame in children(self.app):
                if frame.get_name() == title and showing(frame):
                    return frame
            return None
        return wait_for("the screen " + title, find_screen, timeout)
