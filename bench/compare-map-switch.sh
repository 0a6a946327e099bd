#!/usr/bin/env bash
# A map of N entities (10,000 unless given), a name and a place each, played in the headless
# host as a direct start on it and as a script's switch to it from a map of one entity, each
# under callgrind; prints the instructions of each play and their ratio. The switch's figure
# holds all a switch costs: the first game's start and shut-down and the new game's reset. Each
# plays one frame on the large map. Installs what is missing (valgrind too) and builds the
# release programs in build-release/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELLUMRUN_RELEASE_BUILD_DIR:-$root/build-release}"
entities="${1:-10000}"
# write_big_map_mod takes the same range; checked here, before anything is built.
most_entities=10000000
if ! [[ $entities =~ ^0*([0-9]{1,8})$ ]] || ((10#${BASH_REMATCH[1]} > most_entities)); then
    echo "compare-map-switch.sh: the number of entities must be a whole number from 0 to $most_entities, not \"$entities\"" >&2
    exit 2
fi
entities=$((10#${BASH_REMATCH[1]}))

"$root/scripts/setup-deps.sh" valgrind

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLUMRUN_BENCHMARKS=ON
cmake --build "$build" --parallel "${VELLUMRUN_BUILD_JOBS:-$(nproc)}" --target vellumrun-host vellumrun brasslift \
    write_big_map_mod

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mod="$work/mods/big"
mkdir -p "$mod/maps" "$mod/x64/vellumrun/scripts" "$work/play"
# The map the benchmark programs read and build, written by the same code.
"$build/bin/write_big_map_mod" "$work/mods" "$entities"
echo '{"LocalAssetName": "big/map/small", "Entities": [{"Id": 1}]}' > "$mod/maps/small.json"
printf 'InitNewTrigger("Switch", true, false);\nInitConditions();\nAlways();\nInitEffects();\nLoadMap("big/map/main");\n' \
    > "$mod/x64/vellumrun/scripts/switch.txt"
echo '{"MapScripts": {"Switch": {"Path": "scripts/switch.txt", "Mode": "MAP_STARTUP", "Maps": ["big/map/small"]}}}' \
    > "$mod/x64/vellumrun/MapScript.json"

# The instructions callgrind counts for one play of the host program. A play the host refuses or
# stops ends this script with the host's exit code and its own messages (not brasslift's, which
# skips the image modules it finds no files for in every play).
instructions() {
    local report="$work/callgrind.txt" status=0
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bin/vellumrun-host" --plugins "$build/lib" \
        --mods "$work/mods" --workdir "$work/play" --log-level WARNING --map-state off "$@" \
        >/dev/null 2>"$report" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "compare-map-switch.sh: vellumrun-host $* stopped with exit code $status:" >&2
        grep -v -e '^==[0-9]*==' -e '^Skipped the external module ' "$report" >&2 || true
        exit "$status"
    fi
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$report"
}
# One frame on the large map: the switch comes after the small map's first frame.
direct="$(instructions --map big/map/main --fps 10 --seconds 0.1)"
switched="$(instructions --map big/map/small --fps 10 --seconds 0.2)"
echo "direct start: $direct instructions"
echo "switch:       $switched instructions"
awk -v direct="$direct" -v switched="$switched" 'BEGIN { printf "switch/direct: %.3f\n", switched / direct }'
