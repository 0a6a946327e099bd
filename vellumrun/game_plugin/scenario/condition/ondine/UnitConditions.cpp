// Conditions on units and their actions: IsEntityExisting, EntityHasComponent,
// IsActionInPlan, IsCurrentAction and IsVehicleMoving.
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"

#include "qsf/base/StringHash.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "scenario/condition/EntityListFilter.h"
#include "scenario/condition/ondine/NotFound.h"

#include <algorithm>

namespace script
{

using namespace ondine;

namespace
{
// How many actions of the entity's plan (or only its current action) are of the type.
std::size_t countActions(const qsf::Entity& entity, std::uint32_t typeId, bool currentOnly)
{
    // A unit without an ActionComponent contributes no matching actions.
    const auto* actions = entity.getComponent<qsf::ActionComponent>();
    if (actions == nullptr)
    {
        return 0;
    }
    if (currentOnly)
    {
        // In current-only mode, each unit adds 0 or 1.
        const qsf::Action* current = actions->getCurrentAction();
        return current != nullptr && current->getTypeId() == typeId ? 1 : 0;
    }
    // The whole plan is counted, so a unit holding the action twice adds 2.
    const std::vector<qsf::Action*> plan = actions->getPlan().getActions();
    return static_cast<std::size_t>(std::count_if(plan.begin(), plan.end(),
                                                  [typeId](const qsf::Action* action)
                                                  { return action->getTypeId() == typeId; }));
}

// True when the matching actions of all listed units add up to the number of units.
bool allUnitsHaveAction(ScenarioHandler& handler, const UnitActionCondition& record, const char* recordName,
                        bool currentOnly)
{
    // A missing list is logged and fails at once, before any ids are read.
    if (record.entityList == "no_list")
    {
        logNotFound(recordName, "EntityList");
        return false;
    }
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(handler);
    const std::string action = record.actionName.resolvedText(handler);
    std::size_t count = 0;
    if (action == "no_action")
    {
        // With no action given, count stays 0, so the result is true only for an empty list.
        logNotFound(recordName, "Action");
    }
    else
    {
        // The action name is hashed and compared with each action's type id.
        const std::uint32_t typeId = qsf::StringHash(action);
        for (const std::uint64_t id : ids)
        {
            // Ids that are not on the main map add nothing, which makes the totals fall short.
            if (const qsf::Entity* entity = findMainMapEntity(id); entity != nullptr)
            {
                count += countActions(*entity, typeId, currentOnly);
            }
        }
    }
    // Totals are compared, not units. For units A and B, where A holds the action twice and B not
    // at all, 2 == 2 gives true.
    return count == ids.size();
}
} // namespace

bool ScenarioConditions_Ondine::IsEntityExisting(IsEntityExistingCondition& record, const ConditionContext&)
{
    const std::span<const std::uint64_t> ids = record.entityList.ids(*handler);
    // An empty list gives true, because all_of holds for no elements.
    return std::all_of(ids.begin(), ids.end(),
                       [](std::uint64_t id) { return findMainMapEntity(id) != nullptr; });
}

bool ScenarioConditions_Ondine::EntityHasComponent(EntityHasComponentCondition& record,
                                                   const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [this, &record](qsf::Entity& entity)
                            {
                                // The component name is resolved inside the filter, once per
                                // entity checked.
                                const std::string name = record.component.resolvedText(*handler);
                                return entity.getComponentById(qsf::StringHash(name)) != nullptr;
                            });
}

bool ScenarioConditions_Ondine::IsActionInPlan(IsActionInPlanCondition& record, const ConditionContext&)
{
    return allUnitsHaveAction(*handler, record, "IsActionInPlanCondition", false);
}

bool ScenarioConditions_Ondine::IsCurrentAction(IsCurrentActionCondition& record, const ConditionContext&)
{
    return allUnitsHaveAction(*handler, record, "IsCurrentActionCondition", true);
}

bool ScenarioConditions_Ondine::IsVehicleMoving(IsVehicleMovingCondition& record, const ConditionContext&)
{
    std::size_t moving = 0;
    // A missing list is only logged; the final comparison still runs on that list.
    if (record.entityList == "no_list")
    {
        logNotFound("IsVehicleMovingCondition", "EntityList");
    }
    else
    {
        for (const std::uint64_t id : record.entityList.ids(*handler))
        {
            const qsf::Entity* entity = findMainMapEntity(id);
            const auto* movable = entity != nullptr ? entity->getComponent<qsf::MovableComponent>() : nullptr;
            // Entities that are missing, or that have no MovableComponent, count as not moving.
            moving += movable != nullptr && movable->isMoving() ? 1 : 0;
        }
    }
    // The ids are fetched a second time for the total. An empty list gives 0 == 0, which is true.
    return moving == record.entityList.ids(*handler).size();
}

} // namespace script
