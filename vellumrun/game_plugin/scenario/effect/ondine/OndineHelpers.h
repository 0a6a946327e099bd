#pragma once

#include "scenario/effect/EffectHelpers.h"
#include "scenario/runtime/EntityListWrites.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script::ondine
{

// A required parameter written as, or left at, its sentinel: logs the line (as an
// error, as the set logs every missing parameter) and answers true.
bool missing(const Parameter& parameter, std::string_view sentinel, std::string_view line);

// The parameter with its string variables replaced; none, with the line logged (as an
// error), when that gives the sentinel.
std::optional<std::string> resolvedUnless(ScenarioHandler& handler, const Parameter& parameter,
                                          std::string_view sentinel, std::string_view line);

// The shared name a local variable or list moves to: "§" + the local name when none
// is given, a given name holding "§" as it is, any other given name with "§" in front.
std::string sharedNameFor(const Parameter& given, std::string_view notGiven, std::string_view localName);

// The first three pieces of an "x y z" text split at every single blank (two blanks in
// a row leave an empty piece, the numeric variable of the empty name), each a number
// or a numeric variable. False, with `vector` untouched, for fewer than three pieces.
bool readLooseVector(ScenarioHandler& handler, std::string_view text, glm::vec3& vector);
// The same for a parameter, resolved first; a text of fewer pieces is logged (as an
// error) under the member's name.
bool readVectorOrLog(ScenarioHandler& handler, const Parameter& text, std::string_view member,
                     glm::vec3& vector);

void logMissingEntity(std::string_view before, std::uint64_t id, std::string_view after);

// Calls visit(entity) for each id of an entity parameter that has an entity on the main
// map, in order, and logs before + id + after (as an error) for each id that has none.
template <typename Visit>
void forEachEntityOrLog(ScenarioHandler& handler, const Parameter& entities, std::string_view before,
                        std::string_view after, Visit&& visit)
{
    forEachEntity(handler, entities, std::forward<Visit>(visit),
                  [before, after](std::uint64_t id) { logMissingEntity(before, id, after); });
}
// Reads the ids of the list parameter, empties the list of that name and adds back,
// in order, each id whose entity exists and passes keep(entity).
template <typename Keep> void refillList(ScenarioHandler& handler, const Parameter& list, Keep&& keep)
{
    const std::vector<std::uint64_t> ids = list.copyIds(handler);
    handler.ClearEntityList(list.text(), false);
    std::vector<std::uint64_t> kept;
    for (const std::uint64_t id : ids)
    {
        if (qsf::Entity* entity = findMainMapEntity(id); entity != nullptr && keep(*entity))
        {
            kept.push_back(id);
        }
    }
    addEntitiesToList(handler, list.text(), kept);
}

} // namespace script::ondine
