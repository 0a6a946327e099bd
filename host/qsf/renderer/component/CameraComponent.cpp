/*
 * Finds the first entity of a map, in the map's entity order, that has a camera component.
 */
#include "qsf/renderer/component/CameraComponent.h"

#include "qsf/map/Map.h"

namespace qsf
{

CameraComponent* CameraComponent::findFirst(const Map& map)
{
    for (Entity* entity : map.getEntities())
    {
        if (auto* camera = entity->getComponent<CameraComponent>(); camera != nullptr)
        {
            return camera;
        }
    }
    return nullptr;
}

} // namespace qsf
