#pragma once

#include "qsf/map/Entity.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace script
{

// Whether the entity list named by the text holds at least one id.
bool entityListHasIds(ScenarioHandler& handler, const Parameter& listText);

// Empties the list and adds the ids in order; true when the list then holds an id.
bool replaceEntityList(ScenarioHandler& handler, const Parameter& list,
                       const std::vector<std::uint64_t>& ids);

// The ids that name an entity of the main map, in order.
std::vector<std::uint64_t> existingEntityIds(const std::vector<std::uint64_t>& ids);

// Takes the ids of `input`, empties `output` and adds every id whose main-map entity
// passes; ids without an entity are skipped. Input and output may name the same list,
// which then keeps only the passing entities. True when `output` holds an id.
bool filterEntityList(ScenarioHandler& handler, const Parameter& input, const Parameter& output,
                      const std::function<bool(qsf::Entity&)>& passes);

} // namespace script
