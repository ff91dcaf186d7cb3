#!/usr/bin/env bash
# The command line's usage conventions: a usage problem is one line "slv837i: PROBLEM" and a
# pointer to the help, exit status 2; --opt=value works like --opt value; the help lists every
# command with its options and the exit statuses; --version prints the version.
# usage: usage.sh SLV837I
set -uo pipefail
slv837i="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
"$here/../../scripts/expand-records" < "$here/../data/bad_runs/base_run.txt" > "$work/run.txt"
mkdir "$work/out"
run="$work/run.txt"; out="$work/out"

# arguments | the problem line | the command whose help is named ("" for the top one)
cases=$(cat <<EOF2
|no command given|
frobnicate|unknown command 'frobnicate' (the commands are format, check, report and replay)|
--bogus|unrecognized option '--bogus'|
format $run --out-dir $out --file C.837 --bogus|unrecognized option '--bogus'|format
format $run --out-dir $out --file C.837 --file D.837|option '--file' given twice|format
format $run --out-dir=$out --file C.837 --out-dir $out|option '--out-dir' given twice|format
format $run --out-dir $out --file|option '--file' requires an argument|format
format $run --out-dir $out --file C.837 --report=yes|option '--report' takes no argument|format
format $run --out-dir $out --file C.837 --printer Q|--printer sends the summary report: it needs --report|format
format $run --out-dir $out --file C.837 --keep-logs many|--keep-logs takes a number of logs from 0 to 999, not 'many'|format
format $run --out-dir $out --file C.837 --log-level 3|--log-level takes 0, 1 or 2, not '3'|format
format $run --out-dir $out|format needs --out-dir and --file|format
format $run $run --out-dir $out --file C.837|only one billing run can be formatted|format
check|check needs a FILE|check
check x.837 --jason|unrecognized option '--jason'|check
report a.837 b.837|only one claim file can be reported|report
report a.837 --now tomorrow|--now takes YYYY-MM-DDTHH:MM:SS, not 'tomorrow'|report
replay|replay needs a TRANSCRIPT|replay
EOF2
)
while IFS='|' read -r args problem command; do
  read -r -a argv <<< "$args"
  "$slv837i" "${argv[@]}" > "$work/stdout" 2> "$work/stderr"
  status=$?
  [ "$status" -eq 2 ] || fail "'$args': exit status $status, expected 2"
  pointer="Try 'slv837i ${command:+$command }--help' for more information."
  printf 'slv837i: %s\n%s\n' "$problem" "$pointer" | cmp -s - "$work/stderr" ||
    fail "'$args' said: $(cat "$work/stderr")"
  [ -s "$work/stdout" ] && fail "'$args' wrote to standard output"
  [ -z "$(ls -A "$out")" ] || fail "'$args' wrote files: $(ls -A "$out")"
done <<< "$cases"

# --opt=value is --opt value.
"$slv837i" format "$run" --out-dir="$out" --file=C.837 --log-level=2 --now=2026-12-05T08:00:00 > /dev/null 2>&1 ||
  fail "format with --opt=value failed"
[ -s "$out/C.837" ] || fail "format with --opt=value wrote no claim file"
grep -q '^FormatRecord()$' "$out/SLV_NEIC_I5_Format.Log" || fail "--log-level=2 was not taken"

# The help lists every command and every option of each command's own help, and the exit statuses.
"$slv837i" --help > "$work/help" || fail "--help failed"
for command in format check report replay; do
  grep -q "^  $command " "$work/help" || fail "--help does not list $command"
  "$slv837i" "$command" --help > "$work/command-help" || fail "$command --help failed"
  for option in $(grep -o -- '--[a-z-]*' "$work/command-help" | sort -u); do
    grep -q -- "$option" "$work/help" || fail "--help lacks $command's $option"
  done
done
grep -q '^Exit status:' "$work/help" || fail "--help does not list the exit statuses"
"$slv837i" --version | grep -qx 'slv837i [0-9]*\.[0-9]*\.[0-9]*' || fail "--version: $("$slv837i" --version)"

[ "$failed" -eq 0 ] && echo "usage conventions hold"
exit "$failed"
