#!/usr/bin/env bash
# The software centre's screenshots (the metadata's <screenshots>), made from
# the running program on a private X server by /work/shared/tools/shot or
# another tool that takes the same arguments (HAMMING_SHOT):
#   bash packaging/screenshots/make.sh [BUILD_DIR]
# encoder.png: the encoder with a3 and a6 set, stepped ten times; diagram.png:
# the timing diagram of the whole word; lab.png: the lab window taking up the
# work in debian/tests/lab-07.json. Each is cut to its window and stored as
# a palette PNG, which keeps them small.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
program=$(cd "$build" && pwd)/hamming
shot=${HAMMING_SHOT:-/work/shared/tools/shot}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"

start="mousemove 428 299 click 1"   # "Start" on the start screen
encoder="mousemove 321 156 click 1" # "Hamming encoder" on the choice of operation
steps="key --delay 120 Return Return Return Return Return Return Return Return Return Return"

"$shot" "$tmp/encoder.png" -w 3 -k "$start" -k "sleep 1 $encoder" -k "sleep 1 key 3 6" -k "$steps" \
  -- "$program" --lang en
"$shot" "$tmp/diagram.png" -w 3 -k "$start" -k "sleep 1 $encoder" -k "sleep 1 key 3 6" -k "key F5" \
  -k "sleep 1 key F2" -- "$program" --lang en
cp "$here/../../debian/tests/lab-07.json" "$tmp/lab-07.json"
"$shot" "$tmp/lab.png" -w 3 -- "$program" --lang en "$tmp/lab-07.json"

for name in encoder diagram lab; do
  convert "$tmp/$name.png" -trim +repage -colors 64 -strip "PNG8:$here/$name.png"
  echo "$here/$name.png: $(identify -format '%wx%h' "$here/$name.png"), $(stat -c %s "$here/$name.png") bytes"
done
