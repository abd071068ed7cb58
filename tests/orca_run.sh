#!/usr/bin/env bash
# The program heard through a real screen reader, headless: a private X
# server, and for each language a session bus of its own with the
# accessibility bus, the AT-SPI registry, a window manager, speech-dispatcher
# speaking through espeak-ng into an ALSA file sink, and Orca writing what it
# says to its debug file. orca_check.py drives the program with the keyboard
# (xdotool) and holds Orca's "SPEECH OUTPUT" lines against the phrases a
# student must hear.
#
#   orca_run.sh PROGRAM CHECK_SCRIPT [SPEECH_FILE]
#
# SPEECH_FILE (or HAMMING_ORCA_SPEECH) receives what Orca said in both
# languages. Exits 77 (skipped) when the reader itself cannot start here
# (Orca never speaks its first sentence): that is the machine, not the
# program; anything the program is heard to say wrongly, or not at all, fails.
set -euo pipefail

program=$1
check=$2
speech=${3:-${HAMMING_ORCA_SPEECH:-}}
skip=77

# In the sanitizer build the program runs on X11 here, where the keyboard
# library hands strndup a keymap name that is not NUL-terminated (with its
# length, as strndup allows); the strict string check would call that a read
# past the buffer.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi

if [ "${HAMMING_ORCA_INSIDE:-}" != 1 ]; then
    for tool in Xvfb dbus-run-session openbox orca speech-dispatcher espeak-ng xdotool /usr/bin/python3; do
        if ! command -v "$tool" >/dev/null; then
            echo "!!! SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
            exit $skip
        fi
    done
    work=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
        rm -rf "$work"
    }
    trap cleanup EXIT

    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; echo "!!! SKIPPED: Xvfb did not start"; exit $skip; }
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "!!! SKIPPED: Xvfb did not tell its display"; exit $skip; }
    export DISPLAY=":$(head -n1 "$work/display")"
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY XAUTHORITY
    export HAMMING_ORCA_INSIDE=1 HAMMING_ORCA_WORK="$work"
    [ -n "$speech" ] && : >"$speech"

    # A home of its own for each session: speech-dispatcher's settings send
    # the sound to an ALSA file sink (with no sound device it never answers,
    # and Orca stalls after its first sentence); Orca keeps its settings
    # there too.
    fresh_home() {
        rm -rf "$work/home" "$work/runtime"
        mkdir -p "$work/home/.config/speech-dispatcher" "$work/runtime"
        chmod 700 "$work/runtime"
        cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
EOF
        cat >"$work/home/.asoundrc" <<'EOF'
pcm.!default {
    type file
    slave.pcm "null"
    file "/dev/null"
    format "raw"
}
EOF
    }
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"

    result=0
    for lang in ru en; do
        # A session that fails is tried once more from a fresh bus and
        # home: on a loaded machine the reader may start too late.
        status=0
        for try in 1 2; do
            fresh_home
            status=0
            timeout 130 dbus-run-session -- bash "$0" "$program" "$check" "$lang" </dev/null || status=$?
            [ "$status" -eq 0 ] && break
            [ "$try" -eq 1 ] && echo "--- $lang: the check did not pass (status $status); once more in a fresh session"
        done
        if [ -n "$speech" ] && [ -f "$work/speech-$lang.txt" ]; then
            { echo "== $lang"; cat "$work/speech-$lang.txt"; } >>"$speech"
        fi
        if [ "$status" -eq $skip ]; then
            [ "$result" -eq 0 ] && result=$skip
        elif [ "$status" -ne 0 ]; then
            result=1
        fi
    done
    if [ "$result" -eq $skip ]; then
        echo "!!! SKIPPED: the screen reader could not start on this machine; nothing of the program was heard"
    fi
    exit "$result"
fi

# Inside a session bus, for one language ($3).
lang=$3
work=$HAMMING_ORCA_WORK
debug="$work/orca-$lang.debug"
rm -f "$debug"
pids=()
speechd_pid=
finish() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    if [ -f "$work/speechd.pid" ]; then
        kill "$(cat "$work/speechd.pid")" 2>/dev/null || true
        rm -f "$work/speechd.pid"
    fi
}
trap finish EXIT

if [ "$lang" = ru ]; then
    locale=ru_RU.UTF-8
else
    locale=C.UTF-8
fi
export LANG=$locale LANGUAGE= LC_ALL=

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$work/address" 2>>"$work/bus.log"; then
        break
    fi
    sleep 0.1
done
grep -q unix "$work/address" || { cat "$work/bus.log"; echo "!!! the accessibility bus did not start"; exit 77; }
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# speech-dispatcher started here, so that it goes with the session (Orca
# would otherwise start one that outlives it).
speech-dispatcher -d -t 0 -P "$work/speechd.pid" >"$work/speechd.log" 2>&1 || true

# Orca under the distribution's Python, which has the AT-SPI bindings,
# whatever other Python stands first on the path. Its debug file is written
# through a buffer; each line is flushed here, so that what it said is read
# as soon as it said it.
launch='
import runpy, sys
import orca.debug as debug
print_line = debug.println
def println(*args, **kwargs):
    print_line(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = println
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
'
PATH=/usr/bin:/bin /usr/bin/python3 -c "$launch" --replace --debug-file="$debug" >"$work/orca.log" 2>&1 &
pids+=($!)

heard() {
    local n
    n=$(grep -c "SPEECH OUTPUT" "$debug" 2>/dev/null) || true
    echo "${n:-0}"
}
for _ in $(seq 300); do
    [ "$(heard)" -gt 0 ] && break
    sleep 0.1
done
if [ "$(heard)" -eq 0 ]; then
    echo "!!! $lang: Orca never spoke its first sentence: the screen reader did not start here"
    tail -n 20 "$work/orca.log" || true
    exit 77
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
    "$program" --lang "$lang" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
timeout 110 /usr/bin/python3 "$check" "$program_pid" "$debug" "$lang" "$work/speech-$lang.txt" || status=$?
[ -n "${HAMMING_ORCA_DEBUG_DIR:-}" ] && cp "$debug" "$HAMMING_ORCA_DEBUG_DIR/" 2>/dev/null
if [ "$status" -ne 0 ]; then
    echo "--- the program said:"
    cat "$work/program.log"
fi
exit "$status"
