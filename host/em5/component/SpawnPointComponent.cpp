/*
 * Spawns a random entity from a game spawn pool. The pool yields a prefab name, and the map helper
 * builds that prefab from the name's hash. The new entity is placed at the given transform, and
 * the message system is told of it through EM5_SPAWN_ENTITY carrying the entity id.
 */
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/Game.h"
#include "em5/map/MapHelper.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "qsf/math/Transform.h"

#include <string>

namespace em5
{

qsf::Entity* SpawnPointComponent::spawnRandomAt(const qsf::Transform& transform, qsf::Map& map,
                                                std::uint32_t spawnPoolId, bool flag)
{
    (void)flag;
    Game* game = Game::getInstance();
    // Without a game there is no spawn pool to draw from.
    if (game == nullptr)
    {
        return nullptr;
    }
    const std::string drawnPrefabName =
        game->getSimulation().getSpawnPoolManager().getRandomNameFromSpawnPool(spawnPoolId);
    // An empty drawn name makes no entity, and a prefab the map helper cannot build gives null as
    // well.
    qsf::Entity* entity =
        drawnPrefabName.empty()
            ? nullptr
            : MapHelper(map).createObjectByLocalPrefabAssetId(qsf::StringHash(drawnPrefabName), true);
    if (entity == nullptr)
    {
        return nullptr;
    }
    // A missing transform component is created so that the placement applies.
    entity->getOrCreateComponent<qsf::TransformComponent>()->setPositionAndRotation(transform.position,
                                                                                    transform.rotation);
    // As in the game, whoever waits for spawned units hears of it.
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        host->getMessageSystem().emitMessage(
            qsf::MessageConfiguration(Messages::EM5_SPAWN_ENTITY, entity->getId()));
    }
    return entity;
}

} // namespace em5
