#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless;
# then builds the circuit models alone, configured without Qt (build-model/),
# and runs their tests there, so nothing of Qt can creep into the models.
# With HAMMING_SANITIZE=ON (CI) it then runs scripts/sanitize.sh as well: the
# suite and the exerciser in the sanitizer build, build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure "$@"
bash scripts/test_model.sh "$@"
[ "${HAMMING_SANITIZE:-}" != ON ] || bash scripts/sanitize.sh "$@"
