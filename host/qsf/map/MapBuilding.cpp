#include "qsf/map/MapBuilding.h"

#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/component/Component.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Map.h"
#include "qsf/renderer/animation/CodeSkeleton.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <camp/arrayproperty.hpp>
#include <camp/property.hpp>
#include <camp/userobject.hpp>

namespace qsf::mapfile
{

namespace
{

void buildOrderInfos(const std::vector<OrderInfoDescription>& orderInfos)
{
    em5::Game* game = em5::Game::getInstance();
    if (game == nullptr)
    {
        return;
    }
    for (const OrderInfoDescription& description : orderInfos)
    {
        em5::OrderInfo& orderInfo = game->getOrderInfoManager().addOrderInfo(description.name);
        if (description.prefab)
        {
            orderInfo.setPrefabAsset(AssetProxy(*description.prefab));
        }
        if (description.miniMapIconType)
        {
            orderInfo.setMiniMapIconType(*description.miniMapIconType);
        }
        for (const auto& [person, count] : description.startPersonnel)
        {
            orderInfo.setStartPersonnel(person, count);
        }
        em5::PlayerManager* players = game->getPlayerManager();
        if (description.maxAvailable && players != nullptr && players->getLocalPlayer() != nullptr)
        {
            players->getLocalPlayer()->getUnitPool().setNumberMaxAvailable(description.name,
                                                                           *description.maxAvailable);
        }
    }
}

void setProperty(const camp::UserObject& object, const PropertySetting& setting)
{
    if (!setting.isList)
    {
        setting.property->set(object, setting.value);
        return;
    }
    const auto& array = static_cast<const camp::ArrayProperty&>(*setting.property);
    array.resize(object, setting.items.size());
    for (std::size_t index = 0; index < setting.items.size(); ++index)
    {
        array.set(object, index, setting.items[index]);
    }
}

void buildEntity(const EntityDescription& description, Map& map)
{
    // The map is fresh and the description's ids are its own: neither can be refused.
    Entity& entity = description.idGiven ? *map.createEntityWithId(description.id) : map.createEntity();
    entity.createComponent<MetadataComponent>();
    if (description.hidden)
    {
        entity.setHidden(*description.hidden);
    }
    if (description.burning)
    {
        em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING, *description.burning);
    }
    if (description.civilPerson)
    {
        em5::EntityHelper::setUnitFlag(entity, em5::UNIT_CIVIL_PERSON, *description.civilPerson);
    }
    if (description.skeleton != nullptr)
    {
        entity.getOrCreateComponent<MeshAnimationComponent>()->setSkeleton(description.skeleton);
    }
    for (const ComponentDescription& component : description.components)
    {
        const camp::UserObject object(*entity.createComponentById(component.componentId));
        for (const PropertySetting& setting : component.properties)
        {
            setProperty(object, setting);
        }
    }
}

} // namespace

void buildMap(const MapDescription& description, std::uint64_t globalAssetId, Map& map)
{
    // Fresh, with ids from 1 again: the ids the description gives are a fresh map's.
    map.reset();
    buildOrderInfos(description.orderInfos);
    if (description.boundaries)
    {
        map.getGeometry().setBoundaries(description.boundaries->first, description.boundaries->second);
    }
    else
    {
        map.getGeometry().clearBoundaries();
    }
    for (const EntityDescription& entity : description.entities)
    {
        buildEntity(entity, map);
    }
    for (const auto& [name, entityIds] : description.layers)
    {
        Layer& layer = map.getLayerManager().getOrCreateLayer(name);
        for (const std::uint64_t entityId : entityIds)
        {
            layer.addEntityId(entityId);
        }
    }
    // Once every entity exists, as a component's start-up may look at others.
    for (Entity* entity : map.getEntities())
    {
        entity->startupComponents();
    }
    map.setGlobalAssetId(globalAssetId);
}

} // namespace qsf::mapfile
