#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then fuzzes one of them.
#
#   scripts/fuzz.sh                          build only, list the targets
#   scripts/fuzz.sh TARGET [libFuzzer options]
#   e.g. scripts/fuzz.sh script_file -max_total_time=600
#
# New inputs go to <build>/corpus/TARGET; the seed corpus in fuzz/corpus/TARGET is
# read, never written. Crashes land in <build>/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLUMRUN_FUZZ_BUILD_DIR:-$root/build-fuzz}"

# clang and its sanitizer runtimes are needed here only, not by the test build.
"$root/scripts/setup-deps.sh" clang-14 libclang-rt-14-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELLUMRUN_FUZZ=ON -DVELLUMRUN_TESTS=OFF -DVELLUMRUN_BENCHMARKS=OFF
cmake --build "$build" --parallel "${VELLUMRUN_BUILD_JOBS:-$(nproc)}"

targets=(script_file command_line map_script_json host_json game scene script_message log_message data_cache)
if [ $# -eq 0 ]; then
    echo "fuzz: built ${targets[*]} in $build/bin"
    exit 0
fi
target="$1"
shift
if [ ! -x "$build/bin/${target}_fuzzer" ]; then
    echo "fuzz: unknown target $target (one of: ${targets[*]})" >&2
    exit 2
fi

mkdir -p "$build/corpus/$target" "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$root/fuzz/ubsan.supp:print_stacktrace=1:halt_on_error=1:print_suppressions=0"
exec "$build/bin/${target}_fuzzer" -dict="$root/fuzz/dictionaries/$target.dict" \
    -artifact_prefix="$build/artifacts/$target-" "$@" "$build/corpus/$target" "$root/fuzz/corpus/$target"
