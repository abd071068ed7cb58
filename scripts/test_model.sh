#!/usr/bin/env bash
# The circuit models alone: configured with HAMMING_MODEL_ONLY=ON into
# build-model/, where Qt is not even looked for, built and tested there. A
# model source or test that reaches for Qt fails to configure or compile.
# Extra arguments go to CTest (e.g. -R NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-model/CMakeCache.txt ] ||
  cmake -S . -B build-model -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHAMMING_MODEL_ONLY=ON
[ -z "${HAMMING_WERROR:-}" ] || cmake -S . -B build-model -DHAMMING_WERROR="$HAMMING_WERROR" >/dev/null
cmake --build build-model -j"$(nproc)"
ctest --test-dir build-model --output-on-failure -j"$(nproc)" "$@"
