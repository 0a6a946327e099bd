/*
 * Builds and runs the scenario effects that add or remove components on entities and prepare open
 * houses. Each create function reads its parameters from tokens into a record. The matching
 * ScenarioEffects_Varek method later resolves them through the handler and visits each entity of
 * the given list with forEachEntity. A component is addressed by the StringHash of its class name,
 * so the name is hashed once and the id is used for every entity. The open-house effects act on
 * entities carrying an OpenHouseComponent, and they find the house of any other entity through
 * OpenHouseMembers.
 */
#include "scenario/effect/varek/ComponentEffects.h"

#include "component/OpenHouseComponent.h"
#include "component/OpenHouseMembers.h"
#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/physics/BulletCollisionComponent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace script::varek
{

Effect* createDestroyComponent(const Tokens& tokens)
{
    // With no ComponentName token, the record names em5::MoveToDespawnComponent as the component
    // to destroy.
    auto* record =
        newRecord<DestroyComponentEffect>("Components", "Destroys the component from the given Unit");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->componentName = readText(tokens, 2, "em5::MoveToDespawnComponent", "ComponentName",
                                     "class name of the component to destroy (string variables replaced)");
    return record;
}

Effect* createCreateComponent(const Tokens& tokens)
{
    auto* record = newRecord<CreateComponentEffect>(
        "Components",
        "Creates a component if possible. Will produce a log entry in case the component does not "
        "exist after trying to create it.");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the units");
    record->component = readText(tokens, 2, "no_Component", "Component",
                                 "class name of the component to create, like em5::RoadVehicleComponent");
    return record;
}

Effect* createAddEntityToComponentArray(const Tokens& tokens)
{
    auto* record = newRecord<AddEntityToComponentArrayEffect>(
        "Units",
        "Adds Entities to the LightArray of the RoadVehicle Component - shall do more in the future");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that carry the component");
    record->componentName = readText(tokens, 2, "no_Component", "ComponentName", "the component class name");
    record->arrayName = readText(tokens, 3, "no_Array", "ArrayName", "the name of the array property");
    record->childList = readText(tokens, 4, "no_list", "EntityListChilds", "the entities to add");
    return record;
}

Effect* createSetupOpenHouseForBurning(const Tokens& tokens)
{
    auto* record = newRecord<SetupOpenHouseForBurningEffect>(
        "OpenHouse",
        "\tComfort function which lets you prepare a OpenHouse for a Burning situation. The "
        "openhouse mainunit gets it's selectable component destroyed and the maindoor's bulletbox "
        "is set to active (so units cant enter)");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller",
                 "any entity of a house: the house itself, its door, or an entity of one of its layers");
    return record;
}

Effect* createShowOpenHouseLayer(const Tokens& tokens)
{
    auto* record = newRecord<ShowOpenHouseLayerEffect>(
        "OpenHouse",
        "The OpenHouseEntity. We might add support for more possibilities (like using the door of a "
        "openhouse)");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller",
                                  "Sets the inserted layer as current layer (if possible)");
    record->layer =
        readText(tokens, 2, "0", "Layer", "the first layer is 0, the second layer is 1 and so on.");
    return record;
}

} // namespace script::varek

namespace script
{

void ScenarioEffects_Varek::DestroyComponent(varek::DestroyComponentEffect& record, const EffectContext&)
{
    // The name is resolved before the protected-name check, so a variable that names one of those
    // two components is refused as well.
    const std::string name = record.componentName.resolvedText(*handler);
    VELLUMRUN_LOG(qsf::LOG_INFO, name);
    // Every entity needs these two; the host cannot do without them.
    for (const char* protectedName : {"qsf::TransformComponent", "qsf::MetadataComponent"})
    {
        if (name == protectedName)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "It is not possible to destroy the \"" << protectedName << "\"");
            return;
        }
    }
    const std::uint32_t componentId = qsf::StringHash(name);
    forEachEntity(*handler, record.entityList,
                  [componentId](qsf::Entity& unit)
                  {
                      // Entities that lack the component are skipped, so a list that mixes units
                      // with and without it is handled entity by entity.
                      if (unit.getComponentById(componentId) != nullptr)
                      {
                          unit.destroyComponentById(componentId);
                      }
                  });
}

void ScenarioEffects_Varek::CreateComponent(varek::CreateComponentEffect& record, const EffectContext&)
{
    // The class name is hashed as written, without the variable replacement DestroyComponent
    // applies, and no name is refused here.
    const std::uint32_t componentId = qsf::StringHash(record.component.text());
    forEachEntity(*handler, record.callerList,
                  [componentId](qsf::Entity& unit) { unit.getOrCreateComponentById(componentId, true); });
}

void ScenarioEffects_Varek::AddEntityToComponentArray(varek::AddEntityToComponentArrayEffect& record,
                                                      const EffectContext&)
{
    // Nothing is added yet; like every list look-up, naming the callers makes their list.
    (void)record.callerList.ids(*handler);
}

void ScenarioEffects_Varek::SetupOpenHouseForBurning(varek::SetupOpenHouseForBurningEffect& record,
                                                     const EffectContext&)
{
    // Gathered once the first entity that is no house needs it, for all that follow.
    std::optional<OpenHouseMembers> members;
    forEachEntity(*handler, record.callerList,
                  [&members](qsf::Entity& unit)
                  {
                      qsf::Entity* house = &unit;
                      // An entity carrying OpenHouseComponent is its own house. For any other
                      // entity, firstHouse looks up its id among the main map's open house
                      // members.
                      if (unit.getComponent<OpenHouseComponent>() == nullptr)
                      {
                          if (!members.has_value())
                          {
                              members.emplace(qsf::Qsf::instance()->getMainMap());
                          }
                          house = members->firstHouse(unit.getId());
                      }
                      const auto* openHouse =
                          house != nullptr ? house->getComponent<OpenHouseComponent>() : nullptr;
                      // If no house was found, or the house entity lacks the component, this
                      // entity is left alone and the next one is visited.
                      if (openHouse == nullptr)
                      {
                          return;
                      }
                      // The door's collision keeps units out of the burning house.
                      if (qsf::Entity* door = findMainMapEntity(openHouse->doorEntityId); door != nullptr)
                      {
                          // A door without a collision component is left as it is. A missing door
                          // skips only this step, and the selectable component below is still
                          // removed.
                          if (auto* collision = door->getComponent<qsf::BulletCollisionComponent>();
                              collision != nullptr)
                          {
                              collision->setActive(true);
                          }
                      }
                      // Checking first keeps a house that was already stripped, or listed twice,
                      // from a second destroy.
                      if (house->getComponent<qsf::game::SelectableComponent>() != nullptr)
                      {
                          house->destroyComponentById(qsf::game::SelectableComponent::COMPONENT_ID);
                      }
                  });
}

void ScenarioEffects_Varek::ShowOpenHouseLayer(varek::ShowOpenHouseLayerEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.callerList,
                  [this, &record](qsf::Entity& unit)
                  {
                      if (auto* house = unit.getComponent<OpenHouseComponent>(); house != nullptr)
                      {
                          // The number is truncated toward zero before the unsigned cast, so a
                          // Layer of 1.9 selects layer 1.
                          house->SwitchToLayer(
                              static_cast<std::uint32_t>(truncateToInt32(record.layer.number(*handler))));
                      }
                  });
}

} // namespace script
