#!/usr/bin/env bash
# Writes a generated billing run of about RECORDS records to standard output: the top records
# once, then patients with a subscriber and five charge groups each (a charge with an extension
# record and its closing record), ICD-10 diagnoses, service dates within one month.
# usage: bench/generate_run.sh [RECORDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
records="${1:-1000000}"
awk -v records="$records" '
function rec(type, tpl) { print "RUN//0001//20261201//42//PT//SUB//CH//20261201//0001//0//" type "\t{{" tpl "}}"; n++ }
BEGIN {
  rec("1000", "1000|44|1=P0001|2=LAKESIDE MEDICAL CENTER|3=1200 SHORE DRIVE|5=MADISON|6=WI|7=53703|22=282N00000X|24=1234567893")
  rec("1050", "1050|35|1=LKSD01|3=LAKESIDE BILLING OFFICE|10=MARY SMITH|11=608|12=5551210")
  rec("2000", "2000|54|1=PR0001|2=ROBERT|3=JONES|8=M|27=1306849450|34=207P00000X")
  rec("3000", "3000|68|1=INS001|2=04402|3=MEDICARE PART A|18=PRV456|19=MA")
  rec("3100", "3100|15|6=1")
  rec("3101", "3101|25|23=1")
  for (p = 1; n < records; p++) {
    rec("4000", "4000|53|1=PT" p "|3=FIRST" p "|4=LAST" p "|8=04/12/1956|10=F|31=45 ELM STREET|33=MADISON|34=WI|35=53704")
    rec("5000", "5000|67|4=M" p "|15=SLF|18=FIRST" p "|19=LAST" p "|25=F")
    for (c = 1; c <= 5; c++) {
      rec("6000", "6000|150|1=" p * 10 + c "|3=1|6=9921" c "|7=VISIT|42=1|43=" 100 + c ".50|53=12/0" c "/2026|55=12/0" c "/2026|63=0450|70=1|71=EM|129=R07" c "|130=A|131=J189")
      rec("6022", "6022|3|1=20007|2=0131")
      rec("6990", "6990|1")
    }
  }
}' | "$here/../scripts/expand-records"
