#include "scenario/runtime/EffectWeights.h"

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace script
{

namespace
{

// One weight is about 0.3 µs of the release host's time, so that the 100,000 runs of an update cost
// some 30 ms whatever the mix; an effect not listed costs 0.03 to 0.3 µs a run (VariableModify,
// SetVariable, ActivateTrigger). Each figure is one run's cost measured by bench/effectcost on the
// smallest input, divided by 0.3 µs; what grows with the input is weighed apart (WORK_RATES).
constexpr std::array<WeighedEffect, 11> WEIGHTS{{
    // Opens, reads and parses a small file: 55 µs.
    {"LoadRmlFile", 200},
    // Unloads a game window and reads its file again: 30 to 50 µs.
    {"ReloadGui", 150},
    // Opens a small JSON file and parses it: 40 to 50 µs.
    {"ReadJson", 150},
    // Writes a small file and puts it in the old one's place: 0.2 ms of the process, 0.8 to 1 ms until
    // written.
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

// The effect runs 1,024 of each kind cost, in the order of Work: one run is about 0.3 µs, as above.
// Measured by bench/effectcost (processor time) on a large input of each family less the small one's
// cost, and for files by the headless host on files of megabytes, which cost more a byte than small
// ones.
constexpr std::array<std::uint64_t, 9> WORK_RATES{
    // LIST_ENTRIES: an id copied, then looked up on the map or hashed, 0.04 µs; an effect that checks
    // more of each entity pays for it twice (RemoveInvalidEntitiesFromList).
    150,
    // LIST_ENTRIES_SEARCHED: an id compared, 0.6 ns.
    2,
    // POSITIONS_COMPARED: 3 ns.
    10,
    // MAP_ENTITIES: an entity's components asked for one, 0.02 to 0.1 µs.
    220,
    // TREE_VALUES: a value copied into or out of a tree, 0.1 µs.
    340,
    // JSON_BYTES_READ: 0.02 to 0.06 µs a byte read, checked and parsed into a tree.
    120,
    // JSON_BYTES_WRITTEN: 0.005 to 0.035 µs a byte of text written as JSON, until written.
    60,
    // MARKUP_BYTES: 0.02 to 0.2 µs a byte of markup parsed into elements and shown, the more the more
    // documents are loaded.
    512,
    // AUTHOR_DOCUMENTS: 1.2 µs a document searched for the id and element.
    4096,
};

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

std::uint64_t workRuns(Work kind, std::uint64_t count)
{
    // A count past any the budget could take is held there, so the product cannot wrap.
    constexpr std::uint64_t MOST = std::uint64_t{1} << 40;
    return (std::min(count, MOST) * WORK_RATES[static_cast<std::size_t>(kind)]) / 1024;
}

void spendWork(Work kind, std::uint64_t count)
{
    // Held at what one call may spend: any figure past an update's runs overdraws alike.
    UpdateBudget::get().spendEffectRuns(
        static_cast<std::uint32_t>(std::min<std::uint64_t>(workRuns(kind, count), UINT32_MAX)));
}

bool takeFileWork(const Effect& record, std::uint64_t bytes, std::uint64_t runs)
{
    return UpdateBudget::get().takeWork(record.name.str(), bytes, runs, effectWeight(record.name.str()));
}

} // namespace script
