/*
 * Parses and runs the entity-list effects. These add one list to another, count a list, move a
 * local list to a global name, and fill a list from map queries by component or by name. They also
 * thin a list to a random subset and filter a list by component or by name. Each effect first
 * compares its parameters with their placeholder defaults, and on a match it logs and returns.
 * Lists are written through addEntitiesToList, ClearEntityList and refillList on the script
 * handler. Map-wide queries first charge the map's entity count with spendWork.
 */
#include "scenario/effect/ondine/EntityListEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/ondine/OndineHelpers.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/RemainingPositions.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/map/query/EntityMapQuery.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace script
{

namespace ondine
{

// Token 1 is the source, given as ids or a list name. Token 2 is the name of the list that
// receives them.
Effect* createAddEntityToEntityList(const Tokens& tokens)
{
    auto* record = newRecord<AddEntityToEntityListEffect>(
        "EntityLists", "Add an entity or an entityList to an new or existing entityList");
    record->entityListWhichShouldBeAdded = readText(tokens, 1, "no_list", "EntityList_WhichShouldBeAdded",
                                                    "ids or name of the list whose entities are added");
    record->entityListWhichIsIncreased =
        readText(tokens, 2, "no_list", "EntityList_WhichIsIncreased", "name of the list that receives them");
    return record;
}

// Token 1 is the list to count. Token 2 names the numeric variable that receives the count.
Effect* createGetSizeOfEntityList(const Tokens& tokens)
{
    auto* record =
        newRecord<GetSizeOfEntityListEffect>("EntityLists", "Get the size of an existing EntityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "ids or name of a list");
    record->entityCountVar =
        readText(tokens, 2, "no_var", "EntityCountVar", "numeric variable that receives the count");
    return record;
}

// If token 2 is left at no_listG, sharedNameFor builds the global name from the local one when the
// effect runs.
Effect* createSetLocalEntityListGlobal(const Tokens& tokens)
{
    auto* record = newRecord<SetLocalEntityListGlobalEffect>(
        "EntityLists", "Delete a local entityList and register it as a global entityList");
    record->localEntityList =
        readText(tokens, 1, "no_list", "LocalEntiyList", "the script's own list to move");
    record->globalEntityList = readText(tokens, 2, "no_listG", "GlobalEntiyList",
                                        "name of the global list; left out, \xC2\xA7 and the local name");
    return record;
}

Effect* createGetAllEntitiesWithComponent(const Tokens& tokens)
{
    auto* record = newRecord<GetAllEntitiesWithComponentEffect>(
        "EntityLists", "Get all entities with a certain component and save them into an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "list that receives the entities");
    record->componentName =
        readText(tokens, 2, "no_component", "ComponentName",
                 "component class name, e.g. em5::PersonComponent (string variables replaced)");
    record->clearList = readFlag(tokens, 3, true, "ClearList");
    return record;
}

// The default Number, -1, makes the effect do nothing at all.
Effect* createGetEntitiesOutOfEntityList(const Tokens& tokens)
{
    auto* record = newRecord<GetNumberOfEntitiesOutOfEntityListEffect>(
        "EntityLists", "Give you a random number of entities to an entityList out of an existing entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList",
                                  "the list to thin out (ids or name); the result keeps that name");
    record->number = readInt(tokens, 2, -1, "Number", "how many entries to keep at random");
    return record;
}

Effect* createRemoveAllEntitiesWithComponent(const Tokens& tokens)
{
    auto* record = newRecord<RemoveAllEntitiesWithComponentEffect>(
        "EntityLists", "Remove all entites with a certain component out off an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the list to filter");
    record->componentName = readText(tokens, 2, "no_component", "ComponentName",
                                     "component class name (string variables replaced)");
    return record;
}

Effect* createRemoveAllEntitiesWithoutComponent(const Tokens& tokens)
{
    auto* record = newRecord<RemoveAllEntitiesWithoutComponentEffect>(
        "EntityLists", "Remove all entities without a component from an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the list to filter");
    record->component =
        readText(tokens, 2, "no_comp", "Component", "component class name (string variables replaced)");
    return record;
}

// Category and help texts are left empty for this effect and for RemoveAllEntitiesWithName below.
Effect* createGetAllEntitiesWithName(const Tokens& tokens)
{
    auto* record = newRecord<GetAllEntitiesWithNameEffect>("", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->entityName = readText(tokens, 2, "no_name", "EntityName", "");
    record->clearListBefore = readFlag(tokens, 3, true, "ClearListBefore");
    return record;
}

Effect* createRemoveAllEntitiesWithName(const Tokens& tokens)
{
    auto* record = newRecord<RemoveAllEntitiesWithNameEffect>("", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->entityName = readText(tokens, 2, "no_name", "EntityName", "");
    return record;
}

} // namespace ondine

namespace
{

using ondine::missing;

// Returns null when there is no Qsf instance. Callers then end their effect without running a
// query.
qsf::Map* mainMap()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? &host->getMainMap() : nullptr;
}

// The component is looked up by the StringHash of its class name exactly as written, for example
// em5::PersonComponent.
bool hasComponent(const qsf::Entity& entity, const std::string& componentName)
{
    return entity.getComponentById(qsf::StringHash(componentName)) != nullptr;
}

} // namespace

void ScenarioEffects_Ondine::AddEntityToEntityList(ondine::AddEntityToEntityListEffect& record,
                                                   const EffectContext&)
{
    const Parameter& target = record.entityListWhichIsIncreased;
    const Parameter& source = record.entityListWhichShouldBeAdded;
    // The target is checked before the source. Each log line prints the parameter that failed.
    if (target == "no_list")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "AddEntityToEntityListEffect::EntityList not found " << target);
        return;
    }
    if (source == "no_list")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "AddEntityToEntityListEffect::EntityList not found " << source);
        return;
    }
    std::vector<std::uint64_t> found;
    // Ids that are not on the main map are logged one by one and left out. The rest go in
    // together, in source order.
    for (const std::uint64_t id : source.copyIds(*handler))
    {
        if (findMainMapEntity(id) != nullptr)
        {
            found.push_back(id);
        }
        else
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, "AddEntityToEntityListEffect: entity " << id << " was not found");
        }
    }
    addEntitiesToList(*handler, target.text(), found);
}

void ScenarioEffects_Ondine::GetSizeOfEntityList(ondine::GetSizeOfEntityListEffect& record,
                                                 const EffectContext&)
{
    // No placeholder check is made here. The count of resolved ids is stored as a float, which is
    // exact up to 16777216.
    const auto count = static_cast<float>(record.entityList.ids(*handler).size());
    record.entityCountVar.setNumber(*handler, count);
}

void ScenarioEffects_Ondine::SetLocalEntityListGlobal(ondine::SetLocalEntityListGlobalEffect& record,
                                                      const EffectContext&)
{
    if (missing(record.localEntityList, "no_list",
                "SetLocalEntityListGlobalEffect::LocalEntityList not found"))
    {
        return;
    }
    const std::string& localName = record.localEntityList.text();
    const std::string sharedName = ondine::sharedNameFor(record.globalEntityList, "no_listG", localName);
    // The local list goes with the move, so what it kept makes room for it.
    const EntityIdList* local = handler->entityLists.find(localName);
    // These are the bytes the local list kept. With no local list, nothing is given back.
    const std::size_t givenBack = local != nullptr ? local->kept().bytes() : 0;
    // The ids are copied here because the erase below removes the list being read.
    addEntitiesToList(*handler, sharedName, record.localEntityList.copyIds(*handler), givenBack);
    // The erase comes after the write, so the local list is gone only once the shared list holds
    // its ids.
    handler->entityLists.erase(localName);
}

void ScenarioEffects_Ondine::GetAllEntitiesWithComponent(ondine::GetAllEntitiesWithComponentEffect& record,
                                                         const EffectContext&)
{
    if (missing(record.entityList, "no_list", "GetAllEntitiesWithComponentEffect::EntityList not found"))
    {
        return;
    }
    // Emptied also when the component is then found missing.
    if (record.clearList)
    {
        handler->ClearEntityList(record.entityList.text(), false);
    }
    const std::string componentName = record.componentName.resolvedText(*handler);
    if (componentName == "no_component")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "GetAllEntitiesWithComponentEffect::ComponentName not found");
        return;
    }
    const qsf::Map* map = mainMap();
    if (map == nullptr)
    {
        return;
    }
    // The charge is the map's whole entity count, even though only the component's instances are
    // walked.
    spendWork(Work::MAP_ENTITIES, map->getEntityCount());
    std::vector<std::uint64_t> found;
    for (const qsf::Component* component :
         qsf::ComponentMapQuery(*map).getAllInstancesById(qsf::StringHash(componentName)))
    {
        // Instances without a prototype are skipped.
        if (const qsf::Prototype* entity = component->getPrototype(); entity != nullptr)
        {
            found.push_back(entity->getId());
        }
    }
    addEntitiesToList(*handler, record.entityList.text(), found);
}

void ScenarioEffects_Ondine::GetEntitiesOutOfEntityList(
    ondine::GetNumberOfEntitiesOutOfEntityListEffect& record, const EffectContext&)
{
    if (missing(record.entityList, "no_list",
                "GetNumberOfEntitiesOutOfEntityListEffect::EntityList not found"))
    {
        return;
    }
    // -1 is checked before the copy, so with -1 the list is not even cleared.
    if (record.number == -1)
    {
        return;
    }
    // The ids are copied before clearing, because the result is written back under the same name.
    const std::vector<std::uint64_t> source = record.entityList.copyIds(*handler);
    handler->ClearEntityList(record.entityList.text(), false);
    // Widened with its sign and compared without: any other negative number keeps all.
    const auto wanted = static_cast<std::uint64_t>(static_cast<std::int64_t>(record.number));
    // For example, on a list of 5: Number 2 keeps 2 entries, Number 10 keeps all 5, and Number -3
    // becomes 2^64-3 and also keeps all 5.
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, source.size()));
    const std::vector<std::uint64_t> drawn = drawWithoutRepeats(
        source, count, [](std::size_t left) { return static_cast<std::size_t>(std::rand()) % left; });
    addEntitiesToList(*handler, record.entityList.text(), drawn);
}

void ScenarioEffects_Ondine::RemoveAllEntitiesWithComponent(
    ondine::RemoveAllEntitiesWithComponentEffect& record, const EffectContext&)
{
    if (missing(record.entityList, "no_list", "RemoveAllEntitiesWithComponentEffect::EntityList not found"))
    {
        return;
    }
    const std::string componentName = record.componentName.resolvedText(*handler);
    if (componentName == "no_component")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "RemoveAllEntitiesWithComponentEffect::ComponentName not found");
        return;
    }
    // The predicate is true for entities without the component. RemoveAllEntitiesWithoutComponent
    // passes the opposite test.
    ondine::refillList(*handler, record.entityList,
                       [&componentName](const qsf::Entity& entity)
                       { return !hasComponent(entity, componentName); });
}

void ScenarioEffects_Ondine::RemoveAllEntitiesWithoutComponent(
    ondine::RemoveAllEntitiesWithoutComponentEffect& record, const EffectContext&)
{
    if (missing(record.entityList, "no_list",
                "RemoveAllEntitiesWithoutComponentEffect::EntityList was not found"))
    {
        return;
    }
    const std::string componentName = record.component.resolvedText(*handler);
    // This placeholder is no_comp, not the no_component used by the other two component effects.
    if (componentName == "no_comp")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "RemoveAllEntitiesWithoutComponentEffect::ComponentName was not found");
        return;
    }
    ondine::refillList(*handler, record.entityList,
                       [&componentName](const qsf::Entity& entity)
                       { return hasComponent(entity, componentName); });
}

namespace
{

// Both name effects report their missing parameters with the same lines; the name
// resolved, or empty after the line.
bool readNameParameters(ScenarioHandler& handler, const Parameter& list, const Parameter& name,
                        std::string& resolvedName)
{
    if (missing(list, "no_list", "GetAllEntitiesWithNameEffect::EntityList was not found"))
    {
        return false;
    }
    // resolvedName is set before the placeholder test. After that failure it holds no_name; after
    // a missing list it keeps the caller's value.
    resolvedName = name.resolvedText(handler);
    if (resolvedName == "no_name")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "GetAllEntitiesWithNameEffect::EntityName was not found");
        return false;
    }
    return true;
}

} // namespace

void ScenarioEffects_Ondine::GetAllEntitiesWithName(ondine::GetAllEntitiesWithNameEffect& record,
                                                    const EffectContext&)
{
    std::string entityName;
    if (!readNameParameters(*handler, record.entityList, record.entityName, entityName))
    {
        return;
    }
    // The clear comes after the parameter checks, so a bad parameter leaves the list as it was.
    if (record.clearListBefore)
    {
        handler->ClearEntityList(record.entityList.text(), false);
    }
    // With no main map the effect returns here, and the list may already have been cleared.
    const qsf::Map* map = mainMap();
    if (map == nullptr)
    {
        return;
    }
    // As with the component query, the whole map's entity count is charged before the name lookup.
    spendWork(Work::MAP_ENTITIES, map->getEntityCount());
    std::vector<std::uint64_t> found;
    for (const qsf::Entity* entity : qsf::EntityMapQuery(*map).getAllInstancesByName(entityName))
    {
        found.push_back(entity->getId());
    }
    addEntitiesToList(*handler, record.entityList.text(), found);
}

void ScenarioEffects_Ondine::RemoveAllEntitiesWithName(ondine::RemoveAllEntitiesWithNameEffect& record,
                                                       const EffectContext&)
{
    std::string entityName;
    if (!readNameParameters(*handler, record.entityList, record.entityName, entityName))
    {
        return;
    }
    ondine::refillList(*handler, record.entityList,
                       [&entityName](const qsf::Entity& entity)
                       {
                           // The predicate is false for entities without a MetadataComponent and
                           // for entities whose name equals entityName. It is true for every other
                           // entity.
                           const auto* metadata = entity.getComponent<qsf::MetadataComponent>();
                           return metadata != nullptr && metadata->getName() != entityName;
                       });
}

} // namespace script
