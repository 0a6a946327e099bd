#!/usr/bin/env bash
# Installs what is missing, builds the release programs and lets the headless
# host play the demo mod in a game on its harbour map, printing the host log.
# Further options (see vellumrun-host --help) override these.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLUMRUN_RUN_BUILD_DIR:-$root/build-release}"

"$root/scripts/setup-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)" --target vellumrun-host vellumrun brasslift

# The plug-ins write into the working directory (installed modules, the
# documentation export), so the host plays in a folder of the build.
mkdir -p "$build/play"
cd "$build/play"
# Scripts name files relative to the working folder; the demo's reach its mods as mods/.
ln -sfn "$root/examples/mods" mods
exec "$build/bin/vellumrun-host" --plugins "$build/lib" --mods "$root/examples/mods" \
    --map demo/map/harbour --seconds 4 --log-level INFO \
    --input "$root/examples/mods/demo/input/harbour.txt" "$@"
