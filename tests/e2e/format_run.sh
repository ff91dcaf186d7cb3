#!/usr/bin/env bash
# Runs `slv837i format` on a billing run of tests/data/format and checks its exit status, its
# summary line and the files it leaves.
# usage: format_run.sh SLV837I RUN EXPECTED_STATUS EXPECTED_SUMMARY_PATTERN [FORMAT OPTION...]
set -uo pipefail
slv837i="$1"; run="$2"; expected_status="$3"; pattern="$4"
shift 4
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$here/../../scripts/expand-records" < "$run" > "$out/run.txt"
"$slv837i" format "$out/run.txt" --out-dir "$out" --file CLAIMS.837 --now 2026-12-05T08:00:00 "$@" \
  > "$out/stdout" 2> "$out/stderr"
status=$?
failed=0
[ "$status" -eq "$expected_status" ] || { echo "exit status $status, expected $expected_status"; failed=1; }
grep -Eq "$pattern" "$out/stdout" || { echo "summary does not match $pattern:"; cat "$out/stdout"; failed=1; }
[ -s "$out/CLAIMS.837" ] || { echo "no claim file"; failed=1; }
[ -s "$out/SLV_NEIC_I5_Format.Log" ] || { echo "no log"; failed=1; }
[ "$failed" -eq 0 ] || { echo "standard error:"; cat "$out/stderr"; }
exit "$failed"
