#!/usr/bin/env bash
# How long each stage of the test command (and so of CI) takes.
#
#   bash scripts/ci_times.sh NAME COMMAND...   runs COMMAND as the stage NAME
#   bash scripts/ci_times.sh --table           prints the stages run so far
#
# A stage's line (name, seconds, exit code) goes to the file named by
# HAMMING_CI_TIMES; without it the command just runs. The command's exit code
# is passed on unchanged, so a failing stage still fails the run.
set -uo pipefail

if [ "${1:-}" = --table ]; then
  file=${HAMMING_CI_TIMES:-}
  [ -n "$file" ] && [ -s "$file" ] || exit 0
  awk -F'\t' '
    { name[NR] = $1; secs[NR] = $2; rc[NR] = $3; total += $2 }
    END {
      print ""
      print "Stage times"
      printf "  %-34s %7s %6s  %s\n", "stage", "seconds", "min", "result"
      for (i = 1; i <= NR; ++i)
        printf "  %-34s %7d %6.1f  %s\n", name[i], secs[i], secs[i] / 60, rc[i] == 0 ? "ok" : "FAILED (" rc[i] ")"
      printf "  %-34s %7d %6.1f\n", "all stages", total, total / 60
    }' "$file"
  exit 0
fi

name=$1
shift
start=$SECONDS
echo "== $name: $(date -u +%H:%M:%S) UTC"
"$@"
rc=$?
elapsed=$((SECONDS - start))
echo "== $name: done in $elapsed s$([ $rc -eq 0 ] || echo ", failed ($rc)")"
[ -z "${HAMMING_CI_TIMES:-}" ] || printf '%s\t%d\t%d\n' "$name" "$elapsed" "$rc" >>"$HAMMING_CI_TIMES"
exit $rc
