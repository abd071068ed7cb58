#!/usr/bin/env bash
# Debian's install and removal test on the package, run by hand: piuparts
# makes a minimal Debian 12 from a mirror, installs the package there with
# what it depends on, removes and purges it, and fails on anything the package
# leaves behind or breaks. Takes a few minutes; needs root (or sudo) and the
# mirror.
#   bash packaging/piuparts.sh [PIUPARTS OPTIONS...]
# HAMMING_MIRROR chooses the mirror (default http://deb.debian.org/debian).
# Builds the program and the package into build/ first; piuparts' log goes to
# build/piuparts.log.
set -euo pipefail
cd "$(dirname "$0")/.."

mirror=${HAMMING_MIRROR:-http://deb.debian.org/debian}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash scripts/setup.sh
missing=()
for p in piuparts debootstrap; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

bash scripts/build.sh hamming
rm -f build/hamming_*.deb build/piuparts.log
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/hamming_*.deb)
echo "piuparts on $deb against Debian 12 from $mirror (the whole log: build/piuparts.log)"
# On the terminal its summary; the log holds every command and its output.
$sudo piuparts --distribution=bookworm --mirror="$mirror main" --log-file=build/piuparts.log "$@" "$deb" |
  grep -E '^ *[0-9]+m[0-9.]+s (INFO|WARNING|ERROR|FAIL)' | grep -vE 'INFO: (-{10,}|To quickly|FAQ|The FAQ)'
