/*
 * Builds and runs the scenario effects that fill, clean, cycle and select entity lists. Each
 * create function reads token positions into a record of Parameters. The ScenarioEffects_Varek
 * methods resolve these through the scenario handler and write results under the target list name
 * as written. Picking works on the ids that exist on the main map. It first looks for a random
 * group whose members all lie within range of one start. Failing that, it takes the entities
 * nearest to a start or centre entity. Loops that grow with list length report their size to
 * spendWork before they run.
 */
#include "scenario/effect/varek/EntityListEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/component/PersonComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/math/Random.h"
#include "qsf/message/MessageConfiguration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace script
{

namespace varek
{

Effect* createPickUnitsFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<PickUnitsFromEntityListEffect>(
        "EntityLists",
        "Adds all choosen entities to NewEntityList. Entities are filtered by distance. In case you "
        "dont care for distance between entities choose the GetEntitiesOutOfEntityList- function");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList", "the entities to pick from (ids or a list name)");
    record->newEntityList =
        readText(tokens, 2, "no_list", "NewEntityList", "name of the list that receives the pick");
    record->clearNewListBefore = readFlag(tokens, 3, true, "ClearNewListBefore");
    record->maxNumber =
        readText(tokens, 4, "1", "MaxNumber", "how many entities to pick (number or numeric variable)");
    // Range is compared against squared distances, so a Range of 100 keeps entities within 10
    // world units of the start.
    record->range = readText(tokens, 5, "9999999", "Range",
                             "two entities are close when their squared distance is below this value (number "
                             "or numeric variable)");
    return record;
}

Effect* createPickClosestUnitsFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<PickClosestUnitsFromEntityListEffect>(
        "EntityLists",
        "Adds all choosen entities to NewEntityList. Entities are filtered by the distance to the "
        "\"center unit\". Only the closest units will be taken. Usefull if you need to affect units "
        "that are close to the \"center unit\" (like a burning-building event)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to pick from");
    record->newEntityList =
        readText(tokens, 2, "no_list", "NewEntityList", "name of the list that receives the pick");
    record->clearNewList = readFlag(tokens, 3, true, "ClearNewList");
    record->maxNumber =
        readText(tokens, 4, "1", "MaxNumber", "how many entities to pick (number or numeric variable)");
    record->centerUnit = readText(tokens, 5, "empty_list", "Center Unit",
                                  "ids or a list name; the entity of its first id is the centre");
    return record;
}

Effect* createClearEntityIdList(const Tokens& tokens)
{
    auto* record = newRecord<ClearEntityIdListEffect>(
        "EntityLists", "Clears all entities from the list.The list itself is not destroyed");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "name of the list");
    record->deleteList = readFlag(tokens, 2, false, "Delete the list");
    return record;
}

Effect* createAddSelectionToEntityIdList(const Tokens& tokens)
{
    auto* record = newRecord<AddSelectionToEntityIdListEffect>("EntityLists",
                                                               "Add all selected Entities to the EntityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "name of the list");
    record->deleteOldEntities = readFlag(tokens, 2, false, "Delete old entities");
    return record;
}

Effect* createAddUnitsFromTypeToEntityList(const Tokens& tokens)
{
    auto* record = newRecord<AddUnitsFromTypeToEntityListEffect>(
        "EntityLists", "Add Units with which matches the UnitType to the EntityList");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList[out]", "name of the list that receives the units");
    record->unitType =
        readText(tokens, 2, "PlayerVehicle", "UnitType", "unit-type name (string variables replaced)");
    record->deleteOldEntities = readFlag(tokens, 3, false, "Delete old entities");
    record->maxNumber = readText(tokens, 4, "1", "MaxNumber",
                                 "how many units to add (number or numeric variable, truncated toward zero)");
    record->centerUnit = readId(tokens, 5, ~uint64(0), "CenterUnit", "entity id of the circle's centre");
    record->radius = readText(tokens, 6, "200", "Radius",
                              "radius of the circle in world units (number or numeric variable)");
    return record;
}

Effect* createRemoveInvalidEntitiesFromList(const Tokens& tokens)
{
    auto* record = newRecord<RemoveInvalidEntitiesFromListEffect>(
        "EntityLists",
        "Removes non-existing entities, burning entities and invalid persons from the entitylist. "
        "Usefull for picking \"Event\"-entities");
    record->entityList = readText(tokens, 1, "no_list", "EntityList",
                                  "the list to clean (resolved for its ids; removals go to this name)");
    return record;
}

Effect* createGetEquipmentEntitesFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<GetEquipmentEntitesFromEntityListEffect>(
        "EntityLists",
        "Get the equipment from the caller and write them to a list (which is cleared before)");
    record->units = readText(tokens, 1, "no_list", "EntityList Units", "the units whose equipment is wanted");
    record->equipmentList = readText(tokens, 2, "no_list", "EntityListEquipment[out]",
                                     "name of the list that receives the equipment entities");
    return record;
}

Effect* createGetEntityChildWithDescription(const Tokens& tokens)
{
    auto* record = newRecord<GetEntityChildWithDescriptionEffect>(
        "EntityLists",
        "Search inside each entity of the entitylist if it has childs with the given descriotion "
        "(inside the Metadata Component)");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the parent entities");
    record->outList =
        readText(tokens, 2, "no_list", "EntityList Out", "name of the list that receives the children found");
    record->childDescription = readText(tokens, 3, "no_descriotion", "Description",
                                        "the text looked for, as written (no variable replacement)");
    record->clearListBefore = readFlag(tokens, 4, true, "ClearListBefore");
    return record;
}

Effect* createGetNextEntryFromEntityList(const Tokens& tokens)
{
    auto* record =
        newRecord<GetNextEntryFromEntityListEffect>("EntityList", "Cycles through a list of entities");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    // Names the variable that GetNextEntryFromEntityList reads, advances and writes back; the
    // record holds no position of its own.
    record->index = readText(tokens, 2, "index_var", "index", "");
    record->entityListOut = readText(tokens, 3, "no_list", "EntityListOUT", "");
    return record;
}

Effect* createSelectUnits(const Tokens& tokens)
{
    auto* record =
        newRecord<SelectUnitsEffect>("Units", "Select an entity or all entities out of an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to select");
    record->onlyOneUnit = readFlag(tokens, 2, true,
                                   "true = only one unit out of entityList will be selected<br>false = all "
                                   "entities out of entityList will be selected");
    return record;
}

} // namespace varek

namespace
{

using EntityIds = std::vector<std::uint64_t>;

// A group search tries one start after another and measures the whole list from each, so a
// list of n entities costs up to n^2 distance checks. Lists of up to 4096 entities have every
// start tried; a longer one has as many starts as this many checks allow.
constexpr std::size_t MAX_GROUP_DISTANCE_CHECKS = std::size_t{1} << 24;

// Distances between entities are compared squared, without the root.
float squaredDistance(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 difference = from - to;
    return difference.x * difference.x + difference.y * difference.y + difference.z * difference.z;
}

float squaredDistance(const qsf::Entity& from, const qsf::Entity& to)
{
    return squaredDistance(qsf::EntityHelper(from).getPosition(), qsf::EntityHelper(to).getPosition());
}

// The ids of the text that have an entity on the main map, in order, repeats kept.
EntityIds existingIds(ScenarioHandler& handler, const Parameter& entities)
{
    EntityIds ids;
    const std::span<const std::uint64_t> listed = entities.ids(handler);
    spendWork(Work::LIST_ENTRIES, listed.size());
    for (const std::uint64_t id : listed)
    {
        if (findMainMapEntity(id) != nullptr)
        {
            ids.push_back(id);
        }
    }
    return ids;
}

int randomIndex(std::size_t size)
{
    // Draws from 0 up to size - 1. Every caller passes a size of at least one, since 0 would give
    // an upper bound of -1.
    return qsf::Random::getRandomInt(0, static_cast<int>(size) - 1);
}

// Adds to `pick` the candidate nearest to `start`, again and again, until the pick holds
// exactly `wanted` ids or no candidate lies nearer than 999999 (squared). The count is
// compared exactly, so a count that is not whole, or below the pick's size, gathers
// every candidate in reach. Distances are all to `start`, so the candidates ordered once
// by distance, the earlier of equal distances first, come in the order the nearest would
// be taken one by one; an id listed twice is taken once.
void gatherNearestFirst(const qsf::Entity& start, EntityIds& pick, const EntityIds& candidates, float wanted)
{
    struct InReach
    {
        float distance;
        std::uint64_t id;
    };
    // Each candidate is looked up, then sorted among the others: two passes' worth.
    spendWork(Work::LIST_ENTRIES, 2 * candidates.size());
    std::vector<InReach> inReach;
    inReach.reserve(candidates.size());
    for (const std::uint64_t id : candidates)
    {
        const qsf::Entity* candidate = findMainMapEntity(id);
        if (candidate == nullptr)
        {
            continue;
        }
        // Beyond the limit, or not a number: never taken.
        if (const float distance = squaredDistance(start, *candidate); distance < 999999.0f)
        {
            inReach.push_back({distance, id});
        }
    }
    std::stable_sort(inReach.begin(), inReach.end(),
                     [](const InReach& left, const InReach& right)
                     { return left.distance < right.distance; });
    std::unordered_set<std::uint64_t> taken;
    for (const InReach& candidate : inReach)
    {
        // This is checked before each addition, so a pick that already holds wanted ids gains
        // none. Example: pick {start}, wanted 3, and candidates at squared distances 50, 10 and
        // 50. The one at 10 is taken first, then the first listed one at 50.
        if (static_cast<float>(pick.size()) == wanted)
        {
            return;
        }
        // A repeated id finds its first copy in taken and is skipped without counting toward
        // wanted.
        if (taken.insert(candidate.id).second)
        {
            pick.push_back(candidate.id);
        }
    }
}

// The first group of `wanted` ids around a start drawn at random from the untried ones: the
// start, then the ids in list order that lie nearer than `range` (squared) to it, other than
// the start's own. None when no start has enough, or the checks ran out.
std::optional<EntityIds> findGroup(const EntityIds& valid, float wanted, float range)
{
    const std::size_t count = valid.size();
    // A group is compared with `wanted` as it grows from one id, so only a whole number of at
    // least two completes one; for any other every start fails alike and only its draw is left.
    if (!(wanted >= 2.0f && std::floor(wanted) == wanted))
    {
        // The draws use sizes count, count - 1 and so on down to 1, as many as a search that
        // failed at every start would make.
        for (std::size_t untried = count; untried > 0; --untried)
        {
            randomIndex(untried);
        }
        return std::nullopt;
    }
    std::vector<glm::vec3> positions;
    positions.reserve(count);
    for (const std::uint64_t id : valid)
    {
        // Every id in valid came from existingIds, so the lookup is expected to find an entity.
        // Positions are read once here and reused for every start.
        positions.push_back(qsf::EntityHelper(*findMainMapEntity(id)).getPosition());
    }
    std::vector<std::size_t> untriedStarts(count);
    std::iota(untriedStarts.begin(), untriedStarts.end(), std::size_t{0});
    // count is above wanted, which is at least 2 here. Example: 5000 ids allow 16777216 / 5000 =
    // 3355 starts, while 4096 ids or fewer allow every start.
    const std::size_t maxStarts = MAX_GROUP_DISTANCE_CHECKS / count;
    for (std::size_t tried = 0; !untriedStarts.empty(); ++tried)
    {
        // This is checked before the draw, so exactly maxStarts starts are measured before giving
        // up. With 4096 ids or fewer, the untried list empties first.
        if (tried == maxStarts)
        {
            VELLUMRUN_LOG(qsf::LOG_WARNING, "PickUnitsFromEntityList: tried "
                                                << tried << " of " << count
                                                << " entities as the start of a group, as many as "
                                                << MAX_GROUP_DISTANCE_CHECKS
                                                << " distance checks allow, the most one pick makes");
            return std::nullopt;
        }
        // The start is drawn by its position among untried starts, and that same position is
        // erased below, so no start is tried twice.
        const int drawn = randomIndex(untriedStarts.size());
        const std::size_t start = untriedStarts[static_cast<std::size_t>(drawn)];
        spendWork(Work::POSITIONS_COMPARED, count);
        // The group opens with the start itself, so its size is 1 before any other id is measured.
        EntityIds group{valid[start]};
        for (std::size_t index = 0; index < count; ++index)
        {
            // Copies of the start's id are skipped along with the start. A NaN distance fails the
            // comparison and is skipped too.
            if (valid[index] == valid[start] ||
                !(squaredDistance(positions[start], positions[index]) < range))
            {
                continue;
            }
            group.push_back(valid[index]);
            // The group ends as soon as it reaches wanted. With wanted 3 it holds the start and
            // the first two ids in list order that are within range, not the nearest two.
            if (static_cast<float>(group.size()) == wanted)
            {
                return group;
            }
        }
        untriedStarts.erase(untriedStarts.begin() + drawn);
    }
    return std::nullopt;
}

void addAll(ScenarioHandler& handler, const Parameter& list, const EntityIds& ids)
{
    // The list is named by the parameter's text as written, not by its resolved text.
    addEntitiesToList(handler, list.text(), ids);
}

} // namespace

void ScenarioEffects_Varek::PickUnitsFromEntityList(varek::PickUnitsFromEntityListEffect& record,
                                                    const EffectContext&)
{
    // valid is read before the clear below, so picking from the list that is being cleared still
    // sees its entries.
    const EntityIds valid = existingIds(*handler, record.entityList);
    if (record.clearNewListBefore)
    {
        handler->ClearEntityList(record.newEntityList.text(), false);
    }
    const float wanted = record.maxNumber.number(*handler);
    const float range = record.range.number(*handler);
    const std::size_t count = valid.size();
    // Asking for at least as many as exist takes them all in list order, so asking for 5 of 3 adds
    // the 3.
    if (wanted >= static_cast<float>(count) || count == 0)
    {
        addAll(*handler, record.newEntityList, valid);
        return;
    }
    // A single pick ignores Range and takes one random existing id.
    if (wanted == 1.0f)
    {
        handler->AddEntityToList(record.newEntityList.text(),
                                 valid[static_cast<std::size_t>(randomIndex(count))]);
        return;
    }

    // From here, a group is possible only when wanted is whole and 2 <= wanted < count. Any other
    // value makes findGroup fail, and the nearest-first pick below runs instead.
    if (const std::optional<EntityIds> group = findGroup(valid, wanted, range); group.has_value())
    {
        addAll(*handler, record.newEntityList, *group);
        return;
    }

    VELLUMRUN_LOG(qsf::LOG_INFO, "PickUnitsFromEntityList: Range is too small. Cant choose enough units. A "
                                 "random unit will be picked and the closest units will be added aswell");
    // The start is drawn again, separately from any start findGroup tried. Every copy of its id
    // leaves the candidates, so it cannot be added twice.
    const std::uint64_t startId = valid[static_cast<std::size_t>(randomIndex(count))];
    EntityIds pick{startId};
    EntityIds candidates = valid;
    std::erase(candidates, startId);
    if (const qsf::Entity* start = findMainMapEntity(startId); start != nullptr)
    {
        gatherNearestFirst(*start, pick, candidates, wanted);
    }
    // pick began with the start, so wanted counts it: wanted 4 adds the start and up to three
    // nearest candidates.
    addAll(*handler, record.newEntityList, pick);
}

void ScenarioEffects_Varek::PickClosestUnitsFromEntityList(
    varek::PickClosestUnitsFromEntityListEffect& record, const EffectContext&)
{
    const qsf::Entity* centre = firstIdEntity(*handler, record.centerUnit);
    // Returning before the clear leaves the target list untouched when the centre entity is
    // missing.
    if (centre == nullptr)
    {
        return;
    }
    EntityIds candidates = existingIds(*handler, record.entityList);
    // The centre is never picked, even when it appears in the list.
    std::erase(candidates, centre->getId());
    if (record.clearNewList)
    {
        handler->ClearEntityList(record.newEntityList.text(), false);
    }
    EntityIds pick;
    // pick starts empty here, so every wanted id is a candidate, unlike the fallback in
    // PickUnitsFromEntityList, whose pick already holds the start.
    gatherNearestFirst(*centre, pick, candidates, record.maxNumber.number(*handler));
    addAll(*handler, record.newEntityList, pick);
}

void ScenarioEffects_Varek::ClearEntityIdList(varek::ClearEntityIdListEffect& record, const EffectContext&)
{
    // deleteList is passed through, while every other effect here clears with false.
    handler->ClearEntityList(record.entityList.text(), record.deleteList);
}

void ScenarioEffects_Varek::AddSelectionToEntityIdList(varek::AddSelectionToEntityIdListEffect& record,
                                                       const EffectContext&)
{
    const em5::SelectionManager* selection = gameSelectionManager();
    // Without a selection manager, the list is not cleared either.
    if (selection == nullptr)
    {
        return;
    }
    if (record.deleteOldEntities)
    {
        handler->ClearEntityList(record.entityList.text(), false);
    }
    const auto& selected = selection->getSelectedIdSet();
    // The selected ids are copied into a vector in the set's iteration order.
    addAll(*handler, record.entityList, EntityIds(selected.begin(), selected.end()));
}

void ScenarioEffects_Varek::AddUnitsFromTypeToEntityList(varek::AddUnitsFromTypeToEntityListEffect& record,
                                                         const EffectContext&)
{
    if (record.deleteOldEntities)
    {
        handler->ClearEntityList(record.entityList.text(), false);
    }
    const float radius = record.radius.number(*handler);
    // Truncated toward zero, so a MaxNumber of 2.9 asks for 2 units.
    const std::int32_t count = truncateToInt32(record.maxNumber.number(*handler));
    const std::string unitType = record.unitType.resolvedText(*handler);
    // The handler chooses units by type, radius and centre. centerUnit is the id read at creation,
    // not a list.
    handler->AddUnitsOfTypeInRadiusToList(record.entityList.text(), unitType, count, record.centerUnit,
                                          radius);
}

void ScenarioEffects_Varek::RemoveInvalidEntitiesFromList(varek::RemoveInvalidEntitiesFromListEffect& record,
                                                          const EffectContext&)
{
    EntityIds invalidIds;
    const EntityIds ids = record.entityList.copyIds(*handler);
    // Each entity is asked more than its place on the map: a second pass's worth.
    spendWork(Work::LIST_ENTRIES, ids.size());
    for (const std::uint64_t id : ids)
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        bool invalid = entity == nullptr;
        if (!invalid)
        {
            const em5::EntityHelper helper(*entity);
            // Burning is tested first, so a burning person is removed without its state being
            // checked.
            if (helper.isBurning())
            {
                invalid = true;
            }
            else if (entity->getComponent<em5::PersonComponent>() != nullptr &&
                     ((helper.isCivilPerson() && !helper.isCivilPersonInValidState()) ||
                      (helper.isSquadPerson() && !helper.isSquadUnitInValidState())))
            {
                invalid = true;
            }
            else
            {
                // Reached by non-burning entities that are not persons, and by persons that pass
                // their civil or squad state test. Only those inside the map boundaries stay.
                invalid = !helper.isInMapBoundaries();
            }
        }
        if (invalid)
        {
            invalidIds.push_back(id);
        }
    }
    // The tests read no list: every removal can wait for one pass at the end.
    removeEntitiesFromList(*handler, record.entityList.text(), invalidIds);
}

void ScenarioEffects_Varek::GetEquipmentEntitesFromEntityList(
    varek::GetEquipmentEntitesFromEntityListEffect& record, const EffectContext&)
{
    // The target is emptied unconditionally, so when no unit has active equipment it ends up
    // empty.
    handler->ClearEntityList(record.equipmentList.text(), false);
    EntityIds equipmentIds;
    forEachEntity(*handler, record.units,
                  [&equipmentIds](const qsf::Entity& unit)
                  {
                      if (const qsf::Entity* equipment = em5::EntityHelper(unit).getActiveEquipmentEntity();
                          equipment != nullptr)
                      {
                          equipmentIds.push_back(equipment->getId());
                      }
                  });
    addAll(*handler, record.equipmentList, equipmentIds);
}

void ScenarioEffects_Varek::GetEntityChildWithDescription(varek::GetEntityChildWithDescriptionEffect& record,
                                                          const EffectContext&)
{
    // The callers are read before the target is emptied: the two may be one list.
    const EntityIds callers = record.callerList.copyIds(*handler);
    if (record.clearListBefore)
    {
        handler->ClearEntityList(record.outList.text(), false);
    }
    EntityIds children;
    for (const std::uint64_t callerId : callers)
    {
        const qsf::Entity* caller = findMainMapEntity(callerId);
        const qsf::LinkComponent* link =
            caller != nullptr ? caller->getComponent<qsf::LinkComponent>() : nullptr;
        if (link == nullptr)
        {
            continue;
        }
        // Only direct child links are searched, not the children's own children.
        for (const std::uint64_t childId : link->getChildLinks())
        {
            const qsf::Entity* child = findMainMapEntity(childId);
            const qsf::MetadataComponent* metadata =
                child != nullptr ? child->getComponent<qsf::MetadataComponent>() : nullptr;
            // Matching is by substring, so the Description door finds a child described as front
            // door. Children without metadata are skipped.
            if (metadata != nullptr &&
                metadata->getDescription().find(record.childDescription.text()) != std::string::npos)
            {
                children.push_back(childId);
            }
        }
    }
    addAll(*handler, record.outList, children);
}

void ScenarioEffects_Varek::GetNextEntryFromEntityList(varek::GetNextEntryFromEntityListEffect& record,
                                                       const EffectContext&)
{
    // The names are compared as written. Using the same name for input and output makes the effect
    // do nothing.
    if (record.entityList.text() == record.entityListOut.text())
    {
        return;
    }
    // One entry is taken, before any list is written: the list is not copied.
    const std::span<const std::uint64_t> ids = record.entityList.ids(*handler);
    std::optional<std::uint64_t> taken;
    // A single entry is taken without touching the index variable.
    if (ids.size() == 1)
    {
        taken = ids.front();
    }
    else if (!ids.empty())
    {
        // The position moves on before it is used, so a fresh variable starts at the second entry.
        record.index.setNumber(*handler, record.index.number(*handler) + 1.0f);
        std::int32_t position = truncateToInt32(record.index.number(*handler));
        // Example: for a list of three with index 2, the index advances to 3, which is out of
        // range. The variable is set to 0 and the first entry is taken.
        if (position < 0 || static_cast<std::size_t>(position) >= ids.size())
        {
            record.index.setNumber(*handler, 0.0f);
            position = 0;
        }
        taken = ids[static_cast<std::size_t>(position)];
    }
    // The output is cleared even when the input list is empty, which leaves it empty.
    handler->ClearEntityList(record.entityListOut.text(), false);
    if (taken)
    {
        handler->AddEntityToList(record.entityListOut.text(), *taken);
    }
}

void ScenarioEffects_Varek::SelectUnits(varek::SelectUnitsEffect& record, const EffectContext&)
{
    em5::SelectionManager* selection = gameSelectionManager();
    if (selection == nullptr)
    {
        return;
    }
    const EntityIds ids = record.entityList.copyIds(*handler);
    // An empty list returns before the selection is cleared, so the current selection stays.
    if (ids.empty())
    {
        return;
    }
    selection->clearSelection();
    if (record.onlyOneUnit)
    {
        // With onlyOneUnit, the first listed id is selected, not a random one.
        selection->addIdToSelection(ids.front());
    }
    else
    {
        for (const std::uint64_t id : ids)
        {
            selection->addIdToSelection(id);
        }
    }
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        // The change-selection message goes out once, after all ids are added, and only when the
        // host instance exists.
        host->getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    }
}

} // namespace script
