#!/usr/bin/env bash
# The start-up figure: how long the program takes until its start screen is
# mapped, and the memory it holds then and two seconds later (when the other
# screens have been made), against two yardsticks side by side on a private
# Xvfb with no window manager: an empty Qt window with a menu bar, and the bare
# window with a menu bar and 60 labels in ../shared/tools/perf-floor when it is
# there. Each program is started ROUNDS times (default 60), alternating; see
# bench/map_time.cpp.
#   bash bench/startup.sh [ROUNDS [MORE PROGRAMS]]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-60}
shift || true
cmake --build build --target hamming startup_reference map_time -j"$(nproc)" >/dev/null
yardsticks=(./build/bench/startup_reference)
floor=../shared/tools/perf-floor
if [ -f "$floor/CMakeLists.txt" ]; then
  [ -f build/perf-floor/CMakeCache.txt ] || cmake -S "$floor" -B build/perf-floor >/dev/null
  cmake --build build/perf-floor -j"$(nproc)" >/dev/null
  yardsticks+=(./build/perf-floor/perf_floor)
fi

# A display of our own: Xvfb picks a free number and tells it on fd 3.
display_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$display_file")"
unset QT_QPA_PLATFORM

MAP_TIME_IDLE_SECONDS=${MAP_TIME_IDLE_SECONDS:-2} ./build/bench/map_time "$rounds" "${yardsticks[@]}" ./build/hamming "$@"
