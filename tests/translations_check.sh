#!/usr/bin/env bash
# The translations against the texts of the code: lupdate brings a copy of
# each translations/*.ts up to date with the sources, and the check fails when
# the copy then holds a text the file lacked, an unfinished translation, or an
# entry whose text the code no longer has.
#   translations_check.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
folders=(app lab encoder decoder wordsetup help screen draw web/texts)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for ts in "$source"/translations/*.ts; do
  copy="$tmp/$(basename "$ts")"
  cp "$ts" "$copy"
  (cd "$source" && "$lupdate" -silent -locations none "${folders[@]}" -ts "$copy") >"$tmp/lupdate.log" 2>&1 ||
    { cat "$tmp/lupdate.log"; exit 1; }
  # Every entry that lupdate marks: new or untranslated ("unfinished"), or
  # gone from the code ("vanished", "obsolete").
  problems=$(awk '/<name>/ { context = $0 } /<message/ { entry = ""; inside = 1 }
                  inside { entry = entry $0 "\n" }
                  /<\/message>/ { inside = 0; if (entry ~ /type="(unfinished|vanished|obsolete)"/) print context "\n" entry }' "$copy")
  if [ -n "$problems" ]; then
    echo "$(basename "$ts") disagrees with the texts of the code:"
    echo "$problems"
    status=1
  fi
done
[ $status -eq 0 ] && echo "translations complete"
exit $status
