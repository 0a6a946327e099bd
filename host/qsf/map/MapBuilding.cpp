/*
 * Turns a map description that reading already checked into live state. First it adds order infos
 * when a game runs and sets the boundaries. Then it makes each entity in list order with a
 * metadata component, its optional flags and skeleton, and its components with property values set
 * through camp's reflection. After that it fills the layers, starts every entity's components, and
 * finally sets the global asset id. Where building disagrees with reading, refuseBuild throws a
 * std::logic_error naming the map.
 */
#include "qsf/map/MapBuilding.h"

#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/component/Component.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapReading.h"
#include "qsf/renderer/animation/CodeSkeleton.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/property.hpp>
#include <camp/userobject.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qsf::mapfile
{

namespace
{

void buildOrderInfos(const std::vector<OrderInfoDescription>& orderInfos)
{
    // Without a running game the order infos are dropped; the rest of the map still builds.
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
        // The limit applies only when there is a local player; otherwise it is ignored.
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
    // Resized first so that every index set below exists; the list ends up with exactly the
    // described items.
    array.resize(object, setting.items.size());
    for (std::size_t index = 0; index < setting.items.size(); ++index)
    {
        array.set(object, index, setting.items[index]);
    }
}

// The build stops with the map named, as the host program reports it. Reading has refused every map
// that could get here, so the fault is the host's, and the author is asked to report it.
[[noreturn]] void refuseBuild(const std::string& mapName, const std::string& why)
{
    throw std::logic_error("map " + mapName + " cannot be built: " + why +
                           " (a fault of the host, not of the map: please report it)");
}

// Reading decided every entity's id as a fresh map gives them; a map that gives other ids would
// put components and layers on other entities.
Entity& createEntity(const EntityDescription& description, std::size_t position, const std::string& mapName,
                     Map& map)
{
    // On a fresh map, entities without an "Id" get 1, 2, 3 and so on, as reading predicted; if the
    // map already had entity 1, the first would get 2 and the build is refused.
    Entity* entity = description.idGiven ? map.createEntityWithId(description.id) : &map.createEntity();
    if (entity != nullptr && entity->getId() == description.id)
    {
        return *entity;
    }
    const std::string wanted = entityPlace(position) + " was to get the id " + std::to_string(description.id);
    // Tells a taken id (null) apart from a different id given.
    refuseBuild(mapName, entity == nullptr ? wanted + ", which an entity of the map has already"
                                           : wanted + " and got " + std::to_string(entity->getId()));
}

// Reading took only classes that can be made for an entity; one that is not made means the two
// judge a class differently.
Component& createComponent(Entity& entity, std::uint32_t componentId, const std::string& mapName)
{
    Component* component = entity.createComponentById(componentId);
    if (component == nullptr)
    {
        // Names the class when camp knows it, else the number.
        const camp::Class* campClass = findClassByComponentId(componentId);
        refuseBuild(mapName, "entity " + std::to_string(entity.getId()) +
                                 " was to get a component of class " +
                                 (campClass != nullptr ? campClass->name() : std::to_string(componentId)) +
                                 ", which cannot be made for an entity");
    }
    return *component;
}

void buildEntity(const EntityDescription& description, std::size_t position, const std::string& mapName,
                 Map& map)
{
    Entity& entity = createEntity(description, position, mapName, map);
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
        // The component is wrapped so camp can set its properties by reflection, in the
        // description's order.
        const camp::UserObject object(createComponent(entity, component.componentId, mapName));
        for (const PropertySetting& setting : component.properties)
        {
            setProperty(object, setting);
        }
    }
}

} // namespace

void buildMap(const MapDescription& description, std::uint64_t globalAssetId, Map& map)
{
    buildOrderInfos(description.orderInfos);
    if (description.boundaries)
    {
        map.getGeometry().setBoundaries(description.boundaries->first, description.boundaries->second);
    }
    // The position lets a refusal name the entity by its place in the list.
    for (std::size_t position = 0; position < description.entities.size(); ++position)
    {
        buildEntity(description.entities[position], position, description.name, map);
    }
    for (const auto& [name, entityIds] : description.layers)
    {
        // A name given twice, or the base layer's name, gets the existing layer, and addEntityId
        // ignores an id it already lists.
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
    // Set last, so a refused build leaves the id the map had before; load passes
    // Asset::UNINITIALIZED_GLOBAL_ASSET_ID for a file of no asset.
    map.setGlobalAssetId(globalAssetId);
}

} // namespace qsf::mapfile
