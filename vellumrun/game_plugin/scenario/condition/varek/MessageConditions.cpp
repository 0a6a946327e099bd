// Conditions on the host messages the message receiver collected for this script:
// UnitSelectionChanged, UnitSpawned, UseEquipmentActionMessageSend and
// ScenarioActivateTriggerMessageArrived. Without a receiver nothing has arrived.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "em5/game/EntityHelper.h"
#include "em5/game/units/OrderInfo.h"
#include "qsf/component/MetadataComponent.h"
#include "scenario/condition/EntityListFilter.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/EntityListWrites.h"

namespace script
{

namespace
{
// An empty filter passes every unit; else the base prefab's local asset name or the
// order info's name must be the filter.
bool matchesSpawnFilter(const qsf::Entity& entity, const std::string& filter)
{
    // An entity without metadata fails even when the filter is empty, because the empty-filter
    // shortcut is checked only after this test.
    const auto* metadata = entity.getComponent<qsf::MetadataComponent>();
    if (metadata == nullptr)
    {
        return false;
    }
    if (filter.empty() || metadata->getBasePrefab().getLocalAssetName() == filter)
    {
        return true;
    }
    // Reached when the asset name differs; a filter equal to the order info's name still passes
    // here.
    const em5::OrderInfo* orderInfo = em5::EntityHelper(entity).getOrderInfo();
    return orderInfo != nullptr && orderInfo->getName() == filter;
}
} // namespace

bool ScenarioConditions_Varek::UnitSelectionChanged(UnitSelectionChangedCondition&, const ConditionContext&)
{
    // The handler is passed along so the receiver answers for this script; without a receiver the
    // answer is false.
    return gScenarioMessageReciever != nullptr && gScenarioMessageReciever->HasSelectionChanged(handler);
}

bool ScenarioConditions_Varek::UnitSpawned(UnitSpawnedCondition& record, const ConditionContext&)
{
    // The list is emptied before the receiver is checked, so it is left empty even when the answer
    // is false.
    handler->ClearEntityList(record.entityList.text(), false);
    if (gScenarioMessageReciever == nullptr)
    {
        return false;
    }
    std::vector<std::uint64_t> spawned;
    // Ids the receiver reports but that no longer resolve on the main map are skipped.
    for (const std::uint64_t id : gScenarioMessageReciever->GetSpawnedEntities(handler))
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        if (entity != nullptr && matchesSpawnFilter(*entity, record.filterName.text()))
        {
            spawned.push_back(id);
        }
    }
    addEntitiesToList(*handler, record.entityList.text(), spawned);
    // The answer is read back from the list itself: true only if at least one spawned unit passed
    // the filter.
    return entityListHasIds(*handler, record.entityList);
}

bool ScenarioConditions_Varek::UseEquipmentActionMessageSend(UseEquipmentActionMessageSendCondition& record,
                                                             const ConditionContext&)
{
    if (gScenarioMessageReciever == nullptr)
    {
        return false;
    }
    const auto [callers, targets] =
        gScenarioMessageReciever->GetUseEquipmentEvents(record.message.text(), handler);
    // When no callers arrived, both lists keep their earlier contents and the answer is false.
    if (callers.empty())
    {
        return false;
    }
    // Both lists are emptied before either is filled: by default they are one list.
    handler->ClearEntityList(record.callersList.text(), false);
    handler->ClearEntityList(record.targetsList.text(), false);
    addEntitiesToList(*handler, record.callersList.text(), callers);
    addEntitiesToList(*handler, record.targetsList.text(), targets);
    return true;
}

bool ScenarioConditions_Varek::ScenarioActivateTriggerMessageArrived(
    ScenarioActivateTriggerMessageArrivedCondition& record, const ConditionContext&)
{
    // Without a receiver, nothing has arrived, so the unit list is empty.
    const std::vector<std::uint64_t> units = gScenarioMessageReciever != nullptr
                                                 ? gScenarioMessageReciever->GetTriggerActivatorUnits(
                                                       handler, record.myUniqueId.resolvedText(*handler))
                                                 : std::vector<std::uint64_t>();
    // The answer is false only when nothing arrived and the out list is already empty; a list
    // still filled from earlier goes on to replaceEntityList, and its result is returned.
    if (units.empty() && !entityListHasIds(*handler, record.entityListOut))
    {
        return false;
    }
    return replaceEntityList(*handler, record.entityListOut, units);
}

} // namespace script
