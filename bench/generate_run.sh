#!/usr/bin/env bash
# Writes a generated billing run of about RECORDS records to standard output, as a host sends
# realistic work: practices with several billing providers, each with its payer and a dozen
# patients (some children on a parent's plan, some billed as secondary with the primary payer's
# payment and adjustments), claims of 1 to 8 charges with their satellite records (extension data,
# servicing provider, a facility now and then), and breaks of several kinds (patient, insurance,
# billing provider, month of service). Every NPI carries its check digit, and every prior payer's
# payment and adjustments add up to the charge it adjudicated. SEED (default 837) seeds the random
# choices: the same RECORDS and SEED always give the same run, and leaving SEED out gives the run
# that `bench/generate_run.sh RECORDS` has always given.
# usage: bench/generate_run.sh [RECORDS [SEED]]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
records="${1:-1000000}"
seed="${2:-837}"
awk -v records="$records" -v seed="$seed" '
function key(type) { return "RUN//0001//20261201//42//PT" patient "//SUB//CH//20261201//0001//0//" type }
function rec(type, tpl) { print key(type) "\t{{" tpl "}}"; n++ }
function pick(k) { return int(rand() * k) }
# An NPI: the nine digits given and their check digit (Luhn over "80840" and the nine digits).
function npi(nine,    digits, i, d, sum) {
  digits = "80840" nine
  for (i = length(digits); i >= 1; i--) {
    d = substr(digits, i, 1) + 0
    if ((length(digits) - i) % 2 == 0 && (d *= 2) > 9) d -= 9
    sum += d
  }
  return nine (10 - sum % 10) % 10
}
BEGIN {
  srand(seed + 0)
  split("MCR 04402 MEDICARE_PART_A|CI 87726 UNITEDHEALTHCARE|BCS 00621 BLUE_CROSS|MCA SKNY0 NEW_YORK_MEDICAID|HMO 25175 HUMANA", payers, "|")
  split("0450 99283|0320 71046|0300 80053|0250 J2405|0420 97110|0510 99213|0360 44970|0636 J1885", services, "|")
  split("R079 J189 E119 I10 K3580 S52501A M25561 Z23 J069 K5090", diagnoses, " ")
  for (practice = 1; n < records; practice++) {
    rec("1000", "1000|44|1=P000" practice "|2=PRACTICE " practice " MEDICAL CENTER|3=1200 SHORE DRIVE|5=MADISON|6=WI|7=537031234|8=608|9=5551200|13=391234567|17=0131|18=1|19=7|22=282N00000X|24=" npi("123456789"))
    rec("1050", "1050|35|1=LKSD01|3=LAKESIDE BILLING OFFICE|10=MARY SMITH|11=608|12=5551210")
    rec("3100", "3100|15|1=1|6=0|7=2|13=0")
    rec("3101", "3101|25|23=1")
    for (provider = 1; provider <= 4 && n < records; provider++) {
      rec("2000", "2000|54|1=PR" practice provider "|2=ROBERT|3=JONES" provider "|8=M|10=1200 SHORE DRIVE|12=MADISON|13=WI|14=53703|24=391234567|27=" npi("13068494" provider) "|34=207P00000X")
      split(payers[1 + pick(5)], payer, " ")
      gsub("_", " ", payer[3])
      rec("3000", "3000|68|1=INS" practice provider "|2=" payer[2] "|3=" payer[3] "|4=PO BOX 1787|6=MADISON|7=WI|8=53701|14=MCD-1|17=GRP" provider "|18=PRV" provider "|19=" payer[1] "|36=" payer[2])
      for (p = 1; p <= 12 && n < records; p++) {
        patient = practice * 100000 + provider * 1000 + p
        child = p % 4 == 0
        rec("4000", "4000|53|1=PT" patient "|3=FIRST" p "|4=LAST" patient "|8=04/12/1956|10=F|31=45 ELM STREET|33=MADISON|34=WI|35=53704")
        rec("5000", "5000|67|4=M" patient "A|6=GRP" provider "|10=1|11=1|15=" (child ? "SON" : "SLF") "|18=PARENT" p "|19=LAST" patient "|23=02/17/1950|25=M|46=45 ELM STREET|48=MADISON|49=WI|50=53704")
        if (p % 3 == 0) rec("5010", "5010|3|1=10004|2=11/20/2026")
        secondary = p % 5 == 0
        claims = 1 + pick(3)
        for (c = 1; c <= claims && n < records; c++) {
          month = sprintf("%02d", 9 + c)
          lines = 1 + pick(8)
          for (l = 1; l <= lines; l++) {
            split(services[1 + pick(8)], service, " ")
            day = sprintf("%02d", 1 + pick(28))
            charge = 50 + pick(900)
            amount = charge ".00"
            rec("6000", "6000|150|1=" patient * 10 + l "|3=1|6=" service[2] "|7=SERVICE|9=CASE" patient "|22=1|25=22|42=" 1 + pick(3) "|43=" amount "|53=" month "/" day "/2026|55=" month "/" day "/2026|63=" service[1] "|69=Y|70=" (secondary ? 2 : 1) "|71=EM~PS-01|129=" diagnoses[1 + pick(10)] "|130=Y|131=" diagnoses[1 + pick(10)] "|132=N")
            rec("6022", "6022|5|1=20007|2=0131|3=20015|4=Y")
            rec("6100", "6100|46|1=DR00" provider "|2=SP100|3=ANNA|4=LEE|9=F|10=FEMALE|33=207Q00000X|34=" npi("198273645"))
            if (c % 3 == 0) rec("6200", "6200|31|1=FAC" provider "|2=F100|3=LAKESIDE SURGERY CENTER|4=9 LAKE ST|6=MADISON|7=WI|8=53703|18=" npi("109381746"))
            if (secondary) {
              # The primary payer allowed the charge less a contractual fifth (CO 45) and paid the
              # allowed amount less a deductible (PR 1) and a tenth as coinsurance (PR 2).
              contractual = int(charge / 5)
              allowed = charge - contractual
              coinsurance = int(allowed / 10)
              paid = allowed - 5 - coinsurance
              rec("6310", "6310|89|1=OI" patient "|2=60054|3=AETNA|4=W" patient "|10=3|11=5|14=SLF|17=FIRST" p "|18=LAST" patient "|21=" allowed ".00|22=" paid ".00|41=PO BOX 981106|43=EL PASO|44=TX|45=79998|52=CI|75=" month "/28/2026|76=CO|45|" contractual "|1|PR|1|5|0|PR|2|" coinsurance "|0")
            }
            rec("6990", "6990|1")
          }
        }
      }
    }
  }
}' | "$here/../scripts/expand-records"
