#pragma once

#include "scenario/effect/EffectHelpers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script::ondine
{

// A required parameter written as, or left at, its sentinel: logs the line (as an
// error, as the set logs every missing parameter) and answers true.
bool missing(const Parameter& parameter, std::string_view sentinel, std::string_view line);

// The shared name a local variable or list moves to: "§" + the local name when none
// is given, a given name holding "§" as it is, any other given name with "§" in front.
std::string sharedNameFor(const Parameter& given, std::string_view notGiven, std::string_view localName);

// Reads the ids of the list parameter, empties the list of that name and adds back,
// in order, each id whose entity exists and passes keep(entity).
template <typename Keep> void refillList(ScenarioHandler& handler, const Parameter& list, Keep&& keep)
{
    const std::vector<std::uint64_t> ids = list.copyIds(handler);
    handler.ClearEntityList(list.text(), false);
    for (const std::uint64_t id : ids)
    {
        if (qsf::Entity* entity = findMainMapEntity(id); entity != nullptr && keep(*entity))
        {
            handler.AddEntityToList(list.text(), id);
        }
    }
}

} // namespace script::ondine
