#!/usr/bin/env bash
# Installs what is missing, builds the program (only it), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh hamming
exec ./build/hamming
