#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace script
{

class ScenarioHandler;

// Many ids written to an entity list at once, with the store the list's name selects,
// as ScenarioHandler::AddEntityToList and RemoveEntityFromList write one (EntityIdList).

// Appends each id the list does not hold yet, in order, creating the list when it is
// missing; nothing happens, and no list is made, for no ids. The ids are not a view of
// the list itself, which grows. Past the kept-text limit, the ids are passed over; the
// caller may give back `replaced` bytes at once in their place.
void addEntitiesToList(ScenarioHandler& handler, std::string_view listName,
                       std::span<const std::uint64_t> entityIds, std::size_t replaced = 0);
// Removes each of the ids; they may be a view of the list itself.
void removeEntitiesFromList(ScenarioHandler& handler, std::string_view listName,
                            std::span<const std::uint64_t> entityIds);

} // namespace script
