#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
# With HAMMING_SANITIZE=ON (CI) it then runs scripts/sanitize.sh as well: the
# suite and the exerciser in the sanitizer build, build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure "$@"
[ "${HAMMING_SANITIZE:-}" != ON ] || bash scripts/sanitize.sh "$@"
