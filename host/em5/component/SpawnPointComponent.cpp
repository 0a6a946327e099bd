#include "em5/component/UnitSpawnPointComponent.h"

#include "em5/component/PersonComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/health/HealthComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/math/Transform.h"
#include "shown/ShownEvents.h"

#include <sstream>

namespace em5
{

qsf::Entity* SpawnPointComponent::spawnRandomAt(const qsf::Transform& transform, qsf::Map& map,
                                                const std::string& spawnPool, bool flag)
{
    // One pool of civilians serves every pool name.
    (void)spawnPool;
    (void)flag;
    Game* game = Game::getInstance();
    if (game == nullptr || !game->canSpawnPersons())
    {
        return nullptr;
    }
    qsf::Entity& person = map.createEntity();
    auto* placed = person.createComponent<qsf::TransformComponent>();
    placed->setPosition(transform.getPosition());
    placed->setRotation(transform.getRotation());
    person.createComponent<PersonComponent>();
    person.createComponent<HealthComponent>();
    person.startupComponents();
    EntityHelper::setUnitFlag(person, UNIT_CIVIL_PERSON);
    const glm::vec3& position = transform.getPosition();
    std::ostringstream line;
    line << "entity " << person.getId() << ": spawned at " << position.x << " " << position.y << " "
         << position.z;
    host::show("PERSON", line.str());
    return &person;
}

} // namespace em5
