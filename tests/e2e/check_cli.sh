#!/usr/bin/env bash
# The check command and format --check, one case per call:
#   clean       a claim file that follows the guide: no finding, exit status 0
#   findings    a claim file with errors: its findings grouped by claim, exit status 1
#   json        --json writes one JSON document a program can read
#   unreadable  files that are no interchange (a billing run, random bytes, a missing file) end the
#               command with status 2 and the reason, after the other files are checked
#               (and the report command refuses the billing run and the random bytes: exit 2)
#   format      format --check writes the findings beside the claim file (owner-only), adds the
#               claims with errors to the summary line and exits 1 when there are errors
# usage: check_cli.sh SLV837I CASE
set -uo pipefail
slv837i="$1"; case_name="$2"
here="$(cd "$(dirname "$0")" && pwd)"
top="$here/../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
clean="$top/tests/data/check/clean.837"
faulty="$top/tests/data/replay/claim_loop_findings/expected.837"

run() {  # expected status, arguments...
  local expected="$1"; shift
  "$slv837i" "$@" > "$work/stdout" 2> "$work/stderr"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $* $(cat "$work/stderr")"
}

case "$case_name" in
  clean)
    run 0 check "$clean"
    [ "$(tail -n 1 "$work/stdout")" = "2 claims, 0 claims with errors, 0 errors, 0 warnings" ] || fail "$(cat "$work/stdout")"
    [ "$(wc -l < "$work/stdout")" -eq 1 ] || fail "findings of a clean file: $(cat "$work/stdout")"
    ;;
  findings)
    run 1 check "$faulty"
    grep -q "^  claim ACC1 (" "$work/stdout" || fail "no group of claim ACC1: $(cat "$work/stdout")"
    grep -q "^    error SEG-MISSING 2300 at segment [0-9]*: CLM\*ACC1" "$work/stdout" || fail "no finding line: $(cat "$work/stdout")"
    grep -q "^      Required by the formatter's rules: " "$work/stdout" || fail "no explanation"
    tail -n 1 "$work/stdout" | grep -Eq '^4 claims, [0-9]+ claims with errors, [0-9]+ errors \([0-9]+ required by the formatter.s rules\), 0 warnings$' \
      || fail "summary: $(tail -n 1 "$work/stdout")"
    ;;
  json)
    run 1 check --json "$faulty" "$clean"
    python3 - "$work/stdout" <<'PY' || fail "not the JSON expected: $(head -c 400 "$work/stdout")"
import json, sys
doc = json.load(open(sys.argv[1]))
files = doc["files"]
assert [f["readable"] for f in files] == [True, True]
finding = files[0]["groups"][0]["findings"][0]
assert set(finding) >= {"code", "severity", "loop", "segment", "segmentText", "element", "value", "message", "cause"}
assert files[1]["groups"] == [] and files[1]["totals"]["errors"] == 0
assert doc["totals"]["claims"] == 6 and doc["totals"]["errors"] == files[0]["totals"]["errors"] > 0
PY
    ;;
  unreadable)
    "$top/scripts/expand-records" < "$top/tests/data/format/good_run.txt" > "$work/run.txt"
    head -c 4096 /dev/urandom > "$work/random.bin"
    run 2 check "$work/run.txt" "$work/random.bin" "$work/missing.837" "$clean"
    grep -q "run.txt: cannot be checked: not an X12 interchange" "$work/stderr" || fail "$(cat "$work/stderr")"
    grep -q "random.bin: cannot be checked: " "$work/stderr" || fail "$(cat "$work/stderr")"
    grep -q "missing.837: cannot be checked: .*No such file" "$work/stderr" || fail "$(cat "$work/stderr")"
    [ "$(tail -n 1 "$work/stdout")" = "2 claims, 0 claims with errors, 0 errors, 0 warnings" ] || fail "the readable file was not checked"
        # The report command refuses the same files: exit 2, no report written.
    for file in "$work/run.txt" "$work/random.bin"; do
      "$slv837i" report "$file" > /dev/null 2> "$work/report.err"
      [ $? -eq 2 ] || fail "report of $file did not exit with 2"
      grep -q "^slv837i: $file is not a claim file: " "$work/report.err" || fail "report said: $(cat "$work/report.err")"
      ls "$file".summary.* > /dev/null 2>&1 && fail "a report was written for $file"
    done
    ;;
  format)
    "$top/scripts/expand-records" < "$top/tests/data/format/good_run.txt" > "$work/run.txt"
    mkdir "$work/out"
    run 1 format "$work/run.txt" --out-dir "$work/out" --file CLAIMS.837 --now 2026-12-31T08:00:00 --check
    findings="$work/out/CLAIMS.837.check.txt"
    [ -f "$findings" ] || fail "no findings file: $(ls "$work/out")"
    [ "$(stat -c %a "$findings")" = 600 ] || fail "findings file mode $(stat -c %a "$findings")"
    grep -Eq '^[0-9]+ records, 1 claims \(1 claims with errors\), ' "$work/stdout" || fail "summary: $(cat "$work/stdout")"
    grep -q "^claim check: .*; findings in $work/out/CLAIMS.837.check.txt$" "$work/stderr" || fail "$(cat "$work/stderr")"
    "$slv837i" check "$work/out/CLAIMS.837" > "$work/direct" 2>&1
    diff <(tail -n +2 "$work/direct") <(tail -n +2 "$findings") || fail "the findings differ from the check command's"
    ls "$work/out" | grep -q '\.tmp-' && fail "temporary files left: $(ls "$work/out")"
    ;;
  *) fail "no case $case_name" ;;
esac
exit 0
