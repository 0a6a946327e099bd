#include "qsf/map/Map.h"

#include "qsf/Qsf.h"
#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

Map::~Map()
{
    // The entities go with the map, their components after them.
    for (auto& [id, entity] : mEntities)
    {
        entity->mMap = nullptr;
    }
}

void Map::forget(Entity& entity)
{
    mComponentIndex.removeEntity(entity);
    entity.mMap = nullptr;
}

Entity& Map::createEntity()
{
    const std::uint64_t id = getNextUnusedId();
    Entity& entity = *createEntityWithId(id);
    mNextId = id + 1;
    return entity;
}

std::uint64_t Map::getNextUnusedId() const
{
    return mFreedInRun.empty() ? mUsedRunEnd : *mFreedInRun.begin();
}

Entity* Map::createEntityWithId(std::uint64_t id)
{
    if (id == Prototype::UNINITIALIZED_ID || mEntities.contains(id))
    {
        return nullptr;
    }
    auto entity = std::make_unique<Entity>(id);
    Entity* created = entity.get();
    created->mMap = this;
    mEntities.insert(id, std::move(entity));
    mFreedInRun.erase(id);
    while (mEntities.contains(mUsedRunEnd))
    {
        ++mUsedRunEnd;
    }
    return created;
}

bool Map::destroyEntityById(std::uint64_t id)
{
    std::unique_ptr<Entity>* found = mEntities.find(id);
    if (found == nullptr)
    {
        return false;
    }
    // Held here until the map no longer lists it: what its components do as they go
    // finds a map without it.
    const std::unique_ptr<Entity> entity = std::move(*found);
    mEntities.erase(id);
    forget(*entity);
    if (id >= mNextId && id < mUsedRunEnd)
    {
        mFreedInRun.insert(id);
    }
    if (Layer* layer = mLayerManager.findLayerOfEntity(id); layer != nullptr)
    {
        layer->removeEntityId(id);
    }
    // Told before the components go, while nothing can have taken the id yet.
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        host->onEntityDestroyed(*this, id);
    }
    return true;
}

void Map::clear()
{
    // Destroyed as this returns: as in destroyEntityById, their components go once neither the
    // map nor a layer lists them and the host has been told.
    auto entities = mEntities.takeAll();
    for (auto& [id, entity] : entities)
    {
        entity->mMap = nullptr;
    }
    mComponentIndex.clear();
    mFreedInRun.clear();
    mUsedRunEnd = mNextId;
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        host->onMapCleared(*this);
    }
    mLayerManager.clear();
}

void Map::reset()
{
    clear();
    mNextId = 1;
    mUsedRunEnd = 1;
    // A new game's build names its map asset right after; until then the map is of none.
    mGlobalAssetId = ~std::uint64_t(0);
    mGeometry = MapGeometry();
    mSimulating = true;
}

void Map::setSimulatingMode(bool simulating)
{
    mSimulating = simulating;
    host::show("MAP", std::string("simulation: ") + (simulating ? "on" : "off"));
}

Entity* Map::getEntityById(std::uint64_t id) const
{
    const std::unique_ptr<Entity>* found = mEntities.find(id);
    return found != nullptr ? found->get() : nullptr;
}

std::uint64_t Map::getCreationNumberById(std::uint64_t id) const
{
    const Entity* entity = getEntityById(id);
    return entity != nullptr ? entity->getCreationNumber() : 0;
}

Entity* Map::getKeptEntity(std::uint64_t id, std::uint64_t creationNumber) const
{
    Entity* entity = getEntityById(id);
    return entity != nullptr && entity->getCreationNumber() == creationNumber ? entity : nullptr;
}

std::vector<Entity*> Map::getEntities() const
{
    std::vector<Entity*> entities;
    entities.reserve(mEntities.size());
    for (const auto& [id, entity] : mEntities)
    {
        entities.push_back(entity.get());
    }
    return entities;
}

} // namespace qsf
