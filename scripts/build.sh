#!/usr/bin/env bash
# Configures (once) and builds into build/: the targets named, or everything
# (the program, the tests, the benchmarks, the icons) when none is.
set -euo pipefail
cd "$(dirname "$0")/.."
# Configured again each time (a few seconds): a target added since the last
# configuration is then known to the build.
if [ -f build/CMakeCache.txt ]; then
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# HAMMING_WERROR=ON in the environment (CI) turns compiler warnings into errors.
[ -z "${HAMMING_WERROR:-}" ] || cmake -S . -B build -DHAMMING_WERROR="$HAMMING_WERROR" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
