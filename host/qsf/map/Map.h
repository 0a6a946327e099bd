#pragma once

#include "qsf/map/Entity.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qsf
{

// The entities of a map by id, kept in creation order (the order map queries answer in).
class Map
{
public:
    Map() = default;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // A new entity with the next unused id (ids count from 1).
    Entity& createEntity();
    // Null when the id is taken or is UNINITIALIZED_ID.
    Entity* createEntityWithId(std::uint64_t id);
    bool destroyEntityById(std::uint64_t id);
    void clear();

    // Null when the map has no entity with this id.
    Entity* getEntityById(std::uint64_t id) const;
    // In creation order.
    std::vector<Entity*> getEntities() const;
    std::size_t getEntityCount() const { return mEntities.size(); }

private:
    std::vector<std::unique_ptr<Entity>> mEntities;
    std::unordered_map<std::uint64_t, Entity*> mEntitiesById;
    std::uint64_t mNextId = 1;
};

} // namespace qsf
