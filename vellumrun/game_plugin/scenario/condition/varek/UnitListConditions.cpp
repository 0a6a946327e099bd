// Conditions that filter entity lists or look at units on the main map:
// CurrentActionPriorityMaximum, DistanceToUnit, IsOpenHouse, SquadPersonInValidState
// (also SquadVehicleInValidState), UnitIsSelected and UnitsInArea.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "component/OpenHouseMembers.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "plugin/Log.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/map/EntityHelper.h"
#include "scenario/condition/EntityListFilter.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

namespace script
{

namespace
{
// Help text for the output list of the filters below; the vehicle variant appends a period to it.
const char* const FILTER_OUTPUT_DESCRIPTION =
    "All the entities which passed the checks are written to this list. Notice that the list is cleared "
    "before. BUT EntityList and EntityList[out] can be the same - this will remove units that dont match "
    "this "
    "criteria";

// Fills the category and tokens 1 and 2 for both squad records. The caller sets the description,
// since it differs between persons and vehicles.
template <typename Record>
void readSquadListParameters(Record& record, const ConditionTokens& tokens,
                             const std::string& outputDescription)
{
    record.category = "General";
    record.entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                  "EntityList which should be checked");
    record.entityListOut =
        getParameter<std::string>(tokens, 2, "no_list", "EntityListOut", outputDescription);
}
} // namespace

Condition* CurrentActionPriorityMaximumCondition::create(const ConditionTokens& tokens)
{
    auto* record = new CurrentActionPriorityMaximumCondition();
    record->category = "General";
    record->description = "True if at least entity has not a current action with a higher value";
    record->entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                   "EntityList which should be checked");
    record->entityListOut =
        getParameter<std::string>(tokens, 2, "no_list", "EntityListOut", FILTER_OUTPUT_DESCRIPTION);
    // Kept as text and turned into a number when the condition runs, through number(*handler),
    // once per entity.
    record->compareValue = getParameter<std::string>(
        tokens, 3, "1", "CompareValue",
        "If it is higher then this value, the entity will not pass the check.<br>200->blocked action these "
        "shouldnt be interupted<br>120->is a good value as it is higher then Move and TurnUnit action");
    return record;
}

// An entity passes when it has an ActionComponent and either runs no action or runs one whose
// priority is at most compareValue. For example, with compareValue 120 an action of priority 200
// fails and the entity is left out. An entity without an ActionComponent never passes.
bool ScenarioConditions_Varek::CurrentActionPriorityMaximum(CurrentActionPriorityMaximumCondition& record,
                                                            const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [this, &record](qsf::Entity& entity)
                            {
                                const auto* actions = entity.getComponent<qsf::ActionComponent>();
                                if (actions == nullptr)
                                {
                                    return false;
                                }
                                // An entity with no current action passes whatever the limit, even
                                // a limit of 0.
                                return actions->getCurrentAction() == nullptr ||
                                       static_cast<float>(actions->getCurrentPriority()) <=
                                           record.compareValue.number(*handler);
                            });
}

Condition* DistanceToUnitCondition::create(const ConditionTokens& tokens)
{
    auto* record = new DistanceToUnitCondition();
    record->category = "General";
    record->description = "Checks the distance between two units versus a given distance(e.g.Unitdistance > "
                          "Parameter(Distance))";
    // Both unit parameters default to "no_list", and only the first id of the centre list is used.
    record->centerUnit =
        getParameter<std::string>(tokens, 1, "no_list", "CenterUnit", "the first unit must be an uint64");
    record->targetUnit = getParameter<std::string>(tokens, 2, "no_list", "TargetUnit", "");
    record->distance = getParameter<std::string>(tokens, 3, "200", "TargetUnit", "A float or a variable");
    // The comparison reads as measured distance, then operator, then Distance. For example, "<"
    // with 200 passes a target 50 away.
    record->operatorText = getParameter<std::string>(tokens, 4, "==", "Operator", "(<, <=, ==, >=, >)");
    record->targetUnitOut =
        getParameter<std::string>(tokens, 5, "no_list", "TargetUnitOut", "units that passed the check");
    return record;
}

bool ScenarioConditions_Varek::DistanceToUnit(DistanceToUnitCondition& record, const ConditionContext&)
{
    // Targets are copied before the output list is cleared, so the same list can serve as both
    // input and output.
    const std::vector<std::uint64_t> targetIds = record.targetUnit.copyIds(*handler);
    handler->ClearEntityList(record.targetUnitOut.text(), false);
    const std::vector<std::uint64_t> centreIds = record.centerUnit.copyIds(*handler);
    // With no centre id the result is false, and the output list stays empty.
    if (centreIds.empty())
    {
        return false;
    }
    // Only the first centre id counts; a centre that is not on the main map also gives false.
    const qsf::Entity* centre = findMainMapEntity(centreIds.front());
    if (centre == nullptr)
    {
        return false;
    }
    const glm::vec3 centrePosition = qsf::EntityHelper(*centre).getPosition();
    std::vector<std::uint64_t> passing;
    for (const std::uint64_t id : targetIds)
    {
        const qsf::Entity* target = findMainMapEntity(id);
        if (target == nullptr)
        {
            // Target ids with no main-map entity are skipped, not counted as failures.
            continue;
        }
        const float distance = glm::distance(centrePosition, qsf::EntityHelper(*target).getPosition());
        // number(*handler) is called again for each target.
        if (applyComparison(distance, record.distance.number(*handler), record.operatorText.comparison()))
        {
            passing.push_back(id);
        }
    }
    addEntitiesToList(*handler, record.targetUnitOut.text(), passing);
    // Since the output was cleared above, this reflects only the targets that passed in this call.
    return entityListHasIds(*handler, record.targetUnitOut);
}

Condition* IsOpenHouseCondition::create(const ConditionTokens& tokens)
{
    auto* record = new IsOpenHouseCondition();
    record->category = "General";
    record->description = "Checks if the entity is linked to the openhouse or is the openhouse itself";
    record->entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                   "List of entities that are checked");
    record->entityListOut =
        getParameter<std::string>(tokens, 2, "no_list", "EntityListOut",
                                  "If the condition is true it will also write the OpenHouse to this list");
    return record;
}

bool ScenarioConditions_Varek::IsOpenHouse(IsOpenHouseCondition& record, const ConditionContext&)
{
    // Same copy-then-clear order as DistanceToUnit, so input and output may be one list. Without a
    // host, the output is left cleared and the result is false.
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    handler->ClearEntityList(record.entityListOut.text(), false);
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return false;
    }
    // Built once per call from the main map; housesOf gives a span of house ids for one checked
    // id.
    const OpenHouseMembers members(host->getMainMap());
    // The checked ids need no entity; the output holds the houses, each once, so an id
    // listed again adds nothing.
    std::vector<std::uint64_t> found;
    std::unordered_set<std::uint64_t> checked;
    for (const std::uint64_t id : ids)
    {
        // insert reports false for an id already seen, which skips the repeat.
        if (checked.insert(id).second)
        {
            const std::span<const std::uint64_t> houses = members.housesOf(id);
            found.insert(found.end(), houses.begin(), houses.end());
        }
    }
    addEntitiesToList(*handler, record.entityListOut.text(), found);
    // Since the list was cleared first, this reflects only the houses found in this call.
    return entityListHasIds(*handler, record.entityListOut);
}

Condition* SquadPersonInValidStateCondition::create(const ConditionTokens& tokens)
{
    auto* record = new SquadPersonInValidStateCondition();
    record->description = "True if at least one entity is a valid person and belongs to the player";
    readSquadListParameters(*record, tokens, FILTER_OUTPUT_DESCRIPTION);
    return record;
}

Condition* SquadVehicleInValidStateCondition::create(const ConditionTokens& tokens)
{
    auto* record = new SquadVehicleInValidStateCondition();
    record->description = "\tTrue if at least one entity is a valid vehicle and belongs to the player";
    readSquadListParameters(*record, tokens, std::string(FILTER_OUTPUT_DESCRIPTION) + ".");
    return record;
}

// The state check for each entity is left to em5::EntityHelper; the list handling is shared with
// the other filters.
bool ScenarioConditions_Varek::SquadPersonInValidState(SquadPersonInValidStateCondition& record,
                                                       const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity)
                            { return em5::EntityHelper(entity).isSquadPersonInValidState(); });
}

Condition* UnitIsSelectedCondition::create(const ConditionTokens& tokens)
{
    auto* record = new UnitIsSelectedCondition();
    record->category = "General";
    record->description = "Returns true if all units from the entity list are selected";
    record->entityList = getParameter<std::string>(
        tokens, 1, "", "EntityList",
        "Either a variable list with all untits that shall be checked or a entityid");
    // Token 2 switches between all-selected and any-selected; the default is all.
    record->allUnitsFromListMustBeSelected =
        getParameter<bool>(tokens, 2, true, "AllUnitsFromListMustBeSelected",
                           "If false only one unit must be selected for the condition to return true");
    return record;
}

bool ScenarioConditions_Varek::UnitIsSelected(UnitIsSelectedCondition& record, const ConditionContext&)
{
    // Without a selection manager the result is false, even for an empty list.
    const em5::SelectionManager* selection = gameSelectionManager();
    if (selection == nullptr)
    {
        return false;
    }
    const bool all = record.allUnitsFromListMustBeSelected;
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    // An empty list is true in both modes, before any id is checked.
    if (ids.empty())
    {
        return true;
    }
    for (const std::uint64_t id : ids)
    {
        // An id with no main-map entity ends the check with false in either mode.
        if (findMainMapEntity(id) == nullptr)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "UnitIsSelected: entity with the id \""
                                             << id << "\" is not valid. Condition returns false");
            return false;
        }
        const bool selected = selection->isIdSelected(id);
        // All mode stops at the first unselected id.
        if (all && !selected)
        {
            return false;
        }
        // Any mode stops at the first selected id.
        if (!all && selected)
        {
            return true;
        }
    }
    // Reached only if no id decided early. The result is true in all mode, where every id was
    // selected, and false in any mode, where none was. For example, with A selected and B not
    // selected, all mode returns false at B and any mode returns true at A.
    return all;
}

Condition* UnitsInAreaCondition::create(const ConditionTokens& tokens)
{
    auto* record = new UnitsInAreaCondition();
    record->category = "General";
    record->description = "Counts the Units (given by LocalAssetName) in a specific Area";
    // The centre is a single id, not a list, and it defaults to qsf::Prototype::UNINITIALIZED_ID.
    record->centerUnit = getParameter<uint64>(tokens, 1, qsf::Prototype::UNINITIALIZED_ID, "CenterUnit",
                                              "the center of the circle");
    record->number = getParameter<int>(tokens, 2, 1, "Number", "Number to which the Unit Count is compared");
    record->range = getParameter<float>(tokens, 3, 200.0f, "Range", "The maximum range which is considered");
    // The default is non-empty text, so only an explicitly empty asset name counts every unit.
    record->assetName =
        getParameter<std::string>(tokens, 4, "No Asset Name Found", "LocalAssetName of counted units",
                                  "LocalAssetName of the Unit. Can be \"\" but then ALL units are counted");
    record->operatorText = getParameter<std::string>(tokens, 5, "==", "Operator", "(<,<=,==,>=,>)");
    record->entityListOut =
        getParameter<std::string>(tokens, 6, "", "EntityList[out]", "Returns the units which are inside");
    return record;
}

bool ScenarioConditions_Varek::UnitsInArea(UnitsInAreaCondition& record, const ConditionContext&)
{
    // A centre that is not on the main map is logged and gives false, and the output list is left
    // as it was.
    const qsf::Entity* centre = findMainMapEntity(record.centerUnit);
    if (centre == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "UnitsInArea: center entity with the id \""
                                         << record.centerUnit << "\" is not valid. Condition returns false");
        return false;
    }
    const qsf::ComponentMapQuery query(qsf::Qsf::instance()->getMainMap());
    // count always equals counted.size(), since both grow only in the matching branch.
    std::int32_t count = 0;
    std::vector<std::uint64_t> counted;
    // Finds metadata components within range of the centre's position; each one is resolved back
    // to its entity through its prototype id.
    for (const qsf::MetadataComponent* metadata : query.getInstancesInCircleById<qsf::MetadataComponent>(
             qsf::EntityHelper(*centre).getPosition(), record.range))
    {
        const qsf::Entity* entity = findMainMapEntity(metadata->getPrototype()->getId());
        // Entities linked to a parent are not counted, so only top-level units are.
        if (entity == nullptr || em5::EntityHelper(*entity).getParentEntity() != nullptr)
        {
            continue;
        }
        // An empty asset name matches everything; otherwise the base prefab's local asset name
        // must be equal.
        if (record.assetName.empty() || record.assetName == metadata->getBasePrefab().getLocalAssetName())
        {
            ++count;
            counted.push_back(entity->getId());
        }
    }
    // The list keeps what earlier checks found; one write checks against all of it at once.
    addEntitiesToList(*handler, record.entityListOut.text(), counted);
    // The count is the left operand. For example, 3 units with Number 2 and ">" give true.
    return applyComparison(static_cast<float>(count), static_cast<float>(record.number),
                           record.operatorText.comparison());
}

} // namespace script
