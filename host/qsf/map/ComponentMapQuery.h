#pragma once

#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"

#include <glm/vec3.hpp>

#include <vector>

namespace qsf
{

// Finds the components of one type on a map, in the order the entities were created.
class ComponentMapQuery
{
public:
    explicit ComponentMapQuery(const Map& map) : mMap(map) {}

    // Every component of that id, whatever its class.
    std::vector<Component*> getAllInstancesById(std::uint32_t componentId) const
    {
        std::vector<Component*> instances;
        for (Entity* entity : mMap.getEntities())
        {
            if (Component* component = entity->getComponentById(componentId); component != nullptr)
            {
                instances.push_back(component);
            }
        }
        return instances;
    }

    template <typename T> std::vector<T*> getAllInstancesById() const
    {
        std::vector<T*> instances;
        for (Entity* entity : mMap.getEntitiesWithComponent<T>())
        {
            if (T* component = entity->getComponent<T>(); component != nullptr)
            {
                instances.push_back(component);
            }
        }
        return instances;
    }

    // The circle lies on the ground: distances are measured in x and z and the height
    // (y) is ignored, so a unit on a bridge or a roof above the centre counts. A unit
    // exactly on the rim counts; an entity without a transform is never inside.
    template <typename T>
    std::vector<T*> getInstancesInCircleById(const glm::vec3& centre, float radius) const
    {
        std::vector<T*> instances;
        for (Entity* entity : mMap.getEntitiesWithComponent<T>())
        {
            T* component = entity->getComponent<T>();
            const TransformComponent* transform = entity->getComponent<TransformComponent>();
            if (component != nullptr && transform != nullptr &&
                isInCircle(transform->getPosition(), centre, radius))
            {
                instances.push_back(component);
            }
        }
        return instances;
    }

private:
    static bool isInCircle(const glm::vec3& position, const glm::vec3& centre, float radius)
    {
        const float dx = position.x - centre.x;
        const float dz = position.z - centre.z;
        return dx * dx + dz * dz <= radius * radius;
    }

    const Map& mMap;
};

} // namespace qsf
