#!/usr/bin/env bash
# Builds the RTF reader's fuzz target with clang in build-fuzz/ and runs it
# for a while (60 seconds unless given) from the committed seeds. The first
# crash, leak, sanitizer report or timeout stops the run with a failure and
# leaves the input that caused it in build-fuzz/artifacts/.
#
#   tests/fuzz/run_rtf_fuzz.sh [seconds]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$here"
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOLVANE_FUZZ=ON
cmake --build build-fuzz --target rtf_reader_fuzz

# New inputs go to a corpus of the build's own; the seeds stay as committed.
mkdir -p build-fuzz/corpus/rtf build-fuzz/artifacts
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-fuzz/fuzz/rtf_reader_fuzz \
    -max_total_time="$seconds" -timeout=10 -max_len=16384 \
    -dict=fuzz/rtf.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
    build-fuzz/corpus/rtf fuzz/corpus/rtf
