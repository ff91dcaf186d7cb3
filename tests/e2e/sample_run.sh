#!/usr/bin/env bash
# Formats the bundled billing run (samples/billing_run.txt) as scripts/demo does, against the
# embedded host database, and compares the claim file with tests/data/format/sample_run.837.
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
if [ "${2:-}" = "--update" ]; then cp "$out/CLAIMS.837" "$expected"; exit 0; fi
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$out/stderr"; exit 1; }
cmp "$expected" "$out/CLAIMS.837" || { echo "claim file differs"; exit 1; }
