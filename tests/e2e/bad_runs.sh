#!/usr/bin/env bash
# Bad billing runs, each made from tests/data/bad_runs/base_run.txt by a few edits (see
# edit_run.py), sent two ways into a folder whose claim file name already holds an earlier run's
# file:
#  - through `slv837i format`: refused before anything is written (exit 2), with a line naming the
#    problem; the earlier file stays byte for byte, no log is written;
#  - through the library (`slv837i replay`, one call per record): the record at fault is refused
#    (message 3) and the claims it touches are held back; the end of the run reports them with
#    the status given; the name then holds the earlier file or a claim file with the claims given.
# Either way no temporary is left beside the claim file.
# usage: bad_runs.sh SLV837I
set -uo pipefail
slv837i="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$here/../../scripts/expand-records" < "$here/../data/bad_runs/base_run.txt" > "$work/base.txt" || exit 1

# name | edits (separated by ";") | what format says | status of the end of the run (library) | what the library
# says | what the claim file name holds after the library's run: "earlier" or the claims in it
cases=$(cat <<'EOF'
amount with a comma|set:6000:43=1,234.56|record 6000, field 43 (charge amount) "1,234.56": expected amount|1|Record 9 (type 6000), field 43 (charge amount) "1,234.56"|1
amount with a dollar sign|set:6000:43=$612.00|field 43 (charge amount) "$612.00"|1|field 43 (charge amount) "$612.00"|1
amount in letters|set:6000:43=ABC|field 43 (charge amount) "ABC"|1|field 43 (charge amount) "ABC"|1
amount with a NUL byte|set:6000:43=61\x00 2.00|field 43 (charge amount) "61\x00 2.00": expected no control characters|1|field 43 (charge amount) "61\x00 2.00"|1
amount with three decimals|set:6000:43=635.995|field 43 (charge amount) "635.995": expected amount|1|"635.995"|1
negative charge|set:6000:43=-12.00|field 43 (charge amount) "-12.00"|1|"-12.00"|1
service date with a short year|set:6000:53=12/8/26|field 53 (service date) "12/8/26": expected date|1|field 53 (service date) "12/8/26"|1
service date year first|set:6000:53=2026-12-08|field 53 (service date) "2026-12-08"|1|"2026-12-08"|1
service date not in the calendar|set:6000:53=13/45/2026|field 53 (service date) "13/45/2026"|1|"13/45/2026"|1
service date of junk|set:6000:53=w12ab cd|field 53 (service date) "w12ab cd"|1|"w12ab cd"|1
service date empty|set:6000:53=.|field 53 (service date) "": expected a value (or one in field 55)|1|field 53 (service date) ""|1
units in letters|set:6000:42=X|field 42 (units) "X": expected units|1|field 42 (units) "X"|1
units of zero|set:6000:42=0|field 42 (units) "0"|1|field 42 (units) "0"|1
negative units|set:6000:42=-2|field 42 (units) "-2"|1|field 42 (units) "-2"|1
billed insurance out of 1 to 4|set:6000:70=9|field 70 (billed insurance) "9": expected billing sequence: 1, 2, 3 or 4|1|field 70 (billed insurance) "9"|1
revenue code of five digits|set:6000:63=12345|field 63 (revenue code) "12345"|1|field 63 (revenue code) "12345"|1
member identifier of a megabyte|set:5000:4=1048576*A|field 4 (member id) "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (1048576 characters)": expected at most 80 characters, not 1048576 (2010BA NM109 with the field appended to it)|1|(type 5000), field 4 (member id)|1
diagnosis of a megabyte|set:6000:129=1048576*E|field 129 (ICD-10 diagnosis 1) "EEEEEEEEEE|1|field 129 (ICD-10 diagnosis 1)|1
member identifier with a star|set:5000:4=A*B|field 4 (member id) "A*B": expected identifier|1|field 4 (member id) "A*B"|1
member identifier with a letter outside ASCII|set:5000:4=M\xc3\x9cLLER1|field 4 (member id) "M\xC3\x9CLLER1": expected identifier|1|"M\xC3\x9CLLER1"|1
procedure code with a NUL byte|set:6000:6=99\x00213|field 6 (procedure code) "99\x00213": expected no control characters|1|field 6 (procedure code) "99\x00213"|1
payer address with control bytes|set:3000:4=PO BOX\x07 981106|record 3000, field 4 (address line 1) "PO BOX\x07 981106": expected no control characters|1|Record 4 (type 3000), field 4|earlier
charge not closed at the end|drop:6990#2|line 13: record 6000: the last charge is not closed|1|the last charge is not closed|1
two charges without a closing record between them|drop:6990#1|record 6000: a charge while the charge before it is not closed|1|a charge while the charge before it is not closed|earlier
closing record without its charge|again:6990#1|record 6990: a closing record without its charge|0|(type 6990): a closing record without its charge|2
no insurance record|drop:3000|no insurance (3000) yet|1|no insurance (3000) yet|earlier
no patient or subscriber record|drop:4000;drop:5000|no patient (4000), subscriber (5000) yet|1|no patient (4000), subscriber (5000) yet|1
a record key too short|keyfields:5000#2:5|line 12: the record key has 5 fields|1|Subscript out of range|1
an unknown record type|again:6990#1;key:6990#2:10=9999|record type "9999" (key field 10) is not one of the input format's|0|REC => 0|2
a charge of 50 fields|fields:6000:50|record 6000: the record has 50 fields; it needs at least 102|1|(type 6000): the record has 50 fields|1
first record not a practice record|first:1050|record 1050: the run's first record must be a practice record (1000)|1|1st Record was not Practice Info (type:1000)|earlier
batch number below 0|key:1000:3=-5|key field 3 (batch number) "-5" is not a whole number from 0 to 32767|1|Batch number -5 of the record key is not a whole number from 0 to 32767|earlier
batch number 32768|key:1000:3=32768|key field 3 (batch number) "32768"|1|Batch number 32768|earlier
batch number 99999|key:1000:3=99999|key field 3 (batch number) "99999"|1|Batch number 99999|earlier
batch number in letters|key:1000:3=ABC|key field 3 (batch number) "ABC"|1|Batch number ABC|earlier
EOF
)

earlier='an earlier run'"'"'s claim file'
failed=0
fail() { echo "FAILED: $case_name: $*"; failed=1; }

# Checks what the claim file name holds, and that no temporary is left.
check_folder() {  # folder, expected: "earlier" or a number of claims
  local folder="$1" expected="$2"
  if [ "$expected" = earlier ]; then
    [ "$(cat "$folder/C.837")" = "$earlier" ] || fail "the earlier claim file did not stay"
  else
    local claims
    claims=$(tr -d '\r\n' < "$folder/C.837" | tr '~' '\n' | grep -c '^CLM\*')
    head -c 3 "$folder/C.837" | grep -q ISA || fail "no claim file under its name"
    [ "$claims" = "$expected" ] || fail "$claims claims in the claim file, expected $expected"
  fi
  if ls -A "$folder" | grep -q '\.tmp-'; then fail "a temporary was left: $(ls -A "$folder")"; fi
}

while IFS='|' read -r case_name edits cli_says end_status lib_says after; do
  [ -n "$case_name" ] || continue
  "$here/edit_run.py" "$work/base.txt" "$edits" > "$work/run.txt" || { fail "edit_run.py"; continue; }

  # The command line: nothing written, exit 2.
  rm -rf "$work/out"; mkdir "$work/out"; printf '%s' "$earlier" > "$work/out/C.837"
  "$slv837i" format "$work/run.txt" --out-dir "$work/out" --file C.837 > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ "$status" -eq 2 ] || fail "format exited with $status, expected 2"
  grep -qF -- "$cli_says" "$work/stderr" || fail "format did not say: $cli_says; it said: $(head -c 600 "$work/stderr")"
  grep -q '^slv837i: line [0-9]*: ' "$work/stderr" || fail "no 'slv837i: line N: ' message"
  check_folder "$work/out" earlier
  [ ! -e "$work/out/SLV_NEIC_I5_Format.Log" ] || fail "format wrote a log"

  # The library, record by record.
  rm -rf "$work/out"; mkdir "$work/out"; printf '%s' "$earlier" > "$work/out/C.837"
  {
    printf 'MSG\t1\t%s\nMSG\t2\tC.837\n' "$work/out"
    sed 's/^/REC\t/' "$work/run.txt"
    printf 'EOF\nDONE\n'
  } > "$work/session.txt"
  "$slv837i" replay "$work/session.txt" --now 2027-01-05T09:30:00 > "$work/replay.out" 2>&1 || fail "replay failed"
  grep -qF -- "$lib_says" "$work/replay.out" || fail "the library did not say: $lib_says; it said: $(grep -v '=> 0$' "$work/replay.out" | head -c 600)"
  grep -qx "EOF => $end_status" "$work/replay.out" || fail "the end of the run gave $(grep '^EOF' "$work/replay.out"), expected $end_status"
  check_folder "$work/out" "$after"
done <<< "$cases"

[ "$failed" -eq 0 ] && echo "all bad runs refused as expected"
exit "$failed"
