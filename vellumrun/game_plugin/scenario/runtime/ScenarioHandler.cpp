/*
 * Implements the per-script runtime: variable stores chosen by name, the reading of parameter
 * texts into numbers, strings and entity ids, random picks of entities of a unit type, and the
 * finding and switching of triggers in this script or in any script the manager has loaded. Shared
 * stores are reached through gMapScriptManager and are absent while it is null. String writes from
 * effects pass the length limit and then the update budget before any store changes. Destruction
 * listeners sit in one function-static list that every handler's destructor walks.
 */
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/game/EntityHelper.h"
#include "plugin/Log.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/math/Random.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/RemainingPositions.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/TextReading.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace script
{

namespace
{

// Returned by GetTriggerHashByName when this script has no trigger of that name.
constexpr std::uint32_t NO_TRIGGER_HASH = 0xFFFFFFFFu;

// The id is the one AddDestructionListener returns, the only handle for removing the listener
// later.
struct DestructionListenerEntry
{
    std::uint32_t id;
    ScenarioHandler::DestructionListener listener;
};

// A function-local static, so the list exists on first use whatever the order of static
// initialization; every handler shares it.
std::vector<DestructionListenerEntry>& destructionListeners()
{
    static std::vector<DestructionListenerEntry> listeners;
    return listeners;
}

enum class UnitType
{
    PLAYER_VEHICLES,
    PLAYER_PERSONS,
    CIVILIAN,
    TREE,
    BUILDING,
    OBJECT_BURNING,
    OBJECT_BURNABLE,
    GANGSTER,
    INJURED_PERSONS,
    UNKNOWN
};

// An exact, case-sensitive match against nine names: "tree" gives UNKNOWN, as does any name not
// listed.
UnitType unitTypeByName(std::string_view name)
{
    static constexpr std::pair<std::string_view, UnitType> TYPES[] = {
        {"PlayerVehicles", UnitType::PLAYER_VEHICLES},
        {"PlayerPersons", UnitType::PLAYER_PERSONS},
        {"Civilian", UnitType::CIVILIAN},
        {"Tree", UnitType::TREE},
        {"Building", UnitType::BUILDING},
        {"ObjectBurning", UnitType::OBJECT_BURNING},
        {"ObjectBurnable", UnitType::OBJECT_BURNABLE},
        {"Gangster", UnitType::GANGSTER},
        {"InjuredPersons", UnitType::INJURED_PERSONS}};
    for (const auto& [typeName, type] : TYPES)
    {
        if (typeName == name)
        {
            return type;
        }
    }
    return UnitType::UNKNOWN;
}

// Tree and Building go by whether the component is present; the other types ask em5::EntityHelper,
// and UNKNOWN is false.
bool isOfUnitType(const qsf::Entity& entity, UnitType type)
{
    const em5::EntityHelper helper(entity);
    switch (type)
    {
    case UnitType::PLAYER_VEHICLES:
        return helper.isSquadVehicle();
    case UnitType::PLAYER_PERSONS:
        return helper.isSquadPerson();
    case UnitType::CIVILIAN:
        return helper.isCivilPerson();
    case UnitType::TREE:
        return entity.getComponent<em5::TreeComponent>() != nullptr;
    case UnitType::BUILDING:
        return entity.getComponent<em5::BuildingComponent>() != nullptr;
    case UnitType::OBJECT_BURNING:
        return helper.isBurning();
    case UnitType::OBJECT_BURNABLE:
        return helper.isBurnable();
    case UnitType::GANGSTER:
        return helper.isGangsterPerson();
    case UnitType::INJURED_PERSONS:
        return helper.isPersonInjured();
    case UnitType::UNKNOWN:
        break;
    }
    return false;
}

} // namespace

// ---- Life ----

std::uint32_t ScenarioHandler::AddDestructionListener(DestructionListener listener)
{
    // Ids begin at 1 and only grow, so 0 is never handed out and a removed id is not reused.
    static std::uint32_t nextId = 0;
    const std::uint32_t id = ++nextId;
    destructionListeners().push_back({id, std::move(listener)});
    return id;
}

void ScenarioHandler::RemoveDestructionListener(std::uint32_t listenerId)
{
    auto& listeners = destructionListeners();
    // Erase-remove drops every entry with that id; an unknown id changes nothing.
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [listenerId](const DestructionListenerEntry& entry)
                                   { return entry.id == listenerId; }),
                    listeners.end());
}

ScenarioHandler::ScenarioHandler() = default;

ScenarioHandler::~ScenarioHandler()
{
    // The update job goes first, so it no longer calls into the handler while the listeners are
    // told.
    updateJobProxy.unregister();
    // Copies, so a listener may add or remove listeners while being told.
    const std::vector<DestructionListenerEntry> listeners = destructionListeners();
    // A listener added during this loop is not in the copy and is not told; one removed by an
    // earlier listener is skipped by the check against the live list.
    for (const DestructionListenerEntry& entry : listeners)
    {
        const auto& current = destructionListeners();
        const bool stillRegistered =
            std::any_of(current.begin(), current.end(),
                        [&entry](const DestructionListenerEntry& other) { return other.id == entry.id; });
        if (stillRegistered)
        {
            entry.listener(this);
        }
    }
}

// ---- Stores ----

namespace
{
// The script's own store, or for a shared name the manager's (null while there is none).
template <typename T>
NamedStore<T>* selectStore(bool global, NamedStore<T>& local, NamedStore<T> MapScriptManager::*shared)
{
    // A local name always gets the script's own store and never null.
    if (!global)
    {
        return &local;
    }
    // The pointer to member picks the matching shared store on the manager.
    return gMapScriptManager != nullptr ? &(gMapScriptManager->*shared) : nullptr;
}
} // namespace

NamedStore<float>* ScenarioHandler::globalNumericStore()
{
    return gMapScriptManager != nullptr ? &gMapScriptManager->globalNumericVariables : nullptr;
}

NamedStore<KeptString>* ScenarioHandler::stringStore(bool global)
{
    return selectStore(global, stringVariables, &MapScriptManager::globalStringVariables);
}

NamedStore<EntityIdList>* ScenarioHandler::entityListStore(bool global)
{
    return selectStore(global, entityLists, &MapScriptManager::globalEntityLists);
}

// ---- Numeric and string variables ----

void ScenarioHandler::SetNumericVariable(std::string_view name, float value)
{
    // A global name while there is no manager drops the value without a log line.
    if (NamedStore<float>* store = numericStore(isGlobalName(name)); store != nullptr)
    {
        store->set(name, value);
    }
}

// The number comes first: "12.5" gives 12.5 even when a variable of that name exists; otherwise
// the variable is read and created when missing.
float ScenarioHandler::GetNumericValue(std::string_view text)
{
    float value = 0.0f;
    if (convertsToFloat(text, value))
    {
        return value;
    }
    NamedStore<float>* store = numericStore(isGlobalName(text));
    // A global name while there is no manager reads 0.
    return store != nullptr ? store->getOrCreate(text) : 0.0f;
}

bool ScenarioHandler::FitsStringVariable(std::string_view name, std::size_t length)
{
    // The limit is inclusive: 1048576 bytes fits, 1048577 is refused.
    if (length <= MAX_STRING_VARIABLE_LENGTH)
    {
        return true;
    }
    // The log line is written only when firstOverlongString returns true, so not every refusal
    // logs.
    if (UpdateBudget::get().firstOverlongString())
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "String variable "
                                          << name << " keeps its value: the new one is longer than "
                                          << MAX_STRING_VARIABLE_LENGTH << " bytes, the most it holds");
    }
    return false;
}

void ScenarioHandler::SetStringVariable(std::string_view name, std::string value)
{
    // Checks only the length; the update budget is not charged here.
    if (FitsStringVariable(name, value.size()))
    {
        storeStringVariable(name, std::move(value));
    }
}

bool ScenarioHandler::WriteStringVariable(std::string_view effect, std::string_view name, std::string value)
{
    NamedStore<KeptString>* store = stringStore(isGlobalName(name));
    // Looked up before the checks, so its current size goes to takeKeptText as the text being
    // replaced.
    KeptString* held = store != nullptr ? store->find(name) : nullptr;
    // The size first, so that a value refused for its length spends nothing.
    if (!FitsStringVariable(name, value.size()) ||
        !UpdateBudget::get().takeKeptText(effect, value.size(), held != nullptr ? held->size() : 0))
    {
        return false;
    }
    // The found entry is overwritten in place; with no store (a global name while there is no
    // manager) nothing is written.
    if (held != nullptr)
    {
        *held = std::move(value);
    }
    else if (store != nullptr)
    {
        store->set(name, std::move(value));
    }
    return true;
}

bool ScenarioHandler::AppendToStringVariable(std::string_view effect, std::string_view name,
                                             const std::string& appended)
{
    NamedStore<KeptString>* store = stringStore(isGlobalName(name));
    KeptString* value = store != nullptr ? store->find(name) : nullptr;
    // A missing variable is written whole, so its full length is charged as new text.
    if (value == nullptr)
    {
        return WriteStringVariable(effect, name, appended);
    }
    // The limit applies to the joined size: 800000 held plus 300000 appended is 1100000, above
    // 1048576, so it is refused; the budget is charged only the appended bytes, with nothing
    // replaced.
    if (!FitsStringVariable(name, value->size() + appended.size()) ||
        !UpdateBudget::get().takeKeptText(effect, appended.size(), 0))
    {
        return false;
    }
    value->append(appended);
    return true;
}

void ScenarioHandler::EraseLocalStringVariable(std::string_view name)
{
    // Only the script's own store: a global name never reaches the manager's variable here.
    stringVariables.erase(name);
}

void ScenarioHandler::storeStringVariable(std::string_view name, std::string value)
{
    if (NamedStore<KeptString>* store = stringStore(isGlobalName(name)); store != nullptr)
    {
        store->set(name, std::move(value));
    }
}

std::string ScenarioHandler::ReplaceStringVariable(std::string_view text)
{
    std::string_view name;
    // A text with no reference comes back as a copy of itself.
    if (!stringVariableReference(text, name))
    {
        return std::string(text);
    }
    NamedStore<KeptString>* store = stringStore(isGlobalName(name));
    // Read through getOrCreate, so a reference to an unset variable creates it empty.
    return store != nullptr ? store->getOrCreate(name) : std::string();
}

const std::string* ScenarioHandler::FindStringVariable(std::string_view name)
{
    const NamedStore<KeptString>* store = stringStore(isGlobalName(name));
    // find rather than getOrCreate, so a missing name creates nothing.
    return store != nullptr ? store->find(name) : nullptr;
}

// ---- Bool variables ----

void ScenarioHandler::SetBoolVariable(std::string_view name, bool value)
{
    // Bool variables are always local, whatever the name holds.
    boolVariables.set(name, value);
}

bool ScenarioHandler::GetBoolVariable(std::string_view name)
{
    return boolVariables.getOrCreate(name);
}

// ---- Entity lists ----

void ScenarioHandler::AddEntityToList(std::string_view listName, std::uint64_t entityId)
{
    // A single id is wrapped as a one-element span, so the batch writers serve both cases.
    addEntitiesToList(*this, listName, std::span<const std::uint64_t>(&entityId, 1));
}

void ScenarioHandler::RemoveEntityFromList(std::string_view listName, std::uint64_t entityId)
{
    removeEntitiesFromList(*this, listName, std::span<const std::uint64_t>(&entityId, 1));
}

void ScenarioHandler::ClearEntityList(std::string_view listName, bool removeList)
{
    NamedStore<EntityIdList>* store = entityListStore(isGlobalName(listName));
    if (store == nullptr)
    {
        return;
    }
    // removeList drops the name itself; otherwise a found list is emptied and keeps its name, and
    // a missing one is not created.
    if (removeList)
    {
        store->erase(listName);
    }
    else if (EntityIdList* list = store->find(listName); list != nullptr)
    {
        list->clear();
    }
}

std::vector<std::uint64_t> ScenarioHandler::GetEntityIdsFromString(std::string_view text)
{
    std::vector<std::uint64_t> ids;
    // "10 20" gives those ids; otherwise the whole text names a list, created empty when missing,
    // and a copy of its ids is returned.
    if (convertsToEntityIds(text, ids))
    {
        return ids;
    }
    NamedStore<EntityIdList>* store = entityListStore(isGlobalName(text));
    return store != nullptr ? store->getOrCreate(text).ids() : std::vector<std::uint64_t>();
}

// ---- JSON trees and value lists ----

void ScenarioHandler::SetJsonRoot(std::string_view name, boost::property_tree::ptree tree)
{
    // A missing name is created before its tree is replaced.
    jsonRoots.getOrCreate(name).replace(std::move(tree));
}

boost::property_tree::ptree ScenarioHandler::GetJsonRoot(std::string_view name)
{
    // Returned by value, and a missing name is created empty first.
    return jsonRoots.getOrCreate(name);
}

void ScenarioHandler::AddValueToValueList(std::string_view listName, std::string value)
{
    // A missing list is created before the value is added.
    valueLists.getOrCreate(listName).add(std::move(value));
}

std::vector<std::string> ScenarioHandler::GetValueList(std::string_view listName)
{
    return valueLists.getOrCreate(listName).copy();
}

// ---- Vectors and units ----

bool ScenarioHandler::SplitVecInXYZ(std::string_view text, float& x, float& y, float& z)
{
    // The text is resolved first, so the three pieces may come from a string variable; each piece
    // may then be a number or a numeric variable.
    const std::string resolved = ReplaceStringVariable(text);
    const std::vector<std::string_view> pieces = splitAtBlanks(resolved);
    // "1 2" and "1 2 3 4" both fail here, before x, y and z are written.
    if (pieces.size() != 3)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "ScenarioHandler::SplitVecInXYZ: cant read your Position argument. Expected 3 "
                      "parameters (like \"100.5 0 70\")  and got "
                          << pieces.size() << " parameters");
        return false;
    }
    x = GetNumericValue(pieces[0]);
    y = GetNumericValue(pieces[1]);
    z = GetNumericValue(pieces[2]);
    return true;
}

bool ScenarioHandler::CheckUnitType(std::uint64_t entityId, std::string_view unitType)
{
    const UnitType type = unitTypeByName(unitType);
    // An unknown type fails before any entity is looked up; a missing entity is false.
    if (type == UnitType::UNKNOWN)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "CheckUnitType: Unittype \"" << unitType << "\" is not defined");
        return false;
    }
    const qsf::Entity* entity = findMainMapEntity(entityId);
    return entity != nullptr && isOfUnitType(*entity, type);
}

void ScenarioHandler::AddUnitsOfTypeInRadiusToList(std::string_view listName, std::string_view unitType,
                                                   std::int32_t count, std::uint64_t centreEntityId,
                                                   float radius)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    // Every entity has its metadata: the query walks the map.
    spendWork(Work::MAP_ENTITIES, host->getMainMap().getEntityCount());
    const qsf::ComponentMapQuery query(host->getMainMap());
    std::vector<qsf::MetadataComponent*> found;
    // With no such centre entity the whole map is taken and the radius is ignored.
    if (const qsf::Entity* centre = findMainMapEntity(centreEntityId); centre != nullptr)
    {
        // An entity without a transform stands at the origin.
        const qsf::TransformComponent* transform = centre->getComponent<qsf::TransformComponent>();
        const glm::vec3 position = transform != nullptr ? transform->getPosition() : glm::vec3(0.0f);
        found = query.getInstancesInCircleById<qsf::MetadataComponent>(position, radius);
    }
    else
    {
        found = query.getAllInstancesById<qsf::MetadataComponent>();
    }

    std::vector<std::uint64_t> candidates;
    for (const qsf::MetadataComponent* metadata : found)
    {
        // CheckUnitType looks each candidate up again by id and matches the type name anew.
        const std::uint64_t id = metadata->getPrototype()->getId();
        if (CheckUnitType(id, unitType))
        {
            candidates.push_back(id);
        }
    }

    // A negative count counts as 0; each draw picks an index in 0 to left minus 1, so 5 candidates
    // and a count of 3 give three different ids.
    const std::vector<std::uint64_t> drawn = drawWithoutRepeats(
        candidates, static_cast<std::size_t>(std::max(count, 0)),
        [](std::size_t left)
        { return static_cast<std::size_t>(qsf::Random::getRandomInt(0, static_cast<int>(left) - 1)); });
    // The picks are added to the list; what it held stays.
    addEntitiesToList(*this, listName, drawn);
}

// ---- Triggers ----

Trigger* ScenarioHandler::findTriggerByName(std::string_view triggerName)
{
    // With no script attached there is no trigger to find.
    return script != nullptr ? script->FindTrigger(triggerName) : nullptr;
}

Trigger* ScenarioHandler::findTriggerByHash(std::uint32_t globalHash)
{
    return script != nullptr ? script->FindTriggerByHash(globalHash) : nullptr;
}

// script is dereferenced; both callers get here only with a trigger found through a non-null
// script.
void ScenarioHandler::activateTrigger(Trigger& trigger, bool active)
{
    // A trigger that wakes up counts its time from now, not from its last firing.
    if (!trigger.active)
    {
        // Also reset when an inactive trigger is switched off again.
        trigger.lastFiredTime = script->time;
    }
    trigger.active = active;
}

void ScenarioHandler::SetTriggerActive(std::string_view triggerName, bool active)
{
    // An empty name returns without a lookup or a log line.
    if (triggerName.empty())
    {
        return;
    }
    Trigger* trigger = findTriggerByName(triggerName);
    if (trigger == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "Activate Trigger Effect was not able to find the trigger" << triggerName);
        return;
    }
    activateTrigger(*trigger, active);
}

void ScenarioHandler::SetTriggerActiveByHash(std::uint32_t globalHash, bool active)
{
    Trigger* trigger = findTriggerByHash(globalHash);
    if (trigger == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "Activate Trigger Effect was not able to find the trigger" << globalHash);
        return;
    }
    activateTrigger(*trigger, active);
}

std::uint32_t ScenarioHandler::GetTriggerHashByName(std::string_view triggerName)
{
    // Every lookup is logged at info level, found or not.
    VELLUMRUN_LOG(qsf::LOG_INFO, "Triggername we search for: " << triggerName);
    const Trigger* trigger = findTriggerByName(triggerName);
    if (trigger == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant find trigger");
        return NO_TRIGGER_HASH;
    }
    return trigger->globalHash;
}

std::string ScenarioHandler::GetTriggerNameByHash(std::uint32_t globalHash)
{
    const Trigger* trigger = findTriggerByHash(globalHash);
    return trigger != nullptr ? trigger->name : std::string();
}

namespace
{
// The first loaded script's record holding a trigger with that hash, and the trigger.
std::pair<MapScript*, Trigger*> findRecordOfHash(std::uint32_t globalHash)
{
    if (gMapScriptManager != nullptr)
    {
        // The manager's order decides: the first record whose script has the hash wins; null
        // records and records without a script are skipped.
        for (MapScript* record : gMapScriptManager->mapScripts)
        {
            if (record == nullptr || record->script == nullptr)
            {
                continue;
            }
            if (Trigger* trigger = record->script->FindTriggerByHash(globalHash); trigger != nullptr)
            {
                return {record, trigger};
            }
        }
    }
    return {nullptr, nullptr};
}
} // namespace

std::pair<ScenarioHandler*, const Trigger*> ScenarioHandler::FindTriggerByHash(std::uint32_t globalHash)
{
    const auto [record, trigger] = findRecordOfHash(globalHash);
    // A matched trigger whose script has no running handler comes back with a null handler.
    return {record != nullptr ? record->handler : nullptr, trigger};
}

bool ScenarioHandler::SetGlobalTriggerActiveByHash(std::uint32_t globalHash, bool active)
{
    const MapScript* record = findRecordOfHash(globalHash).first;
    ScenarioHandler* handler = record != nullptr ? record->handler : nullptr;
    if (handler == nullptr)
    {
        return false;
    }
    // Passed on by hash to the handler that runs the owning script, which looks the trigger up in
    // its own script.
    handler->SetTriggerActiveByHash(globalHash, active);
    return true;
}

bool ScenarioHandler::SetGlobalTriggerActiv(std::string_view globalName, bool active)
{
    // Found only when some trigger's globalHash equals the StringHash of this exact name.
    const std::uint32_t globalHash = qsf::StringHash(globalName).getHash();
    if (!SetGlobalTriggerActiveByHash(globalHash, active))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "SetGlobalTriggerActiv cant find the trigger with the Name "
                                         << globalName << " Hash " << globalHash);
        return false;
    }
    return true;
}

} // namespace script
