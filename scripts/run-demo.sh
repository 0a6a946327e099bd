#!/usr/bin/env bash
# Installs what is missing, builds the release programs and lets the headless
# host play the demo mod in a game on its harbour map, printing the host log, then
# on its pier map in a two-player session. Further options (see vellumrun-host
# --help) override those of the harbour game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLUMRUN_RELEASE_BUILD_DIR:-$root/build-release}"

"$root/scripts/setup-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "${VELLUMRUN_BUILD_JOBS:-$(nproc)}" --target vellumrun-host vellumrun brasslift

# The plug-ins write into the working directory (installed modules, the
# documentation export), so the host plays in a folder of the build.
mkdir -p "$build/play"
cd "$build/play"
# Scripts name files relative to the working folder; the demo's reach its mods as mods/.
ln -sfn "$root/examples/mods" mods
"$build/bin/vellumrun-host" --plugins "$build/lib" --mods "$root/examples/mods" \
    --map demo/map/harbour --seconds 8 --log-level INFO \
    --input "$root/examples/mods/demo/input/harbour.txt" "$@"
# Then the pier in a multiplayer session: a host and a client, each a process of its own.
exec "$build/bin/vellumrun-host" --plugins "$build/lib" --mods "$root/examples/mods" \
    --map demo/map/pier --seconds 1 --log-level INFO --peers 2
