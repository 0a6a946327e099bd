// Conditions on the state of single units and scene objects: CanBeTowed, DoorHasState,
// HasEquipment, HasName, HasParent, IsAnimationCurrentlyPlaying, IsAnyEntityInSensorArea,
// IsSirenEnabled, IsUnitInSensorArea and ObjectIsBurning.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "scenario/condition/EntityListFilter.h"
#include "scenario/condition/varek/UnitConditionRecords.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/component/DoorComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/Qsf.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/CollisionHelper.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace script
{

namespace
{
// The door-state texts a DoorHasState record is compared against; the door's state number indexes
// this array, so state 2 is matched by "DOOR_OPEN".
constexpr std::array<std::string_view, 4> DOOR_STATE_NAMES = {"DOOR_CLOSED", "DOOR_CLOSING", "DOOR_OPEN",
                                                              "DOOR_OPENING"};

// Empties the output list and adds every entity that collides with an area entity of the
// list and passes, area by area in the host's order, each once; false, with the output
// left as it was, while the main map has no physics world. The ids are written once at
// the end, so the walk costs what the areas find, not that times the list.
template <typename Passes>
bool writeEntitiesInAreas(ScenarioHandler& handler, const Parameter& areas, const Parameter& output,
                          Passes&& passes)
{
    // With no host, the core entity is taken as null, so a missing host, core entity or physics
    // world all return false before the output list is touched.
    qsf::Qsf* host = qsf::Qsf::instance();
    const qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    if (core == nullptr || core->getComponent<qsf::PhysicsWorldComponent>() == nullptr)
    {
        return false;
    }
    // The areas are read before the output is cleared, so an area list that is also the output
    // list still yields its areas.
    const std::vector<std::uint64_t> areaIds = areas.copyIds(handler);
    handler.ClearEntityList(output.text(), false);
    // One collision helper on the main map serves every area.
    const qsf::CollisionHelper collisions(host->getMainMap());
    std::vector<std::uint64_t> found;
    for (const std::uint64_t areaId : areaIds)
    {
        qsf::Entity* area = findMainMapEntity(areaId);
        auto* collision = area != nullptr ? area->getComponent<qsf::BulletCollisionComponent>() : nullptr;
        // An id with no entity on the main map, or an entity without a Bullet collision component,
        // is skipped and adds nothing.
        if (collision == nullptr)
        {
            continue;
        }
        // A copy of the area's Bullet object is tested against the world with the area's own
        // filter group and mask.
        const btCollisionObject object = *collision->getWrappedBulletCollisionObject();
        std::vector<qsf::Entity*> colliding;
        collisions.getCollisionsAt(object, collision->getCollisionFilterGroup(),
                                   collision->getCollisionMask(), colliding);
        for (qsf::Entity* entity : colliding)
        {
            // The filter sees each colliding entity once for every area that finds it.
            if (passes(*entity))
            {
                found.push_back(entity->getId());
            }
        }
    }
    // All the ids that passed are written in one call after the walk, in the order the areas found
    // them.
    addEntitiesToList(handler, output.text(), found);
    // True only means the areas were tested, even if nothing was found; callers read the output
    // list for the answer.
    return true;
}
} // namespace

bool ScenarioConditions_Varek::CanBeTowed(CanBeTowedCondition& record, const ConditionContext&)
{
    // Entities without a vehicle component never pass; the rest pass when their vehicle component
    // says they can be towed.
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity)
                            {
                                const auto* vehicle = entity.getComponent<em5::VehicleComponent>();
                                return vehicle != nullptr && vehicle->getCanBeTowed();
                            });
}

bool ScenarioConditions_Varek::IsSirenEnabled(IsSirenEnabledCondition& record, const ConditionContext&)
{
    // Only vehicles whose siren is on pass; an entity without a vehicle component fails.
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity)
                            {
                                const auto* vehicle = entity.getComponent<em5::VehicleComponent>();
                                return vehicle != nullptr && vehicle->isSirenEnabled();
                            });
}

bool ScenarioConditions_Varek::ObjectIsBurning(ObjectIsBurningCondition& record, const ConditionContext&)
{
    // Whether an entity burns is decided by EntityHelper, not by a component read here.
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity) { return em5::EntityHelper(entity).isBurning(); });
}

bool ScenarioConditions_Varek::HasParent(HasParentCondition& record, const ConditionContext&)
{
    // An entity passes when EntityHelper finds a parent entity for it.
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity)
                            { return em5::EntityHelper(entity).getParentEntity() != nullptr; });
}

bool ScenarioConditions_Varek::IsAnimationCurrentlyPlaying(IsAnimationCurrentlyPlayingCondition& record,
                                                           const ConditionContext&)
{
    // The proxy is built once from the record's animation name, before the walk, and every
    // entity's mesh animation is checked against it.
    const qsf::AssetProxy animation(record.animationName.text());
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [&animation](qsf::Entity& entity)
                            {
                                const auto* mesh = entity.getComponent<qsf::MeshAnimationComponent>();
                                return mesh != nullptr && mesh->isAnimationPlaying(animation);
                            });
}

bool ScenarioConditions_Varek::HasName(HasNameCondition& record, const ConditionContext&)
{
    return filterEntityList(
        *handler, record.entityList, record.entityListOut,
        [&record](qsf::Entity& entity)
        {
            const auto* metadata = entity.getComponent<qsf::MetadataComponent>();
            // The compared name is the local asset name of the entity's base prefab; an entity
            // with no metadata component or no prefab asset fails.
            const qsf::Asset* prefab = metadata != nullptr ? metadata->getBasePrefab().getAsset() : nullptr;
            return prefab != nullptr && prefab->getLocalAssetName() == record.localAssetName.text();
        });
}

bool ScenarioConditions_Varek::DoorHasState(DoorHasStateCondition& record, const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [this, &record](qsf::Entity& entity)
                            {
                                const auto* door = entity.getComponent<em5::DoorComponent>();
                                // The record's state text is resolved against the handler again
                                // for each door; a door whose state is 0 passes only when that
                                // text is "DOOR_CLOSED".
                                return door != nullptr && record.doorState.resolvedText(*handler) ==
                                                              DOOR_STATE_NAMES[door->getDoorState()];
                            });
}

bool ScenarioConditions_Varek::HasEquipment(HasEquipmentCondition& record, const ConditionContext&)
{
    // The ids are copied before either output is cleared, so an input list that is also an output
    // list still gives every unit.
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    const std::string& with = record.entityListOutWithEquipment.text();
    const std::string& without = record.entityListOutWithoutEquipment.text();
    handler->ClearEntityList(with, false);
    handler->ClearEntityList(without, false);
    std::vector<std::uint64_t> withIds;
    std::vector<std::uint64_t> withoutIds;
    // One name for both keeps the units in input order in that one list.
    std::vector<std::uint64_t>& withoutOrBoth = with == without ? withIds : withoutIds;
    // Set when a unit without the equipment comes before any unit with it, which decides which
    // list is written first.
    bool withoutFirst = false;
    for (const std::uint64_t id : ids)
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        if (entity == nullptr)
        {
            continue;
        }
        // The equipment is the unit's active equipment entity; a unit with none, or whose
        // equipment has no equipment component, counts as without.
        const qsf::Entity* equipment = em5::EntityHelper(*entity).getActiveEquipmentEntity();
        const auto* component =
            equipment != nullptr ? equipment->getComponent<em5::EquipmentComponent>() : nullptr;
        const bool has = component != nullptr && component->getEquipmentName() == record.equipment.text();
        // For ids A (without) then B (with), A arrives while withIds is empty, so this becomes
        // true; for B then A it stays false. When both names are the same, withoutIds stays empty
        // and every unit lands in withIds.
        withoutFirst = withoutFirst || (!has && withIds.empty());
        (has ? withIds : withoutOrBoth).push_back(id);
    }
    // The list that got the first id is written, and so created, first.
    if (withoutFirst)
    {
        addEntitiesToList(*handler, without, withoutIds);
    }
    addEntitiesToList(*handler, with, withIds);
    if (!withoutFirst)
    {
        addEntitiesToList(*handler, without, withoutIds);
    }
    // Only the with-equipment list decides the result; units without the equipment never make it
    // true.
    return entityListHasIds(*handler, record.entityListOutWithEquipment);
}

bool ScenarioConditions_Varek::IsAnyEntityInSensorArea(IsAnyEntityInSensorAreaCondition& record,
                                                       const ConditionContext&)
{
    // The filter text is hashed into a component id, and an entity passes when it has a component
    // with that id.
    const std::uint32_t filterId = qsf::StringHash(record.filterComponent.text());
    const bool asked = writeEntitiesInAreas(*handler, record.areaEntities, record.targetListOut,
                                            [filterId](const qsf::Entity& entity)
                                            { return entity.getComponentById(filterId) != nullptr; });
    // False both when there is no physics world and when no entity in the areas has the component.
    return asked && entityListHasIds(*handler, record.targetListOut);
}

bool ScenarioConditions_Varek::IsUnitInSensorArea(IsUnitInSensorAreaCondition& record,
                                                  const ConditionContext&)
{
    // No list changes during the walk, so the targets, read at the first colliding
    // entity as the list is then, serve for every other.
    std::optional<std::unordered_set<std::uint64_t>> targets;
    const bool asked = writeEntitiesInAreas(*handler, record.areaEntities, record.targetListOut,
                                            [&](const qsf::Entity& entity)
                                            {
                                                // The target list is read only on the first
                                                // colliding entity, so it is never read when no area
                                                // finds anything.
                                                if (!targets)
                                                {
                                                    const auto ids = record.targetList.ids(*handler);
                                                    targets.emplace(ids.begin(), ids.end());
                                                }
                                                // The set turns each test into one lookup, rather
                                                // than a scan of the target list for every
                                                // collision.
                                                return targets->contains(entity.getId());
                                            });
    // False both without a physics world and when no listed target is in any area.
    return asked && entityListHasIds(*handler, record.targetListOut);
}

} // namespace script
