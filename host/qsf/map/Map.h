#pragma once

#include "qsf/base/InsertionOrderedMap.h"
#include "qsf/map/ComponentIndex.h"
#include "qsf/map/Entity.h"
#include "qsf/map/LayerManager.h"
#include "qsf/map/MapGeometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace qsf
{

// The entities of a map by id, kept in creation order (the order map queries answer in).
class Map
{
public:
    Map() = default;
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // A new entity with the next unused id (ids count from 1).
    Entity& createEntity();
    // The id createEntity would give next.
    std::uint64_t getNextUnusedId() const;
    // Null when the id is taken or is UNINITIALIZED_ID.
    Entity* createEntityWithId(std::uint64_t id);
    // The entity is gone from the map before its components are destroyed; the host learns
    // of it in between (Qsf::onEntityDestroyed), as it does of a clear.
    bool destroyEntityById(std::uint64_t id);
    // Every entity goes; the ids given stay given, so an entity made next takes none of theirs.
    void clear();
    // Back to a fresh map, as a new game finds it: no entity, ids from 1 again, no map asset,
    // no geometry, simulating. What kept an entity of before finds none of the new ones by
    // its creation number (getKeptEntity).
    void reset();

    // A new entity with the components of the host's prefab of that local asset id and a
    // metadata component naming the prefab; null when there is no such prefab.
    Entity* createObjectByLocalPrefabAssetId(std::uint32_t localAssetId);

    // Null when the map has no entity with this id.
    Entity* getEntityById(std::uint64_t id) const;
    // What keeps an entity from one frame to the next keeps its id with its creation number
    // (0 when no entity has the id) and finds it again here: null when it is gone, also
    // when another entity has taken its id since.
    std::uint64_t getCreationNumberById(std::uint64_t id) const;
    Entity* getKeptEntity(std::uint64_t id, std::uint64_t creationNumber) const;
    // The entity of id 0 that holds the map's global components; null until the map or a
    // test creates it (createEntityWithId(CORE_ENTITY_ID)).
    static constexpr std::uint64_t CORE_ENTITY_ID = 0;
    Entity* getCoreEntity() const { return getEntityById(CORE_ENTITY_ID); }
    // In creation order.
    std::vector<Entity*> getEntities() const;
    std::size_t getEntityCount() const { return mEntities.size(); }
    // In creation order, as getEntities: the entities that have a component of class T or of a
    // class derived from it, found without a look at the others.
    template <typename T> std::vector<Entity*> getEntitiesWithComponent() const
    {
        return mComponentIndex.entitiesWith([](const Component& component)
                                            { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    // The global asset id of the map asset loaded into this map; all bits set while none is.
    std::uint64_t getGlobalAssetId() const { return mGlobalAssetId; }
    void setGlobalAssetId(std::uint64_t globalAssetId) { mGlobalAssetId = globalAssetId; }

    LayerManager& getLayerManager() { return mLayerManager; }

    // Whether the map's simulation runs; a change is shown as a [MAP] line.
    bool isSimulating() const { return mSimulating; }
    void setSimulatingMode(bool simulating);

    MapGeometry& getGeometry() { return mGeometry; }
    const MapGeometry& getGeometry() const { return mGeometry; }

private:
    friend class Entity;

    // What the map no longer lists neither is in the index nor tells it of its components.
    void forget(Entity& entity);

    InsertionOrderedMap<std::uint64_t, std::unique_ptr<Entity>> mEntities;
    ComponentIndex mComponentIndex;
    // A new id is the lowest unused id from mNextId on; only createEntity moves mNextId.
    // Every id from mNextId up to mUsedRunEnd (unused) is in use or in mFreedInRun, so the
    // next id costs no walk past the ids in use (the editor makes thousands at a time).
    std::uint64_t mNextId = 1;
    std::uint64_t mUsedRunEnd = 1;
    std::set<std::uint64_t> mFreedInRun;
    std::uint64_t mGlobalAssetId = ~std::uint64_t(0);
    MapGeometry mGeometry;
    LayerManager mLayerManager{*this};
    bool mSimulating = true;
};

} // namespace qsf
