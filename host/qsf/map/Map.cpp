#include "qsf/map/Map.h"

#include "shown/ShownEvents.h"

#include <algorithm>
#include <string>

namespace qsf
{

Entity& Map::createEntity()
{
    while (mEntitiesById.count(mNextId) != 0)
    {
        ++mNextId;
    }
    return *createEntityWithId(mNextId++);
}

std::uint64_t Map::getNextUnusedId() const
{
    std::uint64_t id = mNextId;
    while (mEntitiesById.count(id) != 0)
    {
        ++id;
    }
    return id;
}

Entity* Map::createEntityWithId(std::uint64_t id)
{
    if (id == Prototype::UNINITIALIZED_ID || mEntitiesById.count(id) != 0)
    {
        return nullptr;
    }
    mEntities.push_back(std::make_unique<Entity>(id));
    Entity* entity = mEntities.back().get();
    mEntitiesById.emplace(id, entity);
    return entity;
}

bool Map::destroyEntityById(std::uint64_t id)
{
    const auto found = mEntitiesById.find(id);
    if (found == mEntitiesById.end())
    {
        return false;
    }
    const Entity* entity = found->second;
    mEntitiesById.erase(found);
    if (Layer* layer = mLayerManager.findLayerOfEntity(id); layer != nullptr)
    {
        layer->removeEntityId(id);
    }
    mEntities.erase(std::find_if(mEntities.begin(), mEntities.end(),
                                 [entity](const std::unique_ptr<Entity>& held)
                                 { return held.get() == entity; }));
    return true;
}

void Map::clear()
{
    mEntitiesById.clear();
    mEntities.clear();
    mLayerManager.clear();
}

void Map::setSimulatingMode(bool simulating)
{
    mSimulating = simulating;
    host::show("MAP", std::string("simulation: ") + (simulating ? "on" : "off"));
}

Entity* Map::getEntityById(std::uint64_t id) const
{
    const auto found = mEntitiesById.find(id);
    return found != mEntitiesById.end() ? found->second : nullptr;
}

std::vector<Entity*> Map::getEntities() const
{
    std::vector<Entity*> entities;
    entities.reserve(mEntities.size());
    for (const auto& entity : mEntities)
    {
        entities.push_back(entity.get());
    }
    return entities;
}

} // namespace qsf
