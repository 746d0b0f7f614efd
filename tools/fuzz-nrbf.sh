#!/usr/bin/env bash
# Fuzzes the MS-NRBF reader (and the text form of records) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, seeded with the golden save and
# settings files, for a bounded time.
#   tools/fuzz-nrbf.sh [SECONDS]      (default 60)
# The build, the grown corpus and any crash files go to $HW_FUZZ_DIR
# (default: ${TMPDIR:-/tmp}/hellworks-fuzz-nrbf). Exits non-zero on a finding.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=${HW_FUZZ_DIR:-${TMPDIR:-/tmp}/hellworks-fuzz-nrbf}
mkdir -p "$out/corpus"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -DHW_FIXTURE_DIR="\"$root/tests/fixtures/nrbf\"" \
  "$root/engine/io/nrbf.cpp" "$root/engine/io/nrbf_text.cpp" "$root/engine/core/printable.cpp" "$root/tests/fuzz/nrbf_fuzz.cpp" \
  -o "$out/nrbf_fuzz"

cp "$root"/tests/fixtures/nrbf/*.bin "$root"/tests/fixtures/nrbf/*.txt "$out/corpus/"
cd "$out"
./nrbf_fuzz -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -print_final_stats=1 corpus
