#pragma once

#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Map.h"

#include <string>
#include <vector>

namespace qsf
{

// Finds entities of a map by what their metadata says, in creation order.
class EntityMapQuery
{
public:
    explicit EntityMapQuery(const Map& map) : mMap(map) {}

    std::vector<Entity*> getAllInstancesByName(const std::string& name) const
    {
        std::vector<Entity*> entities;
        for (Entity* entity : mMap.getEntities())
        {
            const MetadataComponent* metadata = entity->getComponent<MetadataComponent>();
            if (metadata != nullptr && metadata->getName() == name)
            {
                entities.push_back(entity);
            }
        }
        return entities;
    }

private:
    const Map& mMap;
};

} // namespace qsf
