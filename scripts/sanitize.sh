#!/usr/bin/env bash
# The sanitizer run: builds the program and the tests with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer into build-sanitize/, runs the
# whole suite there, then the exerciser (random user actions, checked after
# each) over several seeds. Any sanitizer report fails the run.
#   HAMMING_EXERCISER_SEEDS    seeds to run (default "1 2 3 4")
#   HAMMING_EXERCISER_ACTIONS  actions per seed (default 30000)
# Extra arguments go to CTest (e.g. -R NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage says how long it took; run alone, a table of them ends the run.
if [ -z "${HAMMING_CI_TIMES:-}" ]; then
  HAMMING_CI_TIMES=$(mktemp)
  export HAMMING_CI_TIMES
  trap 'bash scripts/ci_times.sh --table; rm -f "$HAMMING_CI_TIMES"' EXIT
fi
stage() { bash scripts/ci_times.sh "$@"; }

[ -f build-sanitize/CMakeCache.txt ] ||
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAMMING_SANITIZE=ON -DHAMMING_BENCHMARKS=OFF
[ -z "${HAMMING_WERROR:-}" ] || cmake -S . -B build-sanitize -DHAMMING_WERROR="$HAMMING_WERROR" >/dev/null
stage "sanitizer build" cmake --build build-sanitize -j"$(nproc)"

# A report ends the process with a failing exit code; leaks are looked for at
# exit, except those listed (with their reasons) in the suppression file.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

# The suite, less what the sanitizers add nothing to and the test command has
# already run in build/: the package and install checks (they would make the
# package again, of a program built for checking only), the translations'
# completeness, and the short exerciser run of seed 1, which the long run
# below replays from its start (seed 1 is among its seeds).
stage "sanitizer suite" ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" \
  -E '^(Packaging\.|Translations\.Complete$|exerciser$)' "$@"

seeds=${HAMMING_EXERCISER_SEEDS:-"1 2 3 4"}
actions=${HAMMING_EXERCISER_ACTIONS:-30000}
echo "Exerciser: $actions actions for each of the seeds $seeds, $(nproc) at a time"
# xargs fails (123) when any seed fails; each prints its seed and action.
printf '%s\n' $seeds | stage exerciser xargs -P"$(nproc)" -I{} ./build-sanitize/tests/exerciser --seed {} --actions "$actions"
