#pragma once

#include "qsf/map/MapDescription.h"

#include "json/JsonDocument.h"

#include <cstddef>
#include <string>

namespace qsf::mapfile
{

// How map messages name an entity by its place: "entity number 2 in "Entities"" for `position` 1.
std::string entityPlace(std::size_t position);

// Reads a parsed map file (`file` names it in messages) into `map`, checking all of it: false
// with a message in `error` when an entity, a component, a property or anything else of it is
// not right. It makes no entity or component and tells the game nothing. An order info's "Prefab"
// must be a prefab of the mounted mods, so a map is read once the mods are mounted.
bool readMapDescription(const std::string& file, const vellumrun::json::JsonDocument& json,
                        MapDescription& map, std::string& error);

} // namespace qsf::mapfile
