/*
 * Two event effects on listed entities. One sets each entity on fire; the other injures each
 * entity that has a health component. Both are tied to the scenario event with the record's unique
 * id.
 */
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/runtime/TextTables.h"

#include "em5/game/EntityHelper.h"
#include "em5/health/HealthComponent.h"

namespace script
{

using namespace event;

void ScenarioEffects_Event::ObjectStartBurning(EventEntitiesEffect& record, const EffectContext&)
{
    // The event is looked up again for each entity.
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  { em5::EntityHelper(entity).startFire(FindScenarioEventById(record.uniqueId), false); });
}

void ScenarioEffects_Event::ObjectInjure(ObjectInjureEffect& record, const EffectContext&)
{
    // Parsed once, from the name as written, not resolved through variables.
    const std::uint32_t injuryId = parseInjuryName(record.injuryName.text());
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      if (auto* health = entity.getComponent<em5::HealthComponent>(); health != nullptr)
                      {
                          // The record's collapse flag is passed on unchanged.
                          health->injurePersonByEventById(injuryId, FindScenarioEventById(record.uniqueId),
                                                          record.collapse);
                      }
                  });
}

} // namespace script
