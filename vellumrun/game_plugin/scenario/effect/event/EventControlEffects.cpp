/*
 * Implements the control effects of ScenarioEffects_Event: starting and claiming a scripted event,
 * setting its name, objectives and fail conditions, and filling an entity list by event tag. A new
 * event is found by the UNCLAIMED id and takes the script's unique id. Later effects find it
 * through FindScenarioEventById and do nothing when no event matches. AddEntitiesToEventObjective
 * and EntityOperationIsDone work as a pair, through the objective ids kept on each entity's
 * EventTargetComponent.
 */
#include "component/EventTargetComponent.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/effect/event/TruncatedNumber.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/component/EventIdComponent.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/freeplay/ObjectiveHelper.h"
#include "em5/hint/HintHelper.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/game/EventTagComponent.h"
#include "qsf/map/ComponentMapQuery.h"

namespace script
{

using namespace event;

namespace
{
// The id a script event has before a script claims it.
constexpr float UNCLAIMED = -1.0f;
} // namespace

void ScenarioEffects_Event::StartScriptedEvent(StartScriptedEventEffect& record, const EffectContext&)
{
    // The scenario event definition is triggered first. Then whichever event still holds UNCLAIMED
    // is claimed; when none does, nothing else is set.
    em5::Plugin::getInstanceSafe().getFreeplaySystem().triggerEventByPath(
        em5::FreeplaySystem::SCENARIO_EVENT_DEFINITION, em5::FreeplayEventTriggerInfo(true));
    ScenarioEvent* scenarioEvent = FindScenarioEventById(UNCLAIMED);
    if (scenarioEvent == nullptr)
    {
        return;
    }
    // The script's number is truncated to a 32-bit id, which later effects of the script use to
    // find this event.
    scenarioEvent->uniqueId = truncatedNumber<std::int32_t>(record.uniqueId.number(*handler));
    scenarioEvent->SetEventName(record.eventName.resolvedText(*handler));
    // With no message, the claimed id and name stay in place and nothing is shown.
    if (record.eventMessage.empty())
    {
        return;
    }
    // The message is resolved, then one string is picked at random from those under that id.
    const std::string text =
        em5::HintHelper::getRandomStringOfIdString(record.eventMessage.resolvedText(*handler));
    if (record.showSupervisor)
    {
        em5::HintHelper(*scenarioEvent).showSupervisorMessage(text, false);
    }
    else
    {
        em5::HintHelper::showHint(text, 0xFFFFFFFFu, qsf::Time::ZERO);
    }
}

void ScenarioEffects_Event::AllowScriptedEventToFinish(AllowScriptedEventToFinishEffect& record,
                                                       const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        // Sets or clears the event's objective check from the record's flag.
        scenarioEvent->objectiveCheckEnabled = record.allow;
    }
}

void ScenarioEffects_Event::CreateObjective(CreateObjectiveEffect& record, const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        // The text fields are resolved through variables, and the required number is truncated to
        // 32 bits.
        scenarioEvent->CreateObjective(record.objectiveText.resolvedText(*handler),
                                       record.objectiveId.resolvedText(*handler),
                                       truncatedNumber<std::uint32_t>(record.requiredNumber.number(*handler)),
                                       record.required.resolvedText(*handler));
    }
}

void ScenarioEffects_Event::ObjectiveSetCurrentNumber(ObjectiveSetNumberEffect& record, const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        // The objective id is taken as written, unlike CreateObjective, which resolves it.
        scenarioEvent->SetObjectiveCurrentNumber(
            record.objectiveId.text(), truncatedNumber<std::uint32_t>(record.newValue.number(*handler)));
    }
}

void ScenarioEffects_Event::ObjectiveSetRequiredNumber(ObjectiveSetNumberEffect& record, const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        scenarioEvent->SetObjectiveNeededNumber(
            record.objectiveId.text(), truncatedNumber<std::uint32_t>(record.newValue.number(*handler)));
    }
}

void ScenarioEffects_Event::SetScriptedScenarioName(SetScriptedScenarioNameEffect& record,
                                                    const EffectContext&)
{
    ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId);
    if (scenarioEvent == nullptr)
    {
        return;
    }
    std::string name = record.eventName.resolvedText(*handler);
    // The new name replaces the old one only when the update budget grants the text, judged from
    // the effect name and the new and old lengths. Otherwise the old name stays.
    if (UpdateBudget::get().takeKeptText(record.name.str(), name.size(),
                                         scenarioEvent->getEventName().size()))
    {
        scenarioEvent->SetEventName(std::move(name));
    }
}

void ScenarioEffects_Event::SetUniqueIdofNewEvent(SetUniqueIdofNewEventEffect& record, const EffectContext&)
{
    // Claims the unclaimed event without triggering a new one, as StartScriptedEvent does after
    // its trigger.
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(UNCLAIMED); scenarioEvent != nullptr)
    {
        scenarioEvent->uniqueId = truncatedNumber<std::int32_t>(record.uniqueId.number(*handler));
    }
}

void ScenarioEffects_Event::AddEventFailConditionBurningObjects(AddEventFailConditionEffect& record,
                                                                const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        // The limit is truncated to 32 bits before it becomes the fail condition.
        em5::ObjectiveHelper(*scenarioEvent)
            .addBurningObjectsAndBuildingsFailCondition(
                truncatedNumber<std::uint32_t>(record.maxNumber.number(*handler)));
    }
}

void ScenarioEffects_Event::AddEventFailConditionDiedPersons(AddEventFailConditionEffect& record,
                                                             const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        em5::ObjectiveHelper(*scenarioEvent)
            .addDeadPersonsFailCondition(truncatedNumber<std::uint32_t>(record.maxNumber.number(*handler)));
    }
}

void ScenarioEffects_Event::AddEntitiesToEventObjective(AddEntitiesToEventObjectiveEffect& record,
                                                        const EffectContext&)
{
    ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId);
    if (scenarioEvent == nullptr)
    {
        return;
    }
    // Used as written. Each entity the walk visits raises the needed number by one, so a list of
    // three entities needs three more completions.
    const std::string& objectiveId = record.objectiveId.text();
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // Ties the entity to the event, so EntityOperationIsDone can later find the
                      // event through its EventIdComponent.
                      em5::EventIdComponent::addToEvent(entity, scenarioEvent, 0);
                      entity.getOrCreateComponent<EventTargetComponent>()->AddObjective(objectiveId);
                      scenarioEvent->IncreaseObjectiveNeededNumber(objectiveId);
                  });
}

void ScenarioEffects_Event::EntityOperationIsDone(EntityOperationIsDoneEffect& record, const EffectContext&)
{
    const std::string& objectiveId = record.objectiveId.text();
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      const auto* eventId = entity.getComponent<em5::EventIdComponent>();
                      em5::FreeplayEvent* freeplayEvent =
                          eventId != nullptr ? eventId->getFreeplayEvent() : nullptr;
                      auto* target = entity.getComponent<EventTargetComponent>();
                      // Entities with no event, no target component or no such objective are
                      // skipped. Because the objective is removed below, a second call for the
                      // same entity counts nothing.
                      if (freeplayEvent == nullptr || target == nullptr || !target->HasObjective(objectiveId))
                      {
                          return;
                      }
                      target->RemoveObjective(objectiveId);
                      // The objective is found by the hashed id in the entity's own event, not by
                      // the record's unique id.
                      if (em5::Objective* objective = freeplayEvent->getObjectives().getObjectiveByTypeId(
                              qsf::StringHash(objectiveId));
                          objective != nullptr)
                      {
                          // The entity is passed only when this was its last objective. A target
                          // holding A and B that finishes A passes null.
                          objective->increaseCurrentNumber(target->IsEmpty() ? &entity : nullptr);
                      }
                  });
}

void ScenarioEffects_Event::DecreaseRequiredNumber(DecreaseRequiredNumberEffect& record, const EffectContext&)
{
    if (ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId); scenarioEvent != nullptr)
    {
        scenarioEvent->DecreaseObjectiveNeededNumber(record.objectiveId.text());
    }
}

void ScenarioEffects_Event::AddEntitiesByEventTagToEntityList(AddEntitiesByEventTagToEntityListEffect& record,
                                                              const EffectContext&)
{
    const std::string& list = record.entityList.text();
    if (record.clearEntityListFirst)
    {
        // Cleared before the host check, so the list is emptied even when nothing is found.
        handler->ClearEntityList(list, false);
    }
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    std::vector<std::uint64_t> tagged;
    const std::vector<qsf::game::EventTagComponent*> withTags =
        qsf::ComponentMapQuery(host->getMainMap()).getAllInstancesById<qsf::game::EventTagComponent>();
    // Every scanned component counts against the map-entity work, tagged or not.
    spendWork(Work::MAP_ENTITIES, withTags.size());
    for (const qsf::game::EventTagComponent* tags : withTags)
    {
        // The tag text is used as written and read again for every component.
        if (tags->hasTag(record.eventTag.text(), false))
        {
            tagged.push_back(tags->getEntityId());
        }
    }
    // All matches are added in one write after the scan.
    addEntitiesToList(*handler, list, tagged);
}

} // namespace script
