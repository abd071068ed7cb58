#!/usr/bin/env bash
# Configures (once) and builds the program, the tests and the benchmarks into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# HAMMING_WERROR=ON in the environment (CI) turns compiler warnings into errors.
[ -z "${HAMMING_WERROR:-}" ] || cmake -S . -B build -DHAMMING_WERROR="$HAMMING_WERROR" >/dev/null
cmake --build build -j"$(nproc)"
