#!/usr/bin/env bash
# Rewrites the expected files of replay cases from what build/slv837i produces now; review the
# difference (git diff) before committing it.
# usage: tests/e2e/update_expected.sh CASE_DIR...
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
slv837i="$here/../../build/slv837i"
for case_dir in "$@"; do
  out="$(mktemp -d)"
  if grep -q "^MSG	CONNECTIONSTRING" "$case_dir/session.txt"; then
    "$here/../../scripts/make-sqlite-db" "$out.db" SLV837I_HOSTDB
    export ODBCINI="$out.db/odbc.ini"
  fi
  sed "s|@OUT@|$out|g" "$case_dir/session.txt" | "$here/../../scripts/expand-records" > "$out.session"
  "$slv837i" replay "$out.session" --now 2027-01-05T09:30:00 | sed "s|$out|@OUT@|g" > "$case_dir/expected.out"
  rm -f "$out.session"
  [ -f "$case_dir/expected.log" ] && sed "s|$out|@OUT@|g" "$out/SLV_NEIC_I5_Format.Log" > "$case_dir/expected.log"
  if [ -f "$case_dir/expected.837" ]; then
    cp "$out/CLAIMS.837" "$case_dir/expected.837"
    "$here/check_findings.sh" "$slv837i" "$out/CLAIMS.837" > "$case_dir/expected.check"
  fi
  [ -f "$case_dir/expected.files" ] && ls -A "$out" > "$case_dir/expected.files"
  rm -rf "$out" "$out.db"
done
