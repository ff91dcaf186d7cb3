#!/usr/bin/env bash
# Formats the bundled billing run (samples/billing_run.txt) as scripts/demo does, against the
# embedded host database, and compares the claim file with tests/data/format/sample_run.837 and
# what the claim check finds in it with tests/data/format/sample_run.check.
# usage: sample_run.sh SLV837I [--update]
set -uo pipefail
slv837i="$1"
here="$(cd "$(dirname "$0")" && pwd)"
top="$here/../.."
expected="$top/tests/data/format/sample_run.837"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$top/scripts/make-sqlite-db" "$out/db" SLV837I_HOSTDB
export ODBCINI="$out/db/odbc.ini"
"$top/scripts/expand-records" < "$top/samples/billing_run.txt" > "$out/run.txt"
"$slv837i" format "$out/run.txt" --out-dir "$out" --file CLAIMS.837 --dsn SLV837I_HOSTDB \
  --now 2026-12-05T08:00:00 > "$out/stdout" 2> "$out/stderr"
status=$?
findings="$top/tests/data/format/sample_run.check"
if [ "${2:-}" = "--update" ]; then
  cp "$out/CLAIMS.837" "$expected"
  "$here/check_findings.sh" "$slv837i" "$out/CLAIMS.837" > "$findings"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$out/stderr"; exit 1; }
cmp "$expected" "$out/CLAIMS.837" || { echo "claim file differs"; exit 1; }
# What the claim check finds in it: only what the formatter's rules give for the demo's data.
diff -u "$findings" <("$here/check_findings.sh" "$slv837i" "$out/CLAIMS.837") || { echo "claim check findings differ"; exit 1; }
