#!/usr/bin/env bash
# Builds the fuzz harnesses if needed (clang, into build-fuzz/) and runs one:
#   scripts/fuzz.sh NAME SECONDS [libFuzzer options...]
# NAME is a harness of tests/fuzz (NAME_fuzzer.cpp), fuzzed from its seeds in
# tests/fuzz/NAME/. New inputs go to build-fuzz/corpus/NAME, findings to
# build-fuzz/findings/NAME/. Non-zero when the harness finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: $0 NAME SECONDS [libFuzzer options...]" >&2
  echo "harnesses: $(cd tests/fuzz && ls ./*_fuzzer.cpp | sed 's|./||; s|_fuzzer.cpp||' | tr '\n' ' ')" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
[ -f "tests/fuzz/${name}_fuzzer.cpp" ] || { echo "no harness tests/fuzz/${name}_fuzzer.cpp" >&2; exit 2; }

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
# Configuring every time picks up a harness added since the last run.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DNUV_BUILD_FUZZERS=ON -DNUV_BUILD_TESTS=OFF -DNUV_BUILD_GUI=OFF -DNUV_BUILD_BENCH=OFF -DNUV_BUILD_PYTHON=OFF >/dev/null
cmake --build "$build_dir" --target "fuzz_$name" -j "$(nproc)"

corpus="$build_dir/corpus/$name"
findings="$build_dir/findings/$name"
mkdir -p "$corpus" "$findings"
options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1
         -artifact_prefix="$findings/")
[ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The first folder receives the new inputs; the seeds stay as committed.
seeds=()
[ -d "tests/fuzz/$name" ] && seeds=("tests/fuzz/$name")
exec "$build_dir/tests/fuzz/fuzz_$name" "${options[@]}" "$@" "$corpus" "${seeds[@]}"
