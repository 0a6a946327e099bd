#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace script
{

// How many of an update's effect runs one run of the effect of this name costs: 1 for most, more for
// those that read a file or walk a GUI document, so that an update at the full budget of any mix of
// effects stays within a few tens of milliseconds. A count of the scripts' work, never a clock, so
// every peer weighs alike. Worked out once per name, with the effect's binding.
std::uint16_t effectWeight(std::string_view name);

// Every name that weighs more than 1, with its weight.
using WeighedEffect = std::pair<std::string_view, std::uint16_t>;
std::span<const WeighedEffect> weighedEffects();

// What an effect that walks the author documents pays for each document it walks, beyond its own
// run: their number grows with every LoadRmlFile, and each walk visits every one.
inline constexpr std::uint32_t AUTHOR_DOCUMENT_WEIGHT = 4;

} // namespace script
