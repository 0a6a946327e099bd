#!/usr/bin/env bash
# The cost per trigger of one frame in the headless host against the same work written in
# Lua and run by Lua 5.4 and LuaJIT, measured in one run. Installs what is missing (the two
# interpreters too), builds the release programs in build-release/ and runs lua_bench, which
# prints ns per trigger for the host, lua5.4 and luajit and the ratios. Options are passed
# on to the benchmark program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLUMRUN_RELEASE_BUILD_DIR:-$root/build-release}"

# The interpreters are needed here only, not by the build or the tests.
"$root/scripts/setup-deps.sh" lua5.4 luajit

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLUMRUN_BENCHMARKS=ON
cmake --build "$build" --parallel "${VELLUMRUN_BUILD_JOBS:-$(nproc)}" --target lua_bench
exec "$build/bin/lua_bench" "$@"
