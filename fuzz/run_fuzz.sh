#!/usr/bin/env bash
# Builds the fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs it for SECONDS (default 60) on the corpus seeded from the bundled runs.
# usage: fuzz/run_fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build-fuzz
mkdir -p "$out/corpus" "$out/generated"
sed -e 's/@PROJECT_VERSION_MAJOR@/2408/' -e 's/@PROJECT_VERSION_MINOR@/28/' -e 's/@PROJECT_VERSION_TWEAK@/3/' \
  src/core/version_numbers.h.in > "$out/generated/version_numbers.h"
mkdir -p "$out/generated/core" && mv "$out/generated/version_numbers.h" "$out/generated/core/"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iinclude -Isrc -I"$out/generated" src/*/*.cpp fuzz/fuzz_billing_run.cpp -lodbc -ldl -o "$out/fuzz_billing_run"
scripts/expand-records < samples/billing_run.txt | grep -v '^#' > "$out/corpus/billing_run"
"$out/fuzz_billing_run" -max_total_time="$seconds" -max_len=20000 -timeout=10 "$out/corpus"
