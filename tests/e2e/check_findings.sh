#!/usr/bin/env bash
# Prints what the claim check finds in a claim file, one line per finding: severity, code, loop
# and element ("error SEG-MISSING 2300", "error ELE-CODE 2010AA NM102"), or "unreadable: " and the
# reason for a file that is no interchange. The tests that pin a claim file pin these lines too.
# usage: check_findings.sh SLV837I CLAIMFILE
slv837i="$1"; file="$2"
"$slv837i" check "$file" 2>&1 |
  sed -n -e 's/^    \(error\|warning\) \(.*\) at segment [0-9]*: .*/\1 \2/p' \
         -e 's/^slv837i: .*: cannot be checked: /unreadable: /p'
