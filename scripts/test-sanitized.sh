#!/usr/bin/env bash
# Builds the core and command-line tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (no desktop program, no
# benchmarks, no Python module: python3 cannot load a sanitized one) and
# runs them. Non-zero on any failure or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ASAN_BUILD_DIR:-build-asan}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
# GCC's maybe-uninitialized analysis misfires under the address sanitizer
# (inside <regex>), so that one warning is left out of this build.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DNUV_BUILD_GUI=OFF -DNUV_BUILD_BENCH=OFF -DNUV_BUILD_PYTHON=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -Wno-maybe-uninitialized" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
