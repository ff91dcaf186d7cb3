#!/usr/bin/env bash
# Measures the formatter against the baseline (bench/baseline.cpp: read the run once, split every
# record on "//", write the same number of bytes through a large buffer) on generated billing runs
# of 10^4, 10^5 and 10^6 records, at log level 2 (every step logged) and at the default level 1.
#
# The two programs run in alternating pairs (PAIRS, default 5), the formatter first in odd pairs and
# the baseline first in even ones, so that neither always pays for the other's writes. Runs, claim
# files, logs and the baseline's output live in a tmpfs (/dev/shm) and are removed after every run:
# the figures measure the programs, not the disk's write-back. Printed per size and level: the
# median and min-max of each program's time, the formatter's records per second, the median and
# min-max of the ratio (formatter / baseline, pair by pair), the formatter's peak memory, and the
# claims in the claim file (CLM segments) with "complete" when every claim the run counted is in
# it, every ST has its SE and the file ends with its IEA.
#
# Then, for the largest size, the claim check: format at level 1 against format --check in
# alternating pairs, the check's share of the formatting time ((format --check - format) / format,
# pair by pair; budget 0.5), the check command alone on the claim file, and the peak memory of
# format --check and of check.
# usage: bench/run_bench.sh [SIZES...]   (after scripts/build; SIZES default 10000 100000 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("${@:-10000 100000 1000000}")
read -r -a sizes <<< "${sizes[*]}"
pairs="${PAIRS:-5}"
work="$(mktemp -d /dev/shm/slv837i-bench.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Runs a command; prints "seconds peak-KiB".
measure() {
  local start end
  start="$EPOCHREALTIME"
  # (a check that finds errors exits with 1: the time counts all the same)
  /usr/bin/time -f "%M" -o "$work/rss" "$@" > /dev/null 2>&1 || true
  end="$EPOCHREALTIME"
  echo "$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }') $(cat "$work/rss")"
}

formatter() {
  measure build/slv837i format "$work/run.txt" --out-dir "$work/out" --file BENCH.837 --log-level "$1" \
    --now 2026-12-31T08:00:00
}
baseline() { measure build/bench/slv837i_baseline "$work/run.txt" "$work/baseline.out" "$1"; }
clean() { rm -rf "$work/out" "$work/baseline.out"; mkdir -p "$work/out"; }

# "N complete" when the claim file holds the N claims the run reported, whole; else what is amiss.
completeness() {  # claim file, format's summary line
  local segments clm st se counted
  segments="$(tr -d '\r\n' < "$1" | tr '~' '\n')"
  clm="$(grep -c '^CLM\*' <<< "$segments")"; st="$(grep -c '^ST\*' <<< "$segments")"
  se="$(grep -c '^SE\*' <<< "$segments")"
  counted="$(sed -n 's/^[0-9]* records, \([0-9]*\) claims.*/\1/p' "$2")"
  if [ "$clm" = "$counted" ] && [ "$st" = "$se" ] &&
     tail -n 1 <<< "$segments" | grep -q '^IEA\*'; then
    echo "$clm complete"
  else
    echo "$clm INCOMPLETE (counted $counted, ST $st, SE $se)"
  fi
}

# median, min and max of the numbers on standard input
stats() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                            printf "%s %s %s\n", m, v[1], v[NR] }'; }

printf '%-8s %-6s %-24s %-24s %-22s %-10s %-18s %s\n' records level "formatter s (min-max)" "baseline s (min-max)" \
  "ratio (min-max)" "records/s" "peak MiB" "claims"
for size in "${sizes[@]}"; do
  bench/generate_run.sh "$size" > "$work/run.txt"
  records="$(wc -l < "$work/run.txt")"
  for level in 2 1; do
    clean
    build/slv837i format "$work/run.txt" --out-dir "$work/out" --file BENCH.837 --log-level "$level" \
      --now 2026-12-31T08:00:00 > "$work/summary"
    claims="$(completeness "$work/out/BENCH.837" "$work/summary")"
    # the bytes the baseline writes: claim file and log
    bytes=$(( $(stat -c %s "$work/out/BENCH.837") + $(stat -c %s "$work/out/SLV_NEIC_I5_Format.Log") ))
    : > "$work/f"; : > "$work/b"; : > "$work/r"; : > "$work/m"
    for i in $(seq 1 "$pairs"); do
      if (( i % 2 )); then
        clean; read -r fs fm < <(formatter "$level"); clean; read -r bs _ < <(baseline "$bytes")
      else
        clean; read -r bs _ < <(baseline "$bytes"); clean; read -r fs fm < <(formatter "$level")
      fi
      echo "$fs" >> "$work/f"; echo "$bs" >> "$work/b"; echo "$fm" >> "$work/m"
      awk -v f="$fs" -v b="$bs" 'BEGIN { printf "%.3f\n", f / b }' >> "$work/r"
    done
    read -r fmed fmin fmax < <(stats < "$work/f")
    read -r bmed bmin bmax < <(stats < "$work/b")
    read -r rmed rmin rmax < <(stats < "$work/r")
    read -r mmed _ mmax < <(stats < "$work/m")
    printf '%-8s %-6s %-24s %-24s %-22s %-10s %-18s %s\n' "$records" "$level" "$fmed ($fmin-$fmax)" "$bmed ($bmin-$bmax)" \
      "$rmed ($rmin-$rmax)" "$(awk -v r="$records" -v s="$fmed" 'BEGIN { printf "%.0f", r / s }')" \
      "$(awk -v m="$mmed" -v x="$mmax" 'BEGIN { printf "%.1f (max %.1f)", m / 1024, x / 1024 }')" "$claims"
  done
done
echo "(outputs in a tmpfs, $pairs alternating pairs per line; budget: ratio 2 at level 2, 3 at level 1)"

# The claim check, on the largest run.
checked() {
  measure build/slv837i format "$work/run.txt" --out-dir "$work/out" --file BENCH.837 --log-level 1 \
    --now 2026-12-31T08:00:00 --check
}
echo
printf '%-8s %-24s %-24s %-22s %-24s %s\n' records "format s (min-max)" "format --check s (min-max)" \
  "check share (min-max)" "check alone s (min-max)" "peak MiB format --check / check"
: > "$work/f"; : > "$work/c"; : > "$work/r"; : > "$work/m"; : > "$work/a"; : > "$work/am"
for i in $(seq 1 "$pairs"); do
  if (( i % 2 )); then
    clean; read -r fs _ < <(formatter 1); clean; read -r cs cm < <(checked)
  else
    clean; read -r cs cm < <(checked); clean; read -r fs _ < <(formatter 1)
  fi
  # the check command alone, on the claim file format --check left
  [ -f "$work/out/BENCH.837" ] || { clean; build/slv837i format "$work/run.txt" --out-dir "$work/out" --file BENCH.837 \
    --now 2026-12-31T08:00:00 > /dev/null; }
  read -r as am < <(measure build/slv837i check "$work/out/BENCH.837")
  echo "$fs" >> "$work/f"; echo "$cs" >> "$work/c"; echo "$cm" >> "$work/m"; echo "$as" >> "$work/a"; echo "$am" >> "$work/am"
  awk -v f="$fs" -v c="$cs" 'BEGIN { printf "%.3f\n", (c - f) / f }' >> "$work/r"
done
read -r fmed fmin fmax < <(stats < "$work/f")
read -r cmed cmin cmax < <(stats < "$work/c")
read -r rmed rmin rmax < <(stats < "$work/r")
read -r amed amin amax < <(stats < "$work/a")
read -r mmed _ _ < <(stats < "$work/m")
read -r ammed _ _ < <(stats < "$work/am")
printf '%-8s %-24s %-24s %-22s %-24s %s\n' "$records" "$fmed ($fmin-$fmax)" "$cmed ($cmin-$cmax)" "$rmed ($rmin-$rmax)" \
  "$amed ($amin-$amax)" "$(awk -v m="$mmed" -v a="$ammed" 'BEGIN { printf "%.1f / %.1f", m / 1024, a / 1024 }')"
echo "(budget: the check adds at most half of the formatting time; memory flat in the length of the run)"
