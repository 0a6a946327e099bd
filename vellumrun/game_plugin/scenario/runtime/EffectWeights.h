#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace script
{

struct Effect;

// How many of an update's effect runs one run of the effect of this name costs: 1 for most, more for
// those whose own run is costly whatever their data (a window shown, a hint sent), so that an update at
// the full budget of any mix of effects stays within a few tens of milliseconds. A count of the scripts'
// work, never a clock, so every peer weighs alike. Worked out once per name, with the effect's binding.
std::uint16_t effectWeight(std::string_view name);

// Every name that weighs more than 1, with its weight.
using WeighedEffect = std::pair<std::string_view, std::uint16_t>;
std::span<const WeighedEffect> weighedEffects();

// Work whose cost grows with what an effect reads, writes or walks: the effect pays for it, beyond its
// own run, at a rate of its kind.
enum class Work : std::uint8_t
{
    // Ids of an entity list copied or written, each looked up or hashed.
    LIST_ENTRIES,
    // Ids of an entity list compared with one id as it is searched.
    LIST_ENTRIES_SEARCHED,
    // Two positions' distance compared with a range.
    POSITIONS_COMPARED,
    // Entities of the map a query walks.
    MAP_ENTITIES,
    // Values of a JSON tree or a value list walked.
    TREE_VALUES,
    // Bytes of a JSON file read and parsed.
    JSON_BYTES_READ,
    // Bytes of a tree's text turned into JSON and written.
    JSON_BYTES_WRITTEN,
    // Bytes of a markup file loaded into a document.
    MARKUP_BYTES,
    // Author documents walked.
    AUTHOR_DOCUMENTS
};

// What `count` of the kind costs, in the update's effect runs.
std::uint64_t workRuns(Work kind, std::uint64_t count);
// Spends that: it may overdraw the update, and what comes after the effect waits for the next one.
void spendWork(Work kind, std::uint64_t count);
// For an effect that reads or writes a file of `bytes`, whose work costs `runs`, asked before it does
// it: spends them and is true when they fit in what is left of the update, or the update has run
// nothing but this effect; false otherwise, and the effect waits for the next update, where it goes
// first.
bool takeFileWork(const Effect& record, std::uint64_t bytes, std::uint64_t runs);

} // namespace script
