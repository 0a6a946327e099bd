/*
 * Carries out the two gangster effects on each entity of the record's entity list. One turns civil
 * persons in a valid state into gangsters and can attach them to the freeplay event triggered
 * last. The other sends existing gangsters fleeing on foot. Both walk the list with forEachEntity
 * and skip, one entity at a time, any entity that does not qualify, so a mixed list changes only
 * the fitting entities.
 */
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"

#include "em5/component/EventIdComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/game/EntityHelper.h"
#include "em5/logic/GangsterLogic.h"
#include "em5/plugin/Plugin.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

namespace script
{

using namespace event;

namespace
{
// Why a gangster belongs to the event triggered last.
constexpr std::uint32_t SPREAD_REASON_GANGSTER = 7;
} // namespace

void ScenarioEffects_Event::AddGangsterToEvent(AddGangsterToEventEffect& record, const EffectContext&)
{
    // Hashed once before the walk, so every entity in the list gets the same type.
    const std::uint32_t gangsterType = qsf::StringHash(record.gangsterType.resolvedText(*handler));
    forEachEntity(
        *handler, record.entityList,
        [&](qsf::Entity& entity)
        {
            const em5::EntityHelper helper(entity);
            // Anything other than a civil person in a valid state is left untouched.
            if (!helper.isCivilPersonInValidState())
            {
                return;
            }
            // The current plan is cleared before the entity becomes a gangster.
            entity.getOrCreateComponent<qsf::ActionComponent>()->clearPlan();
            // The logic created here is em5::GangsterArsonist whatever GangsterType says. The
            // chosen type reaches the entity only through turnIntoGangster.
            entity.getOrCreateComponent<qsf::GameLogicComponent>()
                ->getOrCreateGameLogic<em5::GangsterArsonist>()
                ->setAsGangsterFlagged(true);
            helper.turnIntoGangster(gangsterType, false);
            // The flag is set only where a PersonComponent already exists; none is created.
            if (auto* person = entity.getComponent<em5::PersonComponent>(); person != nullptr)
            {
                person->setGangsterFlag(true);
            }
            if (!record.addToLastEvent)
            {
                return;
            }
            // The last event is looked up for each entity. If no event has been triggered yet, the
            // gangster is still made but joins no event.
            if (em5::FreeplayEvent* lastEvent =
                    em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager().getLastEvent();
                lastEvent != nullptr)
            {
                entity.getOrCreateComponent<em5::EventIdComponent>()->setEvent(lastEvent,
                                                                               SPREAD_REASON_GANGSTER);
            }
        });
}

void ScenarioEffects_Event::SetGangsterFleeing(SetGangsterFleeingEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      const em5::EntityHelper helper(entity);
                      // Skips non-gangsters, and also gangsters linked under a parent entity.
                      if (!helper.isGangsterPerson() || helper.getParentEntity() != nullptr)
                      {
                          return;
                      }
                      const auto* logics = entity.getComponent<qsf::GameLogicComponent>();
                      // With no logic component, or none of the GangsterBaseLogic type, there is
                      // nothing to send fleeing.
                      auto* gangster =
                          logics != nullptr
                              ? dynamic_cast<em5::GangsterBaseLogic*>(
                                    logics->getGameLogicByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID))
                              : nullptr;
                      if (gangster == nullptr)
                      {
                          return;
                      }
                      // The running plan is dropped before escape is called only when Clear Action
                      // Plan is set.
                      if (record.clearActionPlan)
                      {
                          entity.getOrCreateComponent<qsf::ActionComponent>()->clearPlan();
                      }
                      gangster->escape(em5::GangsterBaseLogic::ESCAPE_ON_FOOT);
                  });
}

} // namespace script
