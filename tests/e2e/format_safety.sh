#!/usr/bin/env bash
# What the format command promises about its files and refusals, one case per call:
#   killed      a run killed half way (SIGKILL) leaves no file under the claim file's name; the
#               next run into the folder removes the temporary it left
#   signals     a run stopped by SIGTERM, SIGINT or SIGHUP removes its temporary, says so in one
#               line and ends by that signal; the earlier claim file under the name stays as it was
#   concurrent  two runs into one name at once each finish; the name holds one complete file
#   links       links planted under the claim file's and the log's names are never written through
#               (the command line moves a link under the log's name aside with the earlier logs)
#   private     the claim file, the log and the report are readable by their owner only
#   refusals    unusable arguments and a run line that is no record end the command with status 2
#               before anything is written
#   fatal       an output folder that does not exist stops the run at its first record, once
#   loglevel    the log holds one line per record at the default level, every step at level 2
#   logs        one log per run: the earlier runs' logs move up (.Log.1, .Log.2), at most
#               --keep-logs of them are kept, all readable by their owner only
#   full        a full disk is reported, the exit status is 1, and no claim file is named
#   lineends    a run with CR line ends reads as one with LF line ends
# usage: format_safety.sh SLV837I CASE
set -uo pipefail
slv837i="$1"; case_name="$2"
here="$(cd "$(dirname "$0")" && pwd)"
top="$here/../.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# A generated run of about N records.
generated_run() { "$top/bench/generate_run.sh" "$1" > "$work/run.txt"; }
# The small run of the format tests.
small_run() { "$top/scripts/expand-records" < "$top/tests/data/format/good_run.txt" > "$work/run.txt"; }
format() { "$slv837i" format "$work/run.txt" --out-dir "$work/out" --file CLAIMS.837 --now 2026-12-05T08:00:00 "$@"; }
# Starts format in the background (signals at their default actions) and waits until its claim
# file's temporary holds some data; sets pid and temporary.
start_and_wait() {
  env --default-signal=TERM,INT,HUP "$slv837i" format "$work/run.txt" --out-dir "$work/out" --file CLAIMS.837 \
    --now 2026-12-05T08:00:00 > "$work/stdout" 2> "$work/stderr" &
  pid=$!
  temporary=""
  for _ in $(seq 1 500); do
    temporary="$(ls "$work/out"/CLAIMS.837.tmp-* 2>/dev/null | head -n 1)"
    [ -n "$temporary" ] && [ "$(stat -c %s "$temporary" 2>/dev/null || echo 0)" -gt 100000 ] && break
    sleep 0.01
  done
  [ -n "$temporary" ] || fail "the run never started its claim file"
}
# A claim file ends with its interchange trailer.
complete() { tr -d '\r\n' < "$1" | grep -q '~IEA\*[0-9]*\*000000042~$'; }

mkdir -p "$work/out"
case "$case_name" in
  killed)
    generated_run 100000
    start_and_wait
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    [ -e "$work/out/CLAIMS.837" ] && fail "a killed run left a file under the claim file's name"
    [ -e "$temporary" ] || fail "the killed run's temporary is gone: nothing left to clean up"
    # The next run into the folder removes the temporary that no process holds any more.
    small_run
    format > "$work/stdout" 2> "$work/stderr" || fail "the next run failed: $(cat "$work/stderr")"
    [ -e "$temporary" ] && fail "the stale temporary $temporary was not removed"
    complete "$work/out/CLAIMS.837" || fail "the next run left no complete claim file"
    ;;
  signals)
    generated_run 100000
    for signal in TERM INT HUP; do
      rm -rf "$work/out"; mkdir -p "$work/out"
      echo "an earlier run's claim file" > "$work/out/CLAIMS.837"
      start_and_wait
      kill -"$signal" "$pid"
      wait "$pid"
      status=$?
      [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: exit status $status"
      [ "$(cat "$work/out/CLAIMS.837")" = "an earlier run's claim file" ] || fail "SIG$signal: the earlier claim file changed"
      ls -A "$work/out" | grep -q '\.tmp-' && fail "SIG$signal: a temporary was left: $(ls -A "$work/out")"
      grep -q "^slv837i: stopped by SIG$signal: no claim file written; $work/out/CLAIMS.837 still holds the claim file of an earlier run$" "$work/stderr" ||
        fail "SIG$signal: $(cat "$work/stderr")"
    done
    ;;
  concurrent)
    generated_run 30000
    format > "$work/a.out" 2>&1 & a=$!
    format > "$work/b.out" 2>&1 & b=$!
    wait "$a" || fail "first run: $(cat "$work/a.out")"
    wait "$b" || fail "second run: $(cat "$work/b.out")"
    complete "$work/out/CLAIMS.837" || fail "the claim file is not complete"
    [ "$(tr -d '\r\n' < "$work/out/CLAIMS.837" | grep -o '~ISA\*\|^ISA\*' | wc -l)" -eq 1 ] || fail "more than one interchange"
    ls "$work/out" | grep -q '\.tmp-' && fail "temporary files left: $(ls "$work/out")"
    "$top/../shared/hooks/check-claim-file" "$work/out/CLAIMS.837" 2>/dev/null || true
    ;;
  links)
    small_run
    echo "not to be overwritten" > "$work/victim"
    ln -s "$work/victim" "$work/out/CLAIMS.837"
    format > "$work/stdout" 2> "$work/stderr" || fail "format failed: $(cat "$work/stderr")"
    [ "$(cat "$work/victim")" = "not to be overwritten" ] || fail "the claim file was written through a link"
    [ -L "$work/out/CLAIMS.837" ] && fail "the link is still there"
    complete "$work/out/CLAIMS.837" || fail "no complete claim file"
    rm -rf "$work/out"; mkdir "$work/out"
    # A link under the log's name moves aside with the earlier logs; the new log is a file of its own.
    ln -s "$work/victim" "$work/out/SLV_NEIC_I5_Format.Log"
    format > "$work/stdout" 2> "$work/stderr" || fail "format failed: $(cat "$work/stderr")"
    [ "$(cat "$work/victim")" = "not to be overwritten" ] || fail "the log was written through a link"
    [ -f "$work/out/SLV_NEIC_I5_Format.Log" ] && [ ! -L "$work/out/SLV_NEIC_I5_Format.Log" ] || fail "the log is no file of its own"
    # A link under the log's name when the library opens it is refused: the run stops.
    rm -rf "$work/out"; mkdir "$work/out"
    ln -s "$work/victim" "$work/out/SLV_NEIC_I5_Format.Log"
    printf 'MSG\t1\t%s\nMSG\t2\tCLAIMS.837\n' "$work/out" > "$work/session.txt"
    sed 's/^/REC\t/' "$work/run.txt" >> "$work/session.txt"
    "$slv837i" replay "$work/session.txt" > "$work/stdout" 2>&1
    [ "$(cat "$work/victim")" = "not to be overwritten" ] || fail "the library wrote the log through a link"
    grep -q "OpenLog()" "$work/stdout" || fail "the library did not refuse the log: $(head -5 "$work/stdout")"
    ;;
  private)
    small_run
    format --report > /dev/null 2>&1 || fail "format failed"
    "$slv837i" format "$work/run.txt" --out-dir "$work/out" --file OTHER.837 > /dev/null 2>&1 || fail "format failed"
    for f in CLAIMS.837 CLAIMS.837.summary.pdf CLAIMS.837.summary.txt SLV_NEIC_I5_Format.Log; do
      [ "$(stat -c %a "$work/out/$f")" = 600 ] || fail "$f has mode $(stat -c %a "$work/out/$f")"
    done
    ;;
  refusals)
    small_run
    printf 'KEY//1//2\tgood\nthis line has no tab\n' > "$work/bad.txt"
    expect2() {
      "$slv837i" "$@" > "$work/stdout" 2> "$work/stderr"
      status=$?
      [ "$status" -eq 2 ] || fail "status $status for: $* ($(cat "$work/stderr"))"
      [ -z "$(ls -A "$work/out")" ] || fail "files were written for: $*: $(ls -A "$work/out")"
      head -n 1 "$work/stderr"
    }
    expect2 format "$work/run.txt" --out-dir "$work/out" --file sub/CLAIMS.837
    expect2 format "$work/run.txt" --out-dir "$work/out" --file ../CLAIMS.837
    expect2 format "$work/run.txt" --out-dir "$work/out" --file ..
    expect2 format "$work/run.txt" --out-dir "$work/out" --file SLV_NEIC_I5_Format.Log
    cp "$work/run.txt" "$work/out/run.txt"
    "$slv837i" format "$work/out/run.txt" --out-dir "$work/out" --file run.txt > /dev/null 2>&1
    [ $? -eq 2 ] || fail "the run itself was accepted as the claim file"
    cmp -s "$work/run.txt" "$work/out/run.txt" || fail "the run was overwritten"
    rm "$work/out/run.txt"
    for window in "5//2" "-1//2" "a//b" "3" "1//70000"; do
      expect2 format "$work/run.txt" --out-dir "$work/out" --file C.837 --test-claims "$window"
    done
    expect2 format "$work/run.txt" --out-dir "$work/out" --file C.837 --log-level 3
    expect2 format "$work/bad.txt" --out-dir "$work/out" --file C.837
    grep -q "^slv837i: line 2: not a record" "$work/stderr" || fail "the bad line is not named"
    ;;
  fatal)
    generated_run 20000
    "$slv837i" format "$work/run.txt" --out-dir "$work/missing" --file CLAIMS.837 > "$work/stdout" 2> "$work/stderr"
    status=$?
    [ "$status" -eq 1 ] || fail "status $status"
    [ "$(wc -l < "$work/stderr")" -le 4 ] || fail "$(wc -l < "$work/stderr") lines of errors"
    grep -q "stopped: the claim file $work/missing/CLAIMS.837 cannot be created\|stopped: the log $work/missing/SLV_NEIC_I5_Format.Log cannot be created" "$work/stderr" ||
      fail "the message does not name the path: $(cat "$work/stderr")"
    # The formatter's own message keeps its text; the plain reason follows it.
    grep -q "OpenLog()  Error:  76 Path not found: cannot create $work/missing/SLV_NEIC_I5_Format.Log: No such file or directory$" "$work/stderr" ||
      fail "no plain reason after the formatter's message: $(cat "$work/stderr")"
    ;;
  loglevel)
    small_run
    records="$(grep -c . "$work/run.txt")"
    format > /dev/null 2>&1 || fail "format failed"
    log="$work/out/SLV_NEIC_I5_Format.Log"
    [ "$(grep -c '^ [0-9]*CLINIC' "$log")" -eq "$records" ] || fail "level 1 does not echo every record"
    [ "$(grep -c '^FormatRecord()$' "$log")" -eq 1 ] || fail "level 1 logs the steps of every record"
    rm "$log"
    format --log-level 2 > /dev/null 2>&1 || fail "format failed"
    [ "$(grep -c '^FormatRecord()$' "$log")" -eq "$records" ] || fail "level 2 does not log every step"
    ;;
  logs)
    small_run
    for minute in 01 02 03 04; do
      "$slv837i" format "$work/run.txt" --out-dir "$work/out" --file CLAIMS.837 --keep-logs 2 \
        --now "2026-12-05T08:$minute:00" > /dev/null 2>&1 || fail "run $minute failed"
    done
    log="$work/out/SLV_NEIC_I5_Format.Log"
    [ "$(ls "$work/out" | grep -c '^SLV_NEIC_I5_Format.Log')" -eq 3 ] || fail "logs: $(ls "$work/out")"
    for f in "$log" "$log.1" "$log.2"; do
      [ "$(stat -c %a "$f")" = 600 ] || fail "$f has mode $(stat -c %a "$f")"
    done
    grep -q "Opened on: .* 08:04:00" "$log" || fail "the newest log is not the last run's"
    grep -q "Opened on: .* 08:03:00" "$log.1" || fail "log 1 is not the run before"
    grep -q "Opened on: .* 08:02:00" "$log.2" || fail "log 2 is not the run before that"
    format --keep-logs 0 > /dev/null 2>&1 || fail "the run keeping no log failed"
    [ "$(ls "$work/out" | grep -c '^SLV_NEIC_I5_Format.Log')" -eq 1 ] || fail "--keep-logs 0 kept: $(ls "$work/out")"
    ;;
  full)
    generated_run 20000
    unshare --user --map-root-user --mount true 2>/dev/null || { echo "skipped: no mount namespace"; exit 77; }
    unshare --user --map-root-user --mount sh -c "
      mount -t tmpfs -o size=256k tmpfs '$work/out' || exit 77
      '$slv837i' format '$work/run.txt' --out-dir '$work/out' --file CLAIMS.837 > '$work/stdout' 2> '$work/stderr'
      echo \$? > '$work/status'
      ls -A '$work/out' > '$work/left'"
    [ $? -eq 77 ] && { echo "skipped: tmpfs cannot be mounted"; exit 77; }
    [ "$(cat "$work/status")" -eq 1 ] || fail "status $(cat "$work/status")"
    grep -q "Disk full" "$work/stderr" || fail "no disk-full message: $(head -3 "$work/stderr")"
    grep -q "0 claims.*no claim file written" "$work/stdout" || fail "summary: $(cat "$work/stdout")"
    grep -qx "CLAIMS.837" "$work/left" && fail "a claim file was left under its name"
    cat "$work/stdout"
    ;;
  lineends)
    small_run
    format > /dev/null 2>&1 || fail "format failed"
    mv "$work/out/CLAIMS.837" "$work/lf.837"
    cp "$work/run.txt" "$work/lf.txt"
    # CR alone, CR LF, and the two mixed with LF alone line by line.
    for ends in cr crlf mixed; do
      case $ends in
        cr) tr '\n' '\r' < "$work/lf.txt" > "$work/run.txt" ;;
        crlf) sed 's/$/\r/' "$work/lf.txt" > "$work/run.txt" ;;
        mixed) awk 'NR % 3 == 1 { printf "%s\r\n", $0; next } NR % 3 == 2 { printf "%s\r", $0; next } { print }' \
                 "$work/lf.txt" > "$work/run.txt" ;;
      esac
      rm -rf "$work/out"; mkdir -p "$work/out"
      format > "$work/stdout" 2>&1 || fail "format of the $ends run failed: $(cat "$work/stdout")"
      cmp "$work/lf.837" "$work/out/CLAIMS.837" || fail "$ends line ends read differently"
    done
    ;;
  *) fail "unknown case $case_name" ;;
esac
