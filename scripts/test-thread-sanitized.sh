#!/usr/bin/env bash
# Builds the core and command-line tests with ThreadSanitizer into
# build-tsan/ (no desktop program, no benchmarks) and runs the tests that
# run analyses on several threads at once ("check-all"). Non-zero on any
# failure or race report.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TSAN_BUILD_DIR:-build-tsan}
sanitizers="-fsanitize=thread"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DNUV_BUILD_GUI=OFF -DNUV_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target nuv_tests nuvsec
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:exitcode=66}
"$build_dir"/tests/nuv_tests --gtest_filter="${TSAN_TESTS:-CliCheckAll*}"
