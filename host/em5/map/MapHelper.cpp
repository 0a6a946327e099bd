#include "em5/map/MapHelper.h"

#include "qsf/map/EntityHelper.h"
#include "shown/MainCamera.h"
#include "shown/ShownEvents.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace em5
{

void MapHelper::flyCameraToEntity(const qsf::Entity& entity, Player* player, bool)
{
    qsf::TransformComponent* camera = host::mainCameraTransform();
    if (player == nullptr || camera == nullptr)
    {
        return;
    }
    // A camera looks along its negative z axis.
    const glm::vec3 viewDirection = camera->getRotation() * glm::vec3(0.0f, 0.0f, -1.0f);
    camera->setPosition(qsf::EntityHelper(entity).getPosition() - FLY_DISTANCE * viewDirection);
    host::show("CAMERA",
               "flown to entity " + std::to_string(entity.getId()) + ": " + host::cameraPoseText(*camera));
}

} // namespace em5
