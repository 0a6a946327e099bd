#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace script
{

// A store's layout: the names it holds, in order. Stores that came to hold the same
// names in the same order share the layout's identity, so a slot a record took in one
// entry's store reads in every other entry's; stores whose names differ anywhere never
// share one. Identities are never reused.
using StoreLayout = std::uint64_t;

// The layout of a store that holds nothing. No slot is ever taken from it.
inline constexpr StoreLayout EMPTY_LAYOUT = 1;

// How many steps from a layout to the next are remembered at once: past it they are
// forgotten, and a layout built after that shares nothing with one built before, which
// costs their stores a look-up, never a wrong value.
inline constexpr std::size_t MOST_LAYOUT_STEPS = std::size_t{1} << 18;

// The layout of a store of `layout` once `name`, a pooled text, is appended.
StoreLayout layoutAfter(StoreLayout layout, const std::string& name);

} // namespace script
