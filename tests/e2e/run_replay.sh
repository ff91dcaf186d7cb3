#!/usr/bin/env bash
# Replays one case of tests/data/replay through build/slv837i and compares what it produced.
# A case folder holds session.txt (the transcript; @OUT@ stands for a fresh output folder, and
# {{TYPE|COUNT|n=value...}} for a record built from field values, see scripts/expand-records),
# expected.out (standard output) and optionally expected.log (the log file, whole),
# expected.837 (the claim file, bytes, with expected.check: what the claim check finds in it, see
# check_findings.sh), expected.files (the names left in the folder) and
# expected.loglines (lines that must appear in the log in this order, other lines between them).
# A session that sends CONNECTIONSTRING SLV837I_HOSTDB reads the embedded host database.
set -euo pipefail
slv837i="$1"
case_dir="$2"
now="${3:-2027-01-05T09:30:00}"

out="$(mktemp -d)"
trap 'rm -rf "$out" "$out.db"' EXIT

here="$(cd "$(dirname "$0")" && pwd)"
if grep -q "^MSG	CONNECTIONSTRING" "$case_dir/session.txt"; then
  "$here/../../scripts/make-sqlite-db" "$out.db" SLV837I_HOSTDB
  export ODBCINI="$out.db/odbc.ini"
fi
sed "s|@OUT@|$out|g" "$case_dir/session.txt" | "$here/../../scripts/expand-records" > "$out.session"
status=0
"$slv837i" replay "$out.session" --now "$now" > "$out.stdout" 2> "$out.stderr" || status=$?
rm -f "$out.session"
if [ "$status" -ne 0 ]; then
  echo "replay exited with $status"; cat "$out.stderr"; exit 1
fi

failed=0
compare() {  # expected file, actual file, what
  if ! diff -u <(sed "s|@OUT@|$out|g" "$1") "$2"; then
    echo "--- $3 differs"; failed=1
  fi
}
compare "$case_dir/expected.out" "$out.stdout" "standard output"
rm -f "$out.stdout" "$out.stderr"
[ -f "$case_dir/expected.log" ] && compare "$case_dir/expected.log" "$out/SLV_NEIC_I5_Format.Log" "log"
if [ -f "$case_dir/expected.837" ]; then
  cmp "$case_dir/expected.837" "$out/CLAIMS.837" || { echo "--- claim file differs"; failed=1; }
  # What the claim check finds in it is pinned too (expected.check).
  compare "$case_dir/expected.check" <("$here/check_findings.sh" "$slv837i" "$out/CLAIMS.837") "claim check findings"
fi
if [ -f "$case_dir/expected.loglines" ]; then
  if ! awk 'NR == FNR { want[++n] = $0; next } i < n && $0 == want[i + 1] { i++ }
            END { if (i < n) { print "log line not found in order: " want[i + 1]; exit 1 } }' \
       "$case_dir/expected.loglines" "$out/SLV_NEIC_I5_Format.Log"; then
    echo "--- log lines differ"; failed=1
  fi
fi
[ -f "$case_dir/expected.files" ] && compare "$case_dir/expected.files" <(ls -A "$out") "files left"
exit "$failed"
