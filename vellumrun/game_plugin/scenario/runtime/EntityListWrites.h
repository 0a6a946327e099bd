#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace script
{

class ScenarioHandler;

// Many ids written to an entity list at once, with the store the list's name selects,
// as ScenarioHandler::AddEntityToList and RemoveEntityFromList write one: the list
// keeps its order and holds each id once, and the cost grows with the list and the
// ids, not with their product.

// Appends each id the list does not hold yet, in order, creating the list when it is
// missing; nothing happens, and no list is made, for no ids. The ids are not a view of
// the list itself, which grows.
void addEntitiesToList(ScenarioHandler& handler, std::string_view listName,
                       std::span<const std::uint64_t> entityIds);
// Removes every occurrence of each id; the ids may be a view of the list itself.
void removeEntitiesFromList(ScenarioHandler& handler, std::string_view listName,
                            std::span<const std::uint64_t> entityIds);

} // namespace script
