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
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/Script.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace script
{

namespace
{

constexpr std::uint32_t NO_TRIGGER_HASH = 0xFFFFFFFFu;

struct DestructionListenerEntry
{
    std::uint32_t id;
    ScenarioHandler::DestructionListener listener;
};

std::vector<DestructionListenerEntry>& destructionListeners()
{
    static std::vector<DestructionListenerEntry> listeners;
    return listeners;
}

bool isGlobalName(std::string_view name)
{
    return name.find('\xA7') != std::string_view::npos;
}

// The store a name lives in: the manager's shared one for a name holding the section
// sign, else the script's own. Null for a global name while no manager exists.
template <typename T>
NamedStore<T>* storeFor(std::string_view name, NamedStore<T>& local, NamedStore<T> MapScriptManager::*global)
{
    if (!isGlobalName(name))
    {
        return &local;
    }
    return gMapScriptManager != nullptr ? &(gMapScriptManager->*global) : nullptr;
}

// The pieces of a text split at blanks, a run of blanks counting as one separator; a
// blank at either end leaves an empty piece there, and an empty text is one empty piece.
std::vector<std::string_view> splitAtBlanks(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos)
        {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, blank - start));
        start = text.find_first_not_of(' ', blank);
        if (start == std::string_view::npos)
        {
            pieces.emplace_back();
            return pieces;
        }
    }
}

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase)
{
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(),
                      [](char c, char lower)
                      { return (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == lower; });
}

// The spellings of infinity and NaN that a lexical cast to float takes: an optional
// sign, then "inf", "infinity", "nan" or "nan(" ... ")", in any case.
bool parseInfinityOrNan(std::string_view text, float& value)
{
    if (text.empty())
    {
        return false;
    }
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
    {
        text.remove_prefix(1);
    }
    if (text.size() < 3)
    {
        return false;
    }
    if (equalsIgnoringAsciiCase(text.substr(0, 3), "nan"))
    {
        const std::string_view rest = text.substr(3);
        if (!rest.empty() && (rest.size() < 2 || rest.front() != '(' || rest.back() != ')'))
        {
            return false;
        }
        value = std::copysign(std::numeric_limits<float>::quiet_NaN(), negative ? -1.0f : 1.0f);
        return true;
    }
    if (equalsIgnoringAsciiCase(text, "inf") || equalsIgnoringAsciiCase(text, "infinity"))
    {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    return false;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

locale_t classicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// A decimal number as the classic stream extraction reads it: an optional sign,
// digits with at most one point and at least one digit, then an optional exponent
// with an optional sign and at least one digit. Out of float range fails; below it
// gives zero or a subnormal value.
bool parseDecimal(const std::string& text, float& value)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-'))
    {
        ++i;
    }
    bool hasDigits = false;
    while (i < length && isDigit(text[i]))
    {
        ++i;
        hasDigits = true;
    }
    if (i < length && text[i] == '.')
    {
        ++i;
        while (i < length && isDigit(text[i]))
        {
            ++i;
            hasDigits = true;
        }
    }
    if (!hasDigits)
    {
        return false;
    }
    if (i < length && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        if (i < length && (text[i] == '+' || text[i] == '-'))
        {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < length && isDigit(text[i]))
        {
            ++i;
        }
        if (i == exponentStart)
        {
            return false;
        }
    }
    if (i != length)
    {
        return false;
    }
    char* end = nullptr;
    const float parsed = strtof_l(text.c_str(), &end, classicLocale());
    if (end != text.c_str() + length || std::isinf(parsed))
    {
        return false;
    }
    value = parsed;
    return true;
}

// Accepts exactly the texts boost::lexical_cast<float> accepts, with the same value,
// without the cost of an exception for the texts it refuses: on a frame's path most
// refused texts are variable names.
bool convertsToFloat(const std::string& text, float& value)
{
    return parseInfinityOrNan(text, value) || parseDecimal(text, value);
}

qsf::Entity* findEntityOnMainMap(std::uint64_t entityId)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getMainMap().getEntityById(entityId) : nullptr;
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
    static std::uint32_t nextId = 0;
    const std::uint32_t id = ++nextId;
    destructionListeners().push_back({id, std::move(listener)});
    return id;
}

void ScenarioHandler::RemoveDestructionListener(std::uint32_t listenerId)
{
    auto& listeners = destructionListeners();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [listenerId](const DestructionListenerEntry& entry)
                                   { return entry.id == listenerId; }),
                    listeners.end());
}

ScenarioHandler::ScenarioHandler() = default;

ScenarioHandler::~ScenarioHandler()
{
    updateJobProxy.unregister();
    // Copies, so a listener may add or remove listeners while being told.
    const std::vector<DestructionListenerEntry> listeners = destructionListeners();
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

// ---- Numeric and string variables ----

void ScenarioHandler::SetNumericVariable(std::string name, float value)
{
    if (NamedStore<float>* store =
            storeFor(name, numericVariables, &MapScriptManager::globalNumericVariables))
    {
        store->set(name, value);
    }
}

float ScenarioHandler::GetNumericValue(std::string text)
{
    float value = 0.0f;
    if (convertsToFloat(text, value))
    {
        return value;
    }
    NamedStore<float>* store = storeFor(text, numericVariables, &MapScriptManager::globalNumericVariables);
    return store != nullptr ? store->getOrCreate(text) : 0.0f;
}

void ScenarioHandler::SetStringVariable(std::string name, std::string value)
{
    if (NamedStore<std::string>* store =
            storeFor(name, stringVariables, &MapScriptManager::globalStringVariables))
    {
        store->set(name, std::move(value));
    }
}

std::string ScenarioHandler::ReplaceStringVariable(std::string text)
{
    if (text.find("svar(") == std::string::npos)
    {
        return text;
    }
    // The grammar hands a reference over as "svar(" and the name, without the ")".
    const std::string_view name = std::string_view(text).substr(5);
    NamedStore<std::string>* store =
        storeFor(name, stringVariables, &MapScriptManager::globalStringVariables);
    return store != nullptr ? store->getOrCreate(name) : std::string();
}

// ---- Bool variables ----

void ScenarioHandler::SetBoolVariable(std::string name, bool value)
{
    boolVariables.set(name, value);
}

bool ScenarioHandler::GetBoolVariable(std::string name)
{
    return boolVariables.getOrCreate(name);
}

// ---- Entity lists ----

void ScenarioHandler::AddEntityToList(std::string listName, std::uint64_t entityId)
{
    NamedStore<std::vector<std::uint64_t>>* store =
        storeFor(listName, entityLists, &MapScriptManager::globalEntityLists);
    std::vector<std::uint64_t>* list = store != nullptr ? &store->getOrCreate(listName) : nullptr;
    if (list != nullptr && std::find(list->begin(), list->end(), entityId) == list->end())
    {
        list->push_back(entityId);
    }
}

void ScenarioHandler::RemoveEntityFromList(std::string listName, std::uint64_t entityId)
{
    NamedStore<std::vector<std::uint64_t>>* store =
        storeFor(listName, entityLists, &MapScriptManager::globalEntityLists);
    if (std::vector<std::uint64_t>* list = store != nullptr ? store->find(listName) : nullptr;
        list != nullptr)
    {
        list->erase(std::remove(list->begin(), list->end(), entityId), list->end());
    }
}

void ScenarioHandler::ClearEntityList(std::string listName, bool removeList)
{
    NamedStore<std::vector<std::uint64_t>>* store =
        storeFor(listName, entityLists, &MapScriptManager::globalEntityLists);
    if (store == nullptr)
    {
        return;
    }
    if (removeList)
    {
        store->erase(listName);
    }
    else if (std::vector<std::uint64_t>* list = store->find(listName); list != nullptr)
    {
        list->clear();
    }
}

std::vector<std::uint64_t> ScenarioHandler::GetEntityIdsFromString(std::string text)
{
    std::vector<std::uint64_t> ids;
    bool allConvert = true;
    for (const std::string_view piece : splitAtBlanks(text))
    {
        std::uint64_t id = 0;
        if (!boost::conversion::try_lexical_convert(piece.data(), piece.size(), id))
        {
            allConvert = false;
            break;
        }
        ids.push_back(id);
    }
    if (allConvert)
    {
        return ids;
    }
    NamedStore<std::vector<std::uint64_t>>* store =
        storeFor(text, entityLists, &MapScriptManager::globalEntityLists);
    return store != nullptr ? store->getOrCreate(text) : std::vector<std::uint64_t>();
}

// ---- JSON trees and value lists ----

void ScenarioHandler::SetJsonRoot(std::string name, boost::property_tree::ptree tree)
{
    jsonRoots.set(name, std::move(tree));
}

boost::property_tree::ptree ScenarioHandler::GetJsonRoot(std::string name)
{
    return jsonRoots.getOrCreate(name);
}

void ScenarioHandler::AddValueToValueList(std::string listName, std::string value)
{
    std::vector<std::string>& list = valueLists.getOrCreate(listName);
    if (std::find(list.begin(), list.end(), value) == list.end())
    {
        list.push_back(std::move(value));
    }
}

std::vector<std::string> ScenarioHandler::GetValueList(std::string listName)
{
    return valueLists.getOrCreate(listName);
}

// ---- Vectors and units ----

bool ScenarioHandler::SplitVecInXYZ(std::string text, float& x, float& y, float& z)
{
    const std::string resolved = ReplaceStringVariable(std::move(text));
    const std::vector<std::string_view> pieces = splitAtBlanks(resolved);
    if (pieces.size() != 3)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "ScenarioHandler::SplitVecInXYZ: cant read your Position argument. Expected 3 "
                      "parameters (like \"100.5 0 70\")  and got "
                          << pieces.size() << " parameters");
        return false;
    }
    x = GetNumericValue(std::string(pieces[0]));
    y = GetNumericValue(std::string(pieces[1]));
    z = GetNumericValue(std::string(pieces[2]));
    return true;
}

bool ScenarioHandler::CheckUnitType(std::uint64_t entityId, std::string unitType)
{
    const UnitType type = unitTypeByName(unitType);
    if (type == UnitType::UNKNOWN)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "CheckUnitType: Unittype \"" << unitType << "\" is not defined");
        return false;
    }
    const qsf::Entity* entity = findEntityOnMainMap(entityId);
    return entity != nullptr && isOfUnitType(*entity, type);
}

void ScenarioHandler::AddUnitsOfTypeInRadiusToList(std::string listName, std::string unitType,
                                                   std::int32_t count, std::uint64_t centreEntityId,
                                                   float radius)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    const qsf::ComponentMapQuery query(host->getMainMap());
    std::vector<qsf::MetadataComponent*> found;
    if (const qsf::Entity* centre = findEntityOnMainMap(centreEntityId); centre != nullptr)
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
        const std::uint64_t id = metadata->getPrototype()->getId();
        if (CheckUnitType(id, unitType))
        {
            candidates.push_back(id);
        }
    }

    for (std::int32_t drawn = 0; drawn < count && !candidates.empty(); ++drawn)
    {
        const int index = qsf::Random::getRandomInt(0, static_cast<int>(candidates.size()) - 1);
        const std::uint64_t id = candidates[static_cast<std::size_t>(index)];
        candidates.erase(candidates.begin() + index);
        AddEntityToList(listName, id);
    }
}

// ---- Triggers ----

Trigger* ScenarioHandler::findTriggerByName(std::string_view triggerName)
{
    if (script == nullptr)
    {
        return nullptr;
    }
    const auto found =
        std::find_if(script->triggers.begin(), script->triggers.end(),
                     [triggerName](const Trigger& trigger) { return trigger.name == triggerName; });
    return found != script->triggers.end() ? &*found : nullptr;
}

Trigger* ScenarioHandler::findTriggerByHash(std::uint32_t globalHash)
{
    if (script == nullptr)
    {
        return nullptr;
    }
    const auto found =
        std::find_if(script->triggers.begin(), script->triggers.end(),
                     [globalHash](const Trigger& trigger) { return trigger.globalHash == globalHash; });
    return found != script->triggers.end() ? &*found : nullptr;
}

void ScenarioHandler::activateTrigger(Trigger& trigger, bool active)
{
    // A trigger that wakes up counts its time from now, not from its last firing.
    if (!trigger.active)
    {
        trigger.lastFiredTime = script->time;
    }
    trigger.active = active;
}

void ScenarioHandler::SetTriggerActive(std::string triggerName, bool active)
{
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

std::uint32_t ScenarioHandler::GetTriggerHashByName(std::string triggerName)
{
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

std::pair<ScenarioHandler*, Trigger> ScenarioHandler::FindTriggerByHash(std::uint32_t globalHash)
{
    if (gMapScriptManager != nullptr)
    {
        for (const MapScript* record : gMapScriptManager->mapScripts)
        {
            if (record == nullptr || record->script == nullptr)
            {
                continue;
            }
            for (const Trigger& trigger : record->script->triggers)
            {
                if (trigger.globalHash == globalHash)
                {
                    return {record->handler, trigger};
                }
            }
        }
    }
    return {nullptr, Trigger()};
}

bool ScenarioHandler::SetGlobalTriggerActiveByHash(std::uint32_t globalHash, bool active)
{
    ScenarioHandler* handler = FindTriggerByHash(globalHash).first;
    if (handler == nullptr)
    {
        return false;
    }
    handler->SetTriggerActiveByHash(globalHash, active);
    return true;
}

bool ScenarioHandler::SetGlobalTriggerActiv(std::string globalName, bool active)
{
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
