#!/usr/bin/env bash
# Measures the formatter on a generated billing run (about RECORDS records, full log at level 2)
# against the baseline that only reads, splits and writes the same number of bytes. Prints both
# times, their ratio and the formatter's peak memory; the budget is a ratio within 2 and a peak
# memory that does not grow with the length of the run.
# usage: bench/run_bench.sh [RECORDS]   (after scripts/build)
set -euo pipefail
cd "$(dirname "$0")/.."
records="${1:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bench/generate_run.sh "$records" > "$work/run.txt"
/usr/bin/time -f "%e %M" -o "$work/format.time" \
  build/slv837i format "$work/run.txt" --out-dir "$work" --file BENCH.837 --now 2026-12-05T08:00:00 > /dev/null
bytes=$(( $(stat -c %s "$work/BENCH.837") + $(stat -c %s "$work/SLV_NEIC_I5_Format.Log") ))
/usr/bin/time -f "%e %M" -o "$work/baseline.time" build/bench/slv837i_baseline "$work/run.txt" "$work/baseline.out" "$bytes" > /dev/null
read -r format_s format_kb < "$work/format.time"
read -r base_s base_kb < "$work/baseline.time"
echo "records:   $(wc -l < "$work/run.txt")"
echo "written:   $bytes bytes (claim file and log)"
echo "formatter: ${format_s} s, peak ${format_kb} KiB"
echo "baseline:  ${base_s} s"
awk -v f="$format_s" -v b="$base_s" 'BEGIN { printf "ratio:     %.2f (budget 2.00)\n", (b > 0 ? f / b : 0) }'
