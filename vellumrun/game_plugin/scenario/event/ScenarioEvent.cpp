/*
 * Runs a freeplay event driven by scenario scripts: it manages objectives by id or by text, delays
 * injuries through a timed job, and reacts to four game messages. startEvent registers the message
 * handlers. shutdownEvent and the destructor unregister them together with the injury job. Each
 * message handler first checks that the entity belongs to this event, then counts it toward the
 * matching objective. The rescue handlers share takeRescuePerson, takeRescueObjective and
 * finishRescue, which clear the person's waiting state, injure them if required and advance
 * RESCUE_DLK.
 */
#include "scenario/event/ScenarioEvent.h"

#include "component/EventTargetComponent.h"
#include "plugin/AssertionReport.h"
#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/component/CallForRescueComponent.h"
#include "em5/component/EboxComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/freeplay/ObjectiveHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/hint/HintHelper.h"
#include "em5/job/Jobs.h"
#include "em5/logic/PersonJumpOutOfWindowLogic.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/job/JobArguments.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageParameters.h"

#include <algorithm>
#include <optional>

namespace script
{

namespace
{
// Order value passed for every objective this file creates, whatever its type.
constexpr std::uint32_t OBJECTIVE_ORDER = 100;

// Only the exact strings "OPTIONAL" and "FAIL" are recognised. "fail", an empty string or anything
// else gives a required objective.
em5::Objective::ObjectiveType objectiveKind(const std::string& kind)
{
    if (kind == "OPTIONAL")
    {
        return em5::Objective::OBJECTIVETYPE_OPTIONAL;
    }
    return kind == "FAIL" ? em5::Objective::OBJECTIVETYPE_FAILCONDITION
                          : em5::Objective::OBJECTIVETYPE_REQUIRED;
}

void injureWithBurns(qsf::Entity& person, em5::FreeplayEvent& event)
{
    // A person without a HealthComponent is left uninjured.
    if (auto* health = person.getComponent<em5::HealthComponent>(); health != nullptr)
    {
        health->injurePersonByEventById(em5::injury::BURN_3_GRADE, &event, false);
    }
}

// The person no longer waits for the turntable ladder.
void clearRescueState(qsf::Entity& person)
{
    if (auto* personComponent = person.getComponent<em5::PersonComponent>(); personComponent != nullptr)
    {
        personComponent->clearAnimation();
    }
    em5::StatusOverlayComponent::showIcon(
        person, em5::StatusOverlayComponent::STATUS_ICON_CONDITION_RESCUE_DLK, false);
}

// Removes the rescue objective the person waits for: whether it was the injuring one,
// nothing when it waits for neither.
std::optional<bool> takeRescueObjective(EventTargetComponent& target)
{
    // The plain rescue objective is checked first. If a person has both, only RESCUE_DLK is
    // removed and false is returned.
    for (const bool injuring : {false, true})
    {
        const char* objective = injuring ? ScenarioEvent::RESCUE_DLK_AND_INJURE : ScenarioEvent::RESCUE_DLK;
        if (target.HasObjective(objective))
        {
            target.RemoveObjective(objective);
            return injuring;
        }
    }
    return std::nullopt;
}
} // namespace

ScenarioEvent::ScenarioEvent() {}

ScenarioEvent::~ScenarioEvent()
{
    // Unregistering here keeps message handlers and the injury job from calling into an event that
    // no longer exists.
    UnregisterAll();
}

void ScenarioEvent::declareCampClass()
{
    // Exposes the event type name as the "Eventtype" property through its getter and setter.
    script::declareDefaultConstructedClass<ScenarioEvent, em5::FreeplayEvent>(
        "script::ScenarioEvent", "ScenarioEvent", "Scenario Event")
        .property("Eventtype", &ScenarioEvent::GetEventTypeName, &ScenarioEvent::SetEventTypeName)
        .tag("Description", "Eventtype")
        .tag("Default", "");
}

bool ScenarioEvent::startEvent()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Eventtype: " << eventTypeName);
    // The event is marked running before the handlers are registered. Start never reports failure.
    setRunning();
    RegisterMessages();
    return true;
}

void ScenarioEvent::shutdownEvent()
{
    UnregisterAll();
}

void ScenarioEvent::showSupervisorHint()
{
    em5::HintHelper hintHelper(*this);
    const std::string text =
        em5::HintHelper::getRandomStringOfIdString(hintHelper.getHintParameters().supervisorMessageIds);
    hintHelper.showSupervisorMessage(text, false);
}

bool ScenarioEvent::onFailure(em5::FreeplayEventResult& result)
{
    return em5::FreeplayEvent::onFailure(result);
}

void ScenarioEvent::checkObjectives(float)
{
    // The frame time is ignored, and objectives are checked only while objectiveCheckEnabled is
    // set.
    if (objectiveCheckEnabled)
    {
        checkObjectivesState();
    }
}

qsf::Entity* ScenarioEvent::getRandomEventEntity()
{
    return getRandomVisibleEventEntity();
}

em5::Objective* ScenarioEvent::findObjective(const std::string& objectiveId) const
{
    // Objectives are looked up by the hash of their id. The setters below do nothing when no
    // objective matches.
    return getObjectives().getObjectiveByTypeId(qsf::StringHash(objectiveId));
}

void ScenarioEvent::CreateObjective(std::string text, std::string objectiveId, std::uint32_t neededNumber,
                                    std::string kind)
{
    em5::Objective& objective = getObjectives().getOrCreateObjective(
        qsf::StringHash(objectiveId), objectiveKind(kind), getId(), OBJECTIVE_ORDER);
    // Text and needed number are overwritten even when the id already named an objective.
    objective.setText(text);
    objective.setNeededNumber(neededNumber);
}

em5::Objective* ScenarioEvent::GetOrCreateObjective(std::string objectiveId)
{
    // Any objective created this way is required. An existing one is returned as it is.
    return &getObjectives().getOrCreateObjective(
        qsf::StringHash(objectiveId), em5::Objective::OBJECTIVETYPE_REQUIRED, getId(), OBJECTIVE_ORDER);
}

void ScenarioEvent::SetObjectiveCurrentNumber(std::string objectiveId, std::uint32_t number)
{
    if (em5::Objective* objective = findObjective(objectiveId); objective != nullptr)
    {
        objective->setCurrentNumber(number);
    }
}

void ScenarioEvent::SetObjectiveNeededNumber(std::string objectiveId, std::uint32_t number)
{
    if (em5::Objective* objective = findObjective(objectiveId); objective != nullptr)
    {
        objective->setNeededNumber(number);
    }
}

void ScenarioEvent::IncreaseObjectiveCurrentNumber(std::string objectiveId, qsf::Entity* entity)
{
    if (em5::Objective* objective = findObjective(objectiveId); objective != nullptr)
    {
        objective->increaseCurrentNumber(entity);
    }
}

void ScenarioEvent::IncreaseObjectiveNeededNumber(std::string objectiveId)
{
    if (em5::Objective* objective = findObjective(objectiveId); objective != nullptr)
    {
        // Raises the target by exactly one, leaving the current count untouched.
        objective->setNeededNumber(objective->getNeededNumber() + 1);
    }
}

void ScenarioEvent::DecreaseObjectiveNeededNumber(std::string objectiveId)
{
    if (em5::Objective* objective = findObjective(objectiveId); objective != nullptr)
    {
        objective->decreaseNeededNumber(nullptr);
    }
}

void ScenarioEvent::DecreaseObjectiveByText(std::string text, bool removeWhenLast)
{
    // Chosen first: a removal must not disturb the walk.
    std::vector<em5::Objective*> matching;
    for (const auto& objective : getObjectives().getObjectives())
    {
        if (objective->getText() == text)
        {
            matching.push_back(objective.get());
        }
    }
    em5::ObjectiveHelper objectiveHelper(*this);
    for (em5::Objective* objective : matching)
    {
        // With removeWhenLast set, an objective whose needed number is 0 or 1 is removed instead
        // of decreased.
        if (removeWhenLast && objective->getNeededNumber() < 2)
        {
            objectiveHelper.removeObjectiveByTypeId(objective->getTypeId());
            continue;
        }
        objective->decreaseNeededNumber(nullptr);
        // A needed number of 0 leaves nothing to count: the current number stays 0, not
        // the all-ones value that 0 - 1 would wrap to.
        const std::uint32_t needed = objective->getNeededNumber();
        // Worked case: needed 3 drops to 2 and the current number becomes 1, leaving the objective
        // one step short.
        objective->setCurrentNumber(needed > 0 ? needed - 1 : 0);
    }
}

void ScenarioEvent::SetEventName(std::string name)
{
    mKeptName.replace(name.size());
    // Records that a script set the name before it is applied to the event.
    mScriptsNamedIt = true;
    setEventName(name);
}

void ScenarioEvent::InjurePersonDelayed(float seconds, std::uint64_t personEntityId)
{
    // Each call appends an entry and registers the timed job. The job stops itself once no entry
    // is left.
    delayedInjuries.push_back({seconds, personEntityId});
    injuryJobProxy.registerAt(
        em5::Jobs::SIMULATION_LOGIC,
        [this](const qsf::JobArguments& arguments) { UpdateTimedInjuries(arguments); },
        qsf::jobs::JobConfiguration(2));
}

void ScenarioEvent::InjurePerson(std::uint64_t personEntityId)
{
    qsf::Entity* person = findMainMapEntity(personEntityId);
    auto* health = person != nullptr ? person->getComponent<em5::HealthComponent>() : nullptr;
    // Missing entities and persons without health are ignored. A person who is already injured
    // does not get the broken leg.
    if (health != nullptr && health->getInjury() == nullptr)
    {
        health->injurePersonByEventById(em5::injury::BROKEN_LEG, this, false);
    }
}

void ScenarioEvent::UpdateTimedInjuries(const qsf::JobArguments& arguments)
{
    // The job is unregistered on the first tick that finds the list empty, not when the last entry
    // is taken out.
    if (delayedInjuries.empty())
    {
        injuryJobProxy.unregister();
        return;
    }
    const float seconds = static_cast<float>(arguments.getTimePassed().getSeconds());
    for (DelayedInjury& entry : delayedInjuries)
    {
        // Worked case: an entry of 3 seconds with 1-second ticks reaches 0 on the third tick and
        // becomes due.
        entry.secondsLeft -= seconds;
    }
    // Due entries, in order; an injury may not reach back into the list.
    std::vector<DelayedInjury> due;
    std::copy_if(delayedInjuries.begin(), delayedInjuries.end(), std::back_inserter(due),
                 [](const DelayedInjury& entry) { return entry.secondsLeft <= 0.0f; });
    // Due entries are removed before any injury runs, so each one fires exactly once.
    std::erase_if(delayedInjuries, [](const DelayedInjury& entry) { return entry.secondsLeft <= 0.0f; });
    for (const DelayedInjury& entry : due)
    {
        InjurePerson(entry.personEntityId);
    }
}

void ScenarioEvent::RegisterMessages()
{
    // Each handler receives the raw message parameters. The ownership checks happen inside the
    // handlers.
    loadPersonOnDlkProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK),
                                    [this](const qsf::MessageParameters& parameters)
                                    { OnPersonLoadedOnDlk(parameters); });
    jumpedOutOfWindowProxy.registerAt(
        qsf::MessageConfiguration(em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON),
        [this](const qsf::MessageParameters& parameters) { OnPersonJumpedOutOfWindow(parameters); });
    repairedOrUsedProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_ACTION_REPAIRED_OR_USED),
                                   [this](const qsf::MessageParameters& parameters)
                                   { OnRepairedOrUsed(parameters); });
    findEntityFromDivingSpotProxy.registerAt(
        qsf::MessageConfiguration(em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT),
        [this](const qsf::MessageParameters& parameters) { OnEntityFoundFromDivingSpot(parameters); });
}

void ScenarioEvent::UnregisterAll()
{
    loadPersonOnDlkProxy.unregister();
    jumpedOutOfWindowProxy.unregister();
    repairedOrUsedProxy.unregister();
    findEntityFromDivingSpotProxy.unregister();
    injuryJobProxy.unregister();
}

qsf::Entity* ScenarioEvent::takeRescuePerson(const qsf::MessageParameters& parameters)
{
    // Filter 1 carries the person's entity id.
    qsf::Entity* person = findMainMapEntity(parameters.getFilter(1));
    if (person == nullptr)
    {
        return nullptr;
    }
    const auto* eventId = person->getComponent<em5::EventIdComponent>();
    // Only persons owned by this event that also carry an EventTargetComponent pass, so callers
    // may dereference that component.
    if (eventId == nullptr || eventId->getFreeplayEvent() != this ||
        person->getComponent<EventTargetComponent>() == nullptr)
    {
        return nullptr;
    }
    auto* gameLogic = person->getOrCreateComponent<qsf::GameLogicComponent>();
    if (gameLogic == nullptr)
    {
        VELLUMRUN_REPORT_ASSERTION("There was no game logic created");
        return nullptr;
    }
    // Removes any jump-out-of-window logic so the rescued person stops waiting to jump.
    gameLogic->deleteGameLogicsByTypeId(em5::PersonJumpOutOfWindowLogic::GAMELOGIC_TYPE_ID);
    return person;
}

void ScenarioEvent::finishRescue(qsf::Entity& person, bool injure)
{
    clearRescueState(person);
    if (injure)
    {
        injureWithBurns(person, *this);
    }
    // The call for rescue is dropped, and RESCUE_DLK is counted even for the injuring variant,
    // whose objective id differs.
    person.destroyComponentById(em5::CallForRescueComponent::COMPONENT_ID);
    IncreaseObjectiveCurrentNumber(RESCUE_DLK, &person);
}

void ScenarioEvent::OnPersonLoadedOnDlk(const qsf::MessageParameters& parameters)
{
    qsf::Entity* person = takeRescuePerson(parameters);
    if (person == nullptr)
    {
        return;
    }
    if (const std::optional<bool> injuring =
            takeRescueObjective(*person->getComponent<EventTargetComponent>()))
    {
        finishRescue(*person, *injuring);
    }
    const std::uint64_t personId = person->getId();
    // Pending delayed injuries for this person are cancelled even when no rescue objective was
    // found.
    std::erase_if(delayedInjuries,
                  [personId](const DelayedInjury& entry) { return entry.personEntityId == personId; });
}

void ScenarioEvent::OnPersonJumpedOutOfWindow(const qsf::MessageParameters& parameters)
{
    qsf::Entity* person = takeRescuePerson(parameters);
    if (person == nullptr)
    {
        return;
    }
    // A jump always burns, whichever rescue the person waited for.
    if (takeRescueObjective(*person->getComponent<EventTargetComponent>()))
    {
        finishRescue(*person, true);
    }
}

void ScenarioEvent::OnRepairedOrUsed(const qsf::MessageParameters& parameters)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, parameters.getFilter(1));
    // Filter 1 carries the repaired or used entity.
    qsf::Entity* entity = findMainMapEntity(parameters.getFilter(1));
    const auto* eventId = entity != nullptr ? entity->getComponent<em5::EventIdComponent>() : nullptr;
    if (eventId == nullptr || eventId->getFreeplayEvent() != this)
    {
        return;
    }
    if (auto* ebox = entity->getComponent<em5::EboxComponent>(); ebox != nullptr)
    {
        // The ebox is restored only when present, but the objective is counted for any entity
        // owned by this event.
        ebox->setEboxIntact();
    }
    IncreaseObjectiveCurrentNumber(BUILD_EBOX, entity);
    // Removed after counting.
    entity->destroyComponentById(em5::UsableByEngineerComponent::COMPONENT_ID);
}

void ScenarioEvent::OnEntityFoundFromDivingSpot(const qsf::MessageParameters& parameters)
{
    // Filter 1 is the diving spot. It is counted only when it belongs to this event, and nullptr
    // is passed as the entity.
    if (qsf::Entity* spot = findMainMapEntity(parameters.getFilter(1)); spot != nullptr)
    {
        const auto* eventId = spot->getComponent<em5::EventIdComponent>();
        if (eventId != nullptr && eventId->getFreeplayEvent() == this)
        {
            IncreaseObjectiveCurrentNumber(DIVING_SPOT, nullptr);
        }
    }
    // A find is a vehicle's also when the spot belongs to no event.
    qsf::Entity* found = parameters.hasFilter(2) ? findMainMapEntity(parameters.getFilter(2)) : nullptr;
    if (found == nullptr)
    {
        return;
    }
    // Finds a VehicleComponent on the found entity or on its linked parent. A LinkComponent is
    // created if missing so the walk can run.
    const qsf::Component* vehicle =
        found->getOrCreateComponent<qsf::LinkComponent>()->getComponentFromEntityOrLinkedParentById(
            em5::VehicleComponent::COMPONENT_ID);
    if (vehicle == nullptr)
    {
        return;
    }
    // The vehicle may be rebuilt as a new entity: only the one handed back is still there.
    if (qsf::Entity* trapped = ScenarioEffects_Event::TrapPersonInVehicle(vehicle->getEntityId(), this,
                                                                          em5::injury::WATER_FILLED_LUNG, {})
                                   .vehicle;
        trapped != nullptr)
    {
        // Adds the vehicle returned by the trap call to this event.
        em5::EventIdComponent::addToEvent(*trapped, this, 6);
    }
}

} // namespace script
