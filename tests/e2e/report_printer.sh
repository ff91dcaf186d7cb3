#!/usr/bin/env bash
# The summary report sent to a printer queue chosen with key "7", against a real, private CUPS
# server whose queue prints to PDF files (scripts/test-cups). A name that matches no queue exactly
# (another case, another name) leaves the report unsent; the exact name sends it, and the queue's
# PDF holds the report. Needs root (the cups-pdf backend): skipped otherwise.
# usage: report_printer.sh SLV837I
set -uo pipefail
slv837i="$1"
here="$(cd "$(dirname "$0")" && pwd)"
[ "$(id -u)" = 0 ] || { echo "skipped: the cups-pdf queue needs root"; exit 77; }
work="$(mktemp -d /tmp/slv837i-cups.XXXXXX)"
chmod 0755 "$work"  # the print filters run as lp and pass through it
cleanup() { "$here/../../scripts/test-cups" stop "$work/cups" >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT
export "$("$here/../../scripts/test-cups" start "$work/cups" SummaryPDF)" || exit 1
mkdir -p "$work/out"

# Waits up to ten seconds for the queue's PDF.
printed_pdf() {
  for _ in $(seq 1 100); do
    pdf="$(ls "$work/cups/pdf"/*.pdf 2>/dev/null | head -n 1)"
    [ -n "$pdf" ] && [ -s "$pdf" ] && { echo "$pdf"; return 0; }
    sleep 0.1
  done
  return 1
}

key='CLINIC//0001//20261201//42//PT//SB//CH//20261201//0001//0//'
{
  printf 'MSG\t1\t%s\nMSG\t2\tCLAIMS.837\n' "$work/out"
  printf 'REC\t%s1000\t{{1000|25|1=PA|2=LAKESIDE CLINIC|24=1234567893}}\n' "$key"
  printf 'REC\t%s1050\t{{1050|30|1=SUBMIT1|3=LAKESIDE BILLING}}\n' "$key"
  printf 'REC\t%s2000\t{{2000|33|1=DR1|2=ROBERT|3=JONES}}\n' "$key"
  printf 'REC\t%s3000\t{{3000|33|1=INS1|2=60054|3=AETNA|19=CI}}\n' "$key"
  printf 'REC\t%s3100\t{{3100|12|6=0}}\n' "$key"
  printf 'REC\t%s4000\t{{4000|50|1=ACC1|3=JANE|4=DOE}}\n' "$key"
  printf 'REC\t%s5000\t{{5000|65|4=W100|15=SLF|18=JANE|19=DOE}}\n' "$key"
  printf 'REC\t%s6000\t{{6000|130|1=1|6=99213|42=1|43=120.00|53=12/01/2026|63=0510|70=1|129=J069}}\n' "$key"
  printf 'REC\t%s6990\t{{6990|1}}\nEOF\n' "$key"
  printf 'MSG\t7\tsummarypdf\nMSG\t7\tNowhere\nMSG\t9\t1\n'
} | "$here/../../scripts/expand-records" > "$work/unsent.txt"
printf 'MSG\t1\t%s\nMSG\t2\tCLAIMS.837\nMSG\t7\tSummaryPDF\nMSG\t9\t1\n' "$work/out" > "$work/sent.txt"

"$slv837i" replay "$work/unsent.txt" --now 2026-12-05T08:00:00 > "$work/unsent.out" || exit 1
[ -s "$work/out/CLAIMS.837.summary.pdf" ] || { echo "no report was written"; cat "$work/unsent.out"; exit 1; }
sleep 1
if ls "$work/cups/pdf"/*.pdf >/dev/null 2>&1; then echo "a queue printed the report although no name matched"; exit 1; fi

"$slv837i" replay "$work/sent.txt" --now 2026-12-05T08:00:00 > "$work/sent.out" || exit 1
grep -q "MSG 9 => 0" "$work/sent.out" || { echo "report request failed:"; cat "$work/sent.out"; exit 1; }
pdf="$(printed_pdf)" || { echo "the queue wrote no PDF"; ls -la "$work/cups/pdf" "$work/cups/log"; exit 1; }
pdftotext -layout "$pdf" - | tr -s ' ' | grep -q "NEIC Instit. Billing Summary Report (ANSI 5010 A1)" ||
  { echo "the printed PDF does not hold the report"; pdftotext -layout "$pdf" -; exit 1; }
pdftotext -layout "$pdf" - | tr -s ' ' | grep -q "File Totals: Claims: 1 Charges: 1 Amount: \$120.00" ||
  { echo "the printed PDF lacks the file totals"; exit 1; }
echo "printed: $pdf"

# The command line names a queue that does not exist the way the report command does: exit 1.
grep '^REC' "$work/unsent.txt" | cut -f2- > "$work/run.txt"
mkdir -p "$work/out2"
"$slv837i" format "$work/run.txt" --out-dir "$work/out2" --file C.837 --report --printer Nowhere > /dev/null 2> "$work/format.err"
status=$?
[ "$status" -eq 1 ] || { echo "format --printer Nowhere exited with $status"; exit 1; }
"$slv837i" report "$work/out2/C.837" --printer Nowhere > /dev/null 2> "$work/report.err"
[ $? -eq 1 ] || { echo "report --printer Nowhere did not exit with 1"; exit 1; }
grep -qx "slv837i: no printer queue named Nowhere (the queues are: SummaryPDF)" "$work/format.err" ||
  { echo "format did not name the queues: $(cat "$work/format.err")"; exit 1; }
cmp -s "$work/format.err" "$work/report.err" || { echo "format and report say different things"; cat "$work/format.err" "$work/report.err"; exit 1; }
