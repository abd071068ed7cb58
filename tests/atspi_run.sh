#!/usr/bin/env bash
# The desktop accessibility check, headless: a private X server, a session
# bus of its own with the accessibility bus and the AT-SPI registry on it, the
# program there with its accessibility always on, and atspi_check.py reading
# and driving it as a screen reader would. Needs no display, no terminal and
# no user session; runs as root as well.
#
#   atspi_run.sh PROGRAM EXPECTED_HELPER CHECK_SCRIPT [EVIDENCE_FILE]
#
# HAMMING_ATSPI_EVIDENCE names a file for the encoder screen's tree and a
# step's announcement as received (the fourth argument does the same).
set -euo pipefail

program=$1
helper=$2
check=$3
evidence=${4:-${HAMMING_ATSPI_EVIDENCE:-}}

# In the sanitizer build the program runs on X11 here, where the keyboard
# library hands strndup a keymap name that is not NUL-terminated (with its
# length, as strndup allows); the strict string check would call that a read
# past the buffer.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi

if [ "${HAMMING_ATSPI_INSIDE:-}" != 1 ]; then
    work=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
        rm -rf "$work"
    }
    trap cleanup EXIT

    # The levels to expect, from the circuit models.
    QT_QPA_PLATFORM=offscreen timeout 60 "$helper" >"$work/expected.json" </dev/null

    # A private X server on the first free display, which it tells through
    # the pipe.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not tell its display"; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"

    # Nothing of a desktop session around reaches in.
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY XAUTHORITY

    # The session bus lives as long as what runs inside it.
    export HAMMING_ATSPI_INSIDE=1 HAMMING_ATSPI_WORK="$work"
    # A home of its own: the lab writes the student's work file there.
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # A session that fails is tried once more, from a fresh bus and home: on
    # a loaded machine the check has now and then failed where a second try
    # passed. The first try's output stays above the second's.
    if timeout 170 dbus-run-session -- bash "$0" "$program" "$helper" "$check" "$evidence" </dev/null; then
        exit 0
    fi
    echo "--- the check failed; once more in a fresh session"
    rm -rf "$HOME" "$XDG_RUNTIME_DIR"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    timeout 170 dbus-run-session -- bash "$0" "$program" "$helper" "$check" "$evidence" </dev/null
    exit $?
fi

# Inside the session bus: the accessibility bus (its launcher is started by
# the session bus on the first question, and starts the registry), then the
# program, then the check.
work=$HAMMING_ATSPI_WORK
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
}
trap finish EXIT

for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$work/address" 2>"$work/bus.log"; then
        break
    fi
    sleep 0.1
done
grep -q unix "$work/address" || { cat "$work/bus.log"; echo "the accessibility bus did not start"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!

status=0
# The distribution's Python, which has the AT-SPI bindings, whatever else
# stands first on the path.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
timeout 150 "$python" "$check" "$program_pid" "$work/expected.json" ${evidence:+"$evidence"} || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program said:"
    cat "$work/program.log"
fi
exit "$status"
