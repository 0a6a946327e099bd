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

"$root/scripts/setup-deps.sh" valgrind

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLUMRUN_BENCHMARKS=ON
cmake --build "$build" --parallel "${VELLUMRUN_BUILD_JOBS:-$(nproc)}" --target vellumrun-host vellumrun brasslift

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mod="$work/mods/big"
mkdir -p "$mod/maps" "$mod/x64/vellumrun/scripts" "$work/play"
{
    printf '{"LocalAssetName": "big/map/main", "Entities": ['
    for ((entity = 0; entity < entities; ++entity)); do
        [[ $entity -eq 0 ]] || printf ',\n'
        printf '{"Id": %d, "Components": {"qsf::MetadataComponent": {"Name": "Crate %d"}, ' $((entity + 1)) "$entity"
        printf '"qsf::TransformComponent": {"Position": "%d 0 %d"}}}' $((entity % 100)) $((entity / 100))
    done
    printf ']}\n'
} > "$mod/maps/big.json"
echo '{"LocalAssetName": "big/map/small", "Entities": [{"Id": 1}]}' > "$mod/maps/small.json"
printf 'InitNewTrigger("Switch", true, false);\nInitConditions();\nAlways();\nInitEffects();\nLoadMap("big/map/main");\n' \
    > "$mod/x64/vellumrun/scripts/switch.txt"
echo '{"MapScripts": {"Switch": {"Path": "scripts/switch.txt", "Mode": "MAP_STARTUP", "Maps": ["big/map/small"]}}}' \
    > "$mod/x64/vellumrun/MapScript.json"

# The instructions callgrind counts for one play of the host program.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bin/vellumrun-host" --plugins "$build/lib" \
        --mods "$work/mods" --workdir "$work/play" --log-level WARNING --map-state off "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
# One frame on the large map: the switch comes after the small map's first frame.
direct="$(instructions --map big/map/main --fps 10 --seconds 0.1)"
switched="$(instructions --map big/map/small --fps 10 --seconds 0.2)"
echo "direct start: $direct instructions"
echo "switch:       $switched instructions"
awk -v direct="$direct" -v switched="$switched" 'BEGIN { printf "switch/direct: %.3f\n", switched / direct }'
