/*
 * Turns scenario records into actions on the action plans of units. Each create function reads one
 * record's fields from its tokens at positions 1 onward, each with a default and a label. The
 * matching ScenarioEffects_Varek method later resolves those fields through the scenario handler
 * and pushes moves, turns, waits, equipment fetches, sounds or property actions onto the listed
 * entities. Helpers in the unnamed namespace fix the priorities, build walks to a target's
 * equipment point and pick the nearest vehicle holding equipment. Numeric fields are read inside
 * the per-entity loops, so a numeric variable is evaluated again for every unit.
 */
#include "scenario/effect/varek/ActionEffects.h"

#include "action/PlayLocalSoundWithCustomVolume.h"
#include "action/SetCampPropertyAction.h"
#include "action/UseEquipmentAction.h"
#include "action/WaitUntilPropertyIsValue.h"
#include "scenario/effect/ActionPushing.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/action/GetEquipmentAction.h"
#include "em5/action/MoveAction.h"
#include "em5/action/TurnToAction.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/hint/HintHelper.h"
#include "qsf/Qsf.h"
#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/game/InventoryComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/WaitAction.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

namespace script
{

namespace varek
{

namespace
{
// Shared as the editor description of both Push effects below, which are filed under Units rather
// than Actions.
const char* const COMMAND_DESCRIPTION = "Executes a Command but only if it passes all checks. Notice there "
                                        "are more parameters that might be usable "
                                        "later";
} // namespace

Effect* createWriteActionPlanToStringVar(const Tokens& tokens)
{
    auto* record = newRecord<WriteActionPlanToStringVarEffect>("Actions", "Used to log the Action Plan");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities whose plans are written");
    // Only the variable's name is stored here; the plan text is written under it when the effect
    // runs, with the record's own name passed alongside.
    record->stringVar =
        readText(tokens, 2, "Actionplan", "Stringvar",
                 "name of the string variable that receives the text (global with the section sign)");
    return record;
}

Effect* createUseEquipmentAction(const Tokens& tokens)
{
    auto* record = newRecord<UseEquipmentActionEffect>(
        "Actions",
        "Move to the target and uses the equipment (plays animations). Additional Messages are sent "
        "that inform you about the process");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that perform the action");
    record->targetList = readText(tokens, 2, "no_list", "EntityList Target",
                                  "the target: the first id in it that has an entity");
    record->animation =
        readText(tokens, 3, "no_Animation", "Animation (Local Asset Name)",
                 "the animations to play, as local asset names separated by blanks (up to three)");
    record->specificMessage = readText(
        tokens, 4, "no_message", "Specific_Message",
        "base text of the progress messages: the action sends it with \"0\" appended before the first "
        "animation and with \"1\", \"2\" and \"3\" appended as its animation stages finish");
    // Because the action compares this limit with a squared distance, the default 10 lets a caller
    // act from about 3.16 units away.
    record->maxDistance = readText(tokens, 5, "10", "MaxDistance",
                                   "distance limit of the action, compared with the squared distance to the "
                                   "target (number or numeric variable)");
    record->moveToTarget = readFlag(tokens, 6, true, "Unit shall Move to Target");
    // The walk in this action aims at the named provider, by default the vehicle-entry one, not at
    // the equipment point that pushMoveTo uses.
    record->targetPointProvider =
        readText(tokens, 7, "em5::EnterVehicleTargetPointProvider", " TargetPointProvider",
                 "name of the target-point provider the walk aims at");
    record->totalAnimationTime = readText(
        tokens, 8, "0", "TotalAnimationTime",
        "seconds; above 0 the action shows a progress bar over this time (number or numeric variable)");
    return record;
}

Effect* createGetEquipment(const Tokens& tokens)
{
    auto* record = newRecord<GetEquipmentEffect>(
        "Actions",
        "Pushs actions which let the unit move to a vehicle (optional) and get some wonderfull equipment");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that fetch the equipment");
    record->equipment = readText(tokens, 2, "no_equipment", "Equipment",
                                 "equipment name handed to the host (the road-vehicle search and "
                                 "em5::GetEquipmentAction)");
    record->equipmentLocalAssetName =
        readText(tokens, 3, "no_equipment_local_asset_name", "Equipment Local Asset Name",
                 "local asset name looked for in helicopter inventories");
    // With this flag off, GetEquipment pushes only the fetch, with no walk or turn, and does not
    // stop when no vehicle is found.
    record->fromVehicle = readFlag(tokens, 4, true, "Equipment must be gained from vehicle");
    return record;
}

Effect* createTurnToAction(const Tokens& tokens)
{
    auto* record =
        newRecord<TurnToActionEffect>("Actions", "The caller turns to the target entity. Only the first "
                                                 "-target- entity will be taken for this action");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the units that turn");
    record->targetList =
        readText(tokens, 2, "no_list", "EntityList Target", "the entity to face: the entity of the first id");
    record->rotateReverse = readFlag(tokens, 3, false, "Rotate Reverse");
    return record;
}

Effect* createPlayLocalSoundWithCustomVolume(const Tokens& tokens)
{
    auto* record = newRecord<PlayLocalSoundWithCustomVolumeEffect>(
        "Actions",
        "Plays a sound. Has more settings as PlayLocalSound but in most cases PlayLocalSound is good enough");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the entities that emit the sound");
    record->audioFile = readText(tokens, 2, "", "Audio File", "local asset name of the sound file");
    record->waitForFinish = readFlag(tokens, 3, true, "WaitForFinish");
    record->playInLoop = readFlag(tokens, 4, false, "Play in loop");
    record->volume = readText(tokens, 5, "1", "Volume",
                              "volume factor, multiplied by the sound-effects volume of the audio settings "
                              "(number or numeric variable)");
    record->referenceDistance = readText(tokens, 6, "5", "Reference Distance",
                                         "the sound's reference distance (number or numeric variable)");
    record->maxDistance = readText(tokens, 7, "50", "Max Distance",
                                   "the sound's maximum distance (number or numeric variable)");
    return record;
}

Effect* createTriggerWaitAction(const Tokens& tokens)
{
    auto* record = newRecord<TriggerWaitActionEffect>("Actions", "Adds a wait action to the action plan");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->waitTime = readText(tokens, 2, "3", "Waittime", "");
    // The insertion mode stays a name such as the default APPEND_TO_BACK and is converted by
    // insertionModeOf when the effect runs.
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "Insertion Mode", "");
    // The default priority 200 equals UNINTERRUPTIBLE_PRIORITY, so a wait pushed with defaults is
    // as important as a running action that blocks clearing.
    record->priority = readText(tokens, 4, "200", "Priority", "");
    record->clearActionPlan = readFlag(tokens, 5, false, "Clear Action Plan");
    return record;
}

Effect* createMoveToTarget(const Tokens& tokens)
{
    auto* record = newRecord<MoveToTargetEffect>("Actions", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->targetEntity = readText(tokens, 2, "no_list", "TargetEntity", "");
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "Insertion Mode", "");
    record->priority = readText(tokens, 4, "200", "Priority", "");
    record->rotateAtTargetPosition = readFlag(tokens, 5, false, "RotateAtTargetPosition");
    record->movementMode = readText(tokens, 6, "MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS",
                                    "MovementMode", "name of an em5::MoveAction movement mode");
    // In MoveToTarget this flag empties the plan whatever runs, unlike the flag of
    // TriggerWaitAction, which spares a plan whose running action has priority 200 or more.
    record->clearActionPlan = readFlag(tokens, 7, false, "Clear Action Plan");
    return record;
}

Effect* createPushWaitUntilPropertyIsValueAction(const Tokens& tokens)
{
    auto* record = newRecord<PushWaitUntilPropertyIsValueActionEffect>("Units", COMMAND_DESCRIPTION);
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units whose plans get the wait");
    // The push effect builds identifiers from the component and property names, while the value is
    // handed on as text.
    record->componentName =
        readText(tokens, 2, "qsf::MeshComponent", "ComponentName", "class name of the component to watch");
    record->propertyName = readText(tokens, 3, "Mesh", "PropertyName", "name of the property to watch");
    record->value = readText(tokens, 4, "my_wanted_value", "Value", "the value, as text, that ends the wait");
    return record;
}

Effect* createPushSetCampPropertyAction(const Tokens& tokens)
{
    auto* record = newRecord<PushSetCampPropertyActionEffect>("Units", COMMAND_DESCRIPTION);
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units whose plans get the action");
    record->componentName = readText(tokens, 2, "qsf::MeshComponent", "ComponentName",
                                     "class name of the component whose property is set");
    record->propertyName = readText(tokens, 3, "Mesh", "PropertyName", "name of the property to set");
    record->value = readText(tokens, 4, "my_wanted_value", "Value", "the new value, as text");
    return record;
}

} // namespace varek

namespace
{
// The fixed priority of every action pushed here except the fetch itself; TriggerWaitAction and
// MoveToTarget take theirs from the record instead.
constexpr std::uint32_t ACTION_PRIORITY = 100;
constexpr std::uint32_t EQUIPMENT_PRIORITY = 200;
// A plan whose running action is at least this important is not cleared for a wait.
constexpr std::uint32_t UNINTERRUPTIBLE_PRIORITY = 200;
// The turn speed given to each em5::TurnToAction pushed here, both in GetEquipment and in
// TurnToAction.
constexpr float TURN_DEGREES_PER_SECOND = 270.0f;
// Where a walk to an entity ends: the game's point for fetching equipment.
constexpr std::uint32_t TARGET_POINT_ID = qsf::StringHash("em5::GetEquipmentTargetPointProvider");

// Priorities are whole numbers; a negative one wraps as the host's unsigned priority does.
std::uint32_t priorityOf(ScenarioHandler& handler, const Parameter& priority)
{
    // Example: the text -1 gives 4294967295, and 200 stays 200.
    return static_cast<std::uint32_t>(truncateToInt32(priority.number(handler)));
}

// Pushes an em5::MoveAction whose goal is to reach the target's equipment point, with the movement
// mode left uninitialized and a zero time; when the push yields no action, nothing else happens.
void pushMoveTo(qsf::ActionComponent& actions, qsf::Entity& unit, const qsf::Entity& target,
                std::uint32_t priority, std::uint32_t insertionMode)
{
    if (auto* move = pushActionById<em5::MoveAction>(actions, priority, insertionMode); move != nullptr)
    {
        // A fresh goal object is built for each move, tied to the walking unit and this target.
        move->init(new qsf::ai::ReachObjectGoal(unit, target, TARGET_POINT_ID, true),
                   em5::MoveAction::UNINITIALIZED_MOVEMENT_MODE, nullptr, qsf::Time::ZERO);
    }
}
// True when any equipment id in the entity's inventory maps to exactly this local asset name; an
// entity with no inventory component has none.
bool hasEquipmentInInventory(const qsf::Entity& entity, const std::string& localAssetName)
{
    const auto* inventory = entity.getComponent<qsf::game::InventoryComponent>();
    if (inventory == nullptr)
    {
        return false;
    }
    for (const std::uint32_t equipmentId : inventory->getEquipmentIds())
    {
        if (qsf::game::InventoryComponent::getEquipmentNameFromId(equipmentId) == localAssetName)
        {
            return true;
        }
    }
    return false;
}

// The candidate nearest to the entity and strictly nearer than the limit (squared distances);
// of equal ones the first.
qsf::Entity* selectClosestEntity(const qsf::Entity& entity, const std::vector<qsf::Entity*>& candidates,
                                 float limit)
{
    qsf::Entity* best = nullptr;
    // The -1 start is never the only thing compared: the null check on best lets the first
    // candidate under the limit win.
    float bestDistance = -1.0f;
    // The caller's position is taken once and each candidate is measured against it.
    const glm::vec3 position = qsf::EntityHelper(entity).getPosition();
    for (qsf::Entity* candidate : candidates)
    {
        if (candidate == nullptr)
        {
            continue;
        }
        const glm::vec3 way = qsf::EntityHelper(*candidate).getPosition() - position;
        const float distance = glm::dot(way, way);
        // Both tests are strict, so a squared distance equal to the limit is dropped and a later
        // tie does not replace the best. With candidates at 400, 400 and 10000 and the limit 9999,
        // the first one wins.
        if (distance < limit && (best == nullptr || bestDistance > distance))
        {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// A road vehicle that carries the equipment, or a landed helicopter with it in its
// inventory, whichever is nearest within about a hundred units.
qsf::Entity* findVehicleWithEquipment(const qsf::Entity& caller, const std::string& equipment,
                                      const std::string& localAssetName)
{
    // This is a squared distance, so the reach is just under 100 units, since the square root of
    // 9999 is about 99.995.
    constexpr float SQUARED_REACH = 9999.0f;
    std::vector<qsf::Entity*> candidates;
    // The road vehicle comes from the host's search by equipment name and must still pass the
    // distance limit below.
    if (qsf::Entity* roadVehicle = em5::EntityHelper(caller).getReachableRoadVehicleWithEquipment(equipment);
        roadVehicle != nullptr)
    {
        candidates.push_back(roadVehicle);
    }
    // Every helicopter on the main map is checked. One counts only if it is not flying, its
    // entity's inventory holds the local asset name and it reports a valid squad-vehicle state.
    for (const em5::HelicopterComponent* helicopter :
         qsf::ComponentMapQuery(qsf::Qsf::instance()->getMainMap())
             .getAllInstancesById<em5::HelicopterComponent>())
    {
        auto& entity = static_cast<qsf::Entity&>(*helicopter->getPrototype());
        if (!helicopter->isFlying() && hasEquipmentInInventory(entity, localAssetName) &&
            em5::EntityHelper(entity).isSquadVehicleInValidState())
        {
            candidates.push_back(&entity);
        }
    }
    // With no candidates the distance pass is skipped; with some, the result is still null if all
    // of them lie at or beyond the reach.
    return candidates.empty() ? nullptr : selectClosestEntity(caller, candidates, SQUARED_REACH);
}

// The action keeps its own copy of the value in the entity, as long as it waits and when it writes
// it: text the scripts keep.
bool mayCopyIntoAction(std::string_view effect, const std::string& value)
{
    // The effect's name and the value's length go to the update budget. A refusal makes a push
    // effect skip only that entity, and later entities ask again.
    return UpdateBudget::get().takeKeptText(effect, value.size(), 0);
}

} // namespace

void ScenarioEffects_Varek::GetEquipment(varek::GetEquipmentEffect& record, const EffectContext&)
{
    // The ids are taken as a copy of the list, and ids with no entity on the main map are skipped.
    for (const std::uint64_t id : record.callerList.copyIds(*handler))
    {
        qsf::Entity* caller = findMainMapEntity(id);
        if (caller == nullptr)
        {
            continue;
        }
        const qsf::Entity* vehicle =
            findVehicleWithEquipment(*caller, record.equipment.text(), record.equipmentLocalAssetName.text());
        // A missing vehicle while fromVehicle is set ends the whole effect after one 30-second
        // hint: callers already handled keep their pushed actions, and later callers get none.
        if (vehicle == nullptr && record.fromVehicle)
        {
            em5::HintHelper::showHint("ID_HINT_FIREFIGHTER_NORW", 0, qsf::Time::fromSeconds(30.0));
            return;
        }
        auto& actions = *caller->getOrCreateComponent<qsf::ActionComponent>();
        // Without fromVehicle only the fetch is pushed, given the equipment name and -1 rather
        // than a vehicle.
        if (!record.fromVehicle)
        {
            if (auto* take = pushActionById<em5::GetEquipmentAction>(actions, EQUIPMENT_PRIORITY, 0);
                take != nullptr)
            {
                take->init(record.equipment.text(), -1);
            }
            continue;
        }
        // The walk to the vehicle's equipment point goes in at the front of the plan, while the
        // turn and the fetch use insertion mode 0, and the fetch runs at priority 200.
        pushMoveTo(actions, *caller, *vehicle, ACTION_PRIORITY, qsf::action::INSERT_AT_FRONT);
        if (auto* turn = pushActionById<em5::TurnToAction>(actions, ACTION_PRIORITY, 0); turn != nullptr)
        {
            turn->init(*vehicle, false, TURN_DEGREES_PER_SECOND);
        }
        if (auto* take = pushActionById<em5::GetEquipmentAction>(actions, EQUIPMENT_PRIORITY, 0);
            take != nullptr)
        {
            take->init(*vehicle, record.equipment.text());
        }
    }
}

void ScenarioEffects_Varek::WriteActionPlanToStringVar(varek::WriteActionPlanToStringVarEffect& record,
                                                       const EffectContext&)
{
    std::string text;
    // Each entity with a plan adds its id, a colon and a space, then for each action a space, its
    // class name and its bracketed priority. Entities are not separated: entity 12 running X at
    // 100 followed by entity 13 running Y at 200 gives "12:  X (100)13:  Y (200)".
    forEachPlan(*handler, record.entityList,
                [&text](const qsf::Entity& entity, const qsf::ActionComponent& actions)
                {
                    text += std::to_string(entity.getId()) + ": ";
                    for (const qsf::Action* action : actions.getPlan().getActions())
                    {
                        text += std::string(" ") + action->campClassName() + " (" +
                                std::to_string(action->getPriority()) + ")";
                    }
                });
    // The text, which stays empty when no plan is visited, is moved into the variable named by
    // Stringvar, with the record's name as the first argument.
    handler->WriteStringVariable(record.name.str(), record.stringVar.text(), std::move(text));
}

void ScenarioEffects_Varek::UseEquipmentAction(varek::UseEquipmentActionEffect& record, const EffectContext&)
{
    // The target is the first listed id that has an entity, so leading ids without one are passed
    // over; if none has one, the effect does nothing.
    const qsf::Entity* target = firstExistingEntity(*handler, record.targetList);
    if (target == nullptr)
    {
        return;
    }
    forEachEntity(*handler, record.callerList,
                  [&](qsf::Entity& caller)
                  {
                      // Both numbers are read again for each caller, so a numeric variable gives
                      // its current value per unit.
                      const float totalAnimationTime = record.totalAnimationTime.number(*handler);
                      const float maxDistance = record.maxDistance.number(*handler);
                      if (auto* action =
                              pushActionById<script::UseEquipmentAction>(caller, ACTION_PRIORITY, 0);
                          action != nullptr)
                      {
                          // Only the target's id reaches the action, together with the animation
                          // names, the message base text and the walk settings.
                          action->Init(target->getId(), record.animation.text(),
                                       record.specificMessage.text(), maxDistance, record.moveToTarget,
                                       record.targetPointProvider.text(), totalAnimationTime);
                      }
                  });
}

void ScenarioEffects_Varek::TurnToAction(varek::TurnToActionEffect& record, const EffectContext&)
{
    // Only the first id counts: if it has no entity, no caller turns, even when later ids have
    // one.
    const qsf::Entity* target = firstIdEntity(*handler, record.targetList);
    if (target == nullptr)
    {
        return;
    }
    forEachEntity(*handler, record.callerList,
                  [&](qsf::Entity& caller)
                  {
                      if (auto* turn = pushActionById<em5::TurnToAction>(caller, ACTION_PRIORITY, 0);
                          turn != nullptr)
                      {
                          // rotateReverse goes straight to em5::TurnToAction as its second
                          // argument.
                          turn->init(*target, record.rotateReverse, TURN_DEGREES_PER_SECOND);
                      }
                  });
}

void ScenarioEffects_Varek::PlayLocalSoundWithCustomVolume(
    varek::PlayLocalSoundWithCustomVolumeEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.callerList,
                  [&](qsf::Entity& caller)
                  {
                      // The distances and the volume are read for every caller before its push, so
                      // variables may differ between units.
                      const float maxDistance = record.maxDistance.number(*handler);
                      const float referenceDistance = record.referenceDistance.number(*handler);
                      const float volume = record.volume.number(*handler);
                      if (auto* sound = pushActionById<script::PlayLocalSoundWithCustomVolume>(
                              caller, ACTION_PRIORITY, 0);
                          sound != nullptr)
                      {
                          sound->Init(record.audioFile.text(), volume, referenceDistance, maxDistance,
                                      record.playInLoop, record.waitForFinish);
                      }
                  });
}

void ScenarioEffects_Varek::TriggerWaitAction(varek::TriggerWaitActionEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& unit)
                  {
                      // A unit without an action component gets one here, so a unit with no plan
                      // yet still receives the wait.
                      auto& actions = *unit.getOrCreateComponent<qsf::ActionComponent>();
                      // The plan is cleared only when asked and when nothing runs or the running
                      // action is below 200. A unit running an action of priority 200 keeps its
                      // whole plan, and the wait is added to it.
                      if (record.clearActionPlan && (actions.getCurrentAction() == nullptr ||
                                                     actions.getCurrentPriority() < UNINTERRUPTIBLE_PRIORITY))
                      {
                          actions.clearPlan();
                      }
                      // Seconds, insertion mode and priority are converted per unit; with the
                      // defaults, a 3-second wait goes to the back at priority 200.
                      const qsf::Time waitTime = durationFromSeconds(record.waitTime.number(*handler));
                      const std::uint32_t insertionMode = insertionModeOf(*handler, record.insertionMode);
                      const std::uint32_t priority = priorityOf(*handler, record.priority);
                      if (auto* wait = pushActionById<qsf::WaitAction>(actions, priority, insertionMode);
                          wait != nullptr)
                      {
                          wait->init(waitTime);
                      }
                  });
}

void ScenarioEffects_Varek::MoveToTarget(varek::MoveToTargetEffect& record, const EffectContext&)
{
    // The same first-id rule as TurnToAction applies: if the first id has no entity, the effect
    // does nothing.
    const qsf::Entity* target = firstIdEntity(*handler, record.targetEntity);
    if (target == nullptr)
    {
        return;
    }
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& unit)
                  {
                      auto& actions = *unit.getOrCreateComponent<qsf::ActionComponent>();
                      // Clearing here ignores the priority of the running action.
                      if (record.clearActionPlan)
                      {
                          actions.clearPlan();
                      }
                      // The walk ends at the target's equipment point through pushMoveTo, with the
                      // record's priority and named insertion mode.
                      pushMoveTo(actions, unit, *target, priorityOf(*handler, record.priority),
                                 insertionModeOf(*handler, record.insertionMode));
                  });
}

void ScenarioEffects_Varek::PushWaitUntilPropertyIsValueAction(
    varek::PushWaitUntilPropertyIsValueActionEffect& record, const EffectContext& context)
{
    // The walk over the callers' plans also receives the record and its context.
    forEachPlan(*handler, record.callerList, ListWalkOf{record, context},
                [&record](qsf::Entity&, qsf::ActionComponent& actions)
                {
                    // The budget check comes before anything is built, so a refused entity gets
                    // neither identifiers nor an action.
                    if (!mayCopyIntoAction(record.name.str(), record.value.text()))
                    {
                        return;
                    }
                    // The component and property names become identifiers here, while the value
                    // goes on to the action as text.
                    const qsf::NamedIdentifier componentId(record.componentName.text());
                    const qsf::NamedIdentifier propertyId(record.propertyName.text());
                    if (auto* wait = pushActionById<WaitUntilPropertyIsValue>(actions, ACTION_PRIORITY, 0);
                        wait != nullptr)
                    {
                        wait->Init(componentId, propertyId, record.value.text());
                    }
                });
}

void ScenarioEffects_Varek::PushSetCampPropertyAction(varek::PushSetCampPropertyActionEffect& record,
                                                      const EffectContext& context)
{
    forEachPlan(*handler, record.callerList, ListWalkOf{record, context},
                [&record](qsf::Entity& entity, qsf::ActionComponent& actions)
                {
                    // The same per-entity budget check as the wait effect, made before the push.
                    if (!mayCopyIntoAction(record.name.str(), record.value.text()))
                    {
                        return;
                    }
                    if (auto* set = pushActionById<SetCampPropertyAction>(actions, ACTION_PRIORITY, 0);
                        set != nullptr)
                    {
                        // Unlike the wait, this action receives the entity's own id and the names
                        // as plain text.
                        set->Init(entity.getId(), record.componentName.text(), record.propertyName.text(),
                                  record.value.text());
                    }
                });
}

} // namespace script
