/*
 * Helpers that act on one map: making an entity from a prefab and reporting it as a spawn when the
 * spawn pools just drew that prefab's name, moving the main camera in front of an entity, and
 * swapping a combined vehicle entity for one made from its base prefab. Each step reports its
 * result through host::show under a tag. The camera method is static and uses the global main
 * camera; the other two work on the map given at construction.
 */
#include "em5/map/MapHelper.h"

#include "em5/component/VehicleComponent.h"
#include "em5/game/Game.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "qsf/map/EntityHelper.h"
#include "shown/MainCamera.h"
#include "shown/ShownEvents.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace em5
{

qsf::Entity* MapHelper::createObjectByLocalPrefabAssetId(const qsf::StringHash& localAssetId, bool)
{
    // Taken before the entity is made, as what its components do as they start may make others.
    Game* game = Game::getInstance();
    // Without a game there is nothing to take, and the empty name turns the spawn report off.
    const std::string drawnName =
        game != nullptr ? game->getSimulation().getSpawnPoolManager().takeLastDrawnName() : std::string();
    qsf::Entity* entity = mMap.createObjectByLocalPrefabAssetId(localAssetId.getHash());
    // Only a matching hash counts: when a pool drew one name but a different prefab is made here,
    // the entity is still made but no spawn is reported.
    if (entity != nullptr && !drawnName.empty() &&
        qsf::StringHash(drawnName).getHash() == localAssetId.getHash())
    {
        host::show("SPAWN", "entity " + std::to_string(entity->getId()) + " from " + drawnName);
    }
    return entity;
}

void MapHelper::flyCameraToEntity(const qsf::Entity& entity, Player* player, bool)
{
    qsf::TransformComponent* camera = host::mainCameraTransform();
    if (player == nullptr || camera == nullptr)
    {
        return;
    }
    // A camera looks along its negative z axis.
    const glm::vec3 viewDirection = camera->getRotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    // Example: with the entity at (100, 0, 50) and an unrotated camera looking along (0, 0, -1),
    // the camera is placed at (100, 0, 70), 20 units back along its view axis.
    camera->setPosition(qsf::EntityHelper(entity).getPosition() - FLY_DISTANCE * viewDirection);
    host::show("CAMERA",
               "flown to entity " + std::to_string(entity.getId()) + ": " + host::cameraPoseText(*camera));
}

qsf::Entity* MapHelper::replaceCombinedEntityWithRealOne(qsf::Entity& combinedEntity)
{
    const std::uint64_t combinedId = combinedEntity.getId();
    const auto* metadata = combinedEntity.getComponent<qsf::MetadataComponent>();
    // The map must hold this very object under that id, not just some entity with that id, so an
    // entity of another map is refused before anything is made.
    if (mMap.getEntityById(combinedId) != &combinedEntity || metadata == nullptr)
    {
        return nullptr;
    }
    // The real entity is a fresh object with a new id, so callers must switch to the returned
    // pointer.
    qsf::Entity* real = mMap.createObjectByLocalPrefabAssetId(metadata->getBasePrefab().getLocalAssetId());
    if (real == nullptr)
    {
        return nullptr;
    }
    if (const auto* transform = combinedEntity.getComponent<qsf::TransformComponent>(); transform != nullptr)
    {
        real->getOrCreateComponent<qsf::TransformComponent>()->setPositionAndRotation(
            transform->getPosition(), transform->getRotation());
    }
    real->getOrCreateComponent<qsf::MetadataComponent>()->setName(metadata->getName());
    // Damage done to the combined entity stays with the vehicle.
    const auto* combinedVehicle = combinedEntity.getComponent<VehicleComponent>();
    if (auto* realVehicle = real->getComponent<VehicleComponent>();
        combinedVehicle != nullptr && realVehicle != nullptr)
    {
        realVehicle->setDamageState(combinedVehicle->getDamageState());
    }
    // Destroyed last, once every value has been read from it; after this, only the id saved at the
    // start is used.
    mMap.destroyEntityById(combinedId);
    host::show("ENTITY", std::to_string(combinedId) + " replaced by " + std::to_string(real->getId()));
    return real;
}

} // namespace em5
