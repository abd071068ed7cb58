#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless;
# then builds the circuit models alone, configured without Qt (build-model/),
# and runs their tests there, so nothing of Qt can creep into the models.
# With HAMMING_WEB=ON (CI) it builds the browser build and tests it.
# With HAMMING_SANITIZE=ON (CI) it then runs scripts/sanitize.sh as well: the
# suite and the exerciser in the sanitizer build, build-sanitize/.
# Each stage says how long it took, and a table of them ends the run
# (scripts/ci_times.sh), whether it passed or not.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${HAMMING_CI_TIMES:-}" ]; then
  HAMMING_CI_TIMES=$(mktemp)
  export HAMMING_CI_TIMES
  trap 'bash scripts/ci_times.sh --table; rm -f "$HAMMING_CI_TIMES"' EXIT
fi
stage() { bash scripts/ci_times.sh "$@"; }
stage setup bash scripts/setup.sh
stage build bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
stage suite ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
stage "model-only build and tests" bash scripts/test_model.sh "$@"
# With HAMMING_WEB=ON (CI): the browser build (scripts/web.sh), its models'
# tests under Node and the page in headless Chromium against the native
# models.
[ "${HAMMING_WEB:-}" != ON ] || stage "browser build and tests" bash scripts/web.sh all
[ "${HAMMING_SANITIZE:-}" != ON ] || bash scripts/sanitize.sh "$@"
