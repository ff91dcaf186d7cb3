#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# $SLV837I_FUZZ_BUILD (default build-sanitize/), seeds their corpora from the test transcripts,
# the bundled runs and the claim files of the tests, and runs each target for SECONDS (default 60)
# over its corpus and its kept findings (fuzz/regressions/TARGET: inputs that once crashed,
# leaked or hung, each run again first). Exits non-zero when a target finds anything; the input
# is left in the build folder's findings/.
# usage: fuzz/run_fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_billing_run fuzz_host_keys fuzz_claim_file_report fuzz_claim_check)
out="${SLV837I_FUZZ_BUILD:-build-sanitize}"

CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLV837I_SANITIZE=ON -DSLV837I_FUZZ=ON > /dev/null
cmake --build "$out" -j "$(nproc)" --target "${targets[@]}" > /dev/null

# Seeds: every input the tests and the demo use, in each target's own shape.
seed() {  # target
  local dir="$out/corpus/$1" i=0 f
  mkdir -p "$dir"
  case "$1" in
    fuzz_billing_run)
      scripts/expand-records < samples/billing_run.txt | grep -v '^#' > "$dir/seed-sample" || true
      for f in tests/data/replay/*/session.txt tests/data/format/*.txt; do
        i=$((i + 1))
        scripts/expand-records < "$f" | grep -v '^#' | sed -n 's/^REC\t//p; /^[^\t]*\/\/[^\t]*\t/p' > "$dir/seed-$i" || true
      done ;;
    fuzz_host_keys)
      for f in tests/data/replay/*/session.txt; do
        i=$((i + 1))
        scripts/expand-records < "$f" | grep -v '^#' > "$dir/seed-$i" || true
      done ;;
    fuzz_claim_file_report | fuzz_claim_check)
      for f in tests/data/format/*.837 tests/data/replay/*/expected.837 tests/data/check/*.837; do
        i=$((i + 1)); cp "$f" "$dir/seed-$i"
      done ;;
  esac
  find "$dir" -empty -delete
}

findings="$out/findings"
mkdir -p "$findings"
for target in "${targets[@]}"; do
  seed "$target"
  regressions="fuzz/regressions/$target"
  mkdir -p "$regressions"
  echo "== $target: $seconds s"
  ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1" \
    "$out/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=2048 \
      -dict=fuzz/formatter.dict -artifact_prefix="$findings/$target-" -print_final_stats=1 \
      "$out/corpus/$target" "$regressions" 2>&1 |
    grep -E "^(INFO: seed corpus|Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)|Test unit written|ALARM" || true
  if compgen -G "$findings/$target-*" > /dev/null; then
    echo "$target found something: $(ls "$findings/$target"-*)"
    exit 1
  fi
done
