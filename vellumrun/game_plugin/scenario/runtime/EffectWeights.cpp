#include "scenario/runtime/EffectWeights.h"

#include <array>
#include <utility>

namespace script
{

namespace
{

// One weight is about 0.3 µs of the release host's time, so that the 100,000 runs of an update cost
// some 30 ms whatever the mix; an effect not listed costs 0.03 to 0.3 µs a run (VariableModify,
// SetVariable, ActivateTrigger). Each figure is one run's cost measured by bench/effectcost, divided by
// 0.3 µs; what an effect walks in the author documents is weighed on top (AUTHOR_DOCUMENT_WEIGHT).
constexpr std::array<WeighedEffect, 11> WEIGHTS{{
    // Reads and parses a file: 55 µs.
    {"LoadRmlFile", 200},
    // Unloads a game window and reads its file again: 30 to 50 µs.
    {"ReloadGui", 150},
    // Reads and parses a JSON file: 40 to 50 µs.
    {"ReadJson", 150},
    // Writes a file: 0.2 ms of the process, 0.8 to 1 ms until written.
    {"WriteJson", 3000},
    // The basic GUI's text, subtitle and bars: 1.3 to 5 µs.
    {"ShowText", 15},
    {"ShowSubtitle", 7},
    {"ShowLetterBoxes", 8},
    // A hint shown: 1 to 1.7 µs.
    {"SendHint", 5},
    // One author document's element found and changed: 0.7 µs, beside the walk.
    {"SetInnerRML", 2},
    {"ShowElement", 2},
    // Keeps one more binding: 0.7 µs.
    {"ConnectButtonToTrigger", 2},
}};

} // namespace

std::span<const WeighedEffect> weighedEffects()
{
    return WEIGHTS;
}

std::uint16_t effectWeight(std::string_view name)
{
    for (const auto& [weighed, weight] : WEIGHTS)
    {
        if (weighed == name)
        {
            return weight;
        }
    }
    return 1;
}

} // namespace script
