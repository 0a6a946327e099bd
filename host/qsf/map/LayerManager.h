#pragma once

#include "qsf/base/InsertionOrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qsf
{

class Map;

// A layer of a map: a named group of its entities that is shown or hidden as one.
// Switching it is shown as a [LAYER] line; its entities are hidden while it is off.
class Layer
{
public:
    Layer(Map& map, std::uint32_t id, std::string name) : mMap(map), mId(id), mName(std::move(name)) {}

    std::uint32_t getId() const { return mId; }
    const std::string& getName() const { return mName; }
    bool isActive() const { return mActive; }
    void activateLayer();
    // The flag only tells the game whether to wait for the change; here it never waits.
    void deactivateLayer(bool wait);

    // In the order they were added.
    std::vector<std::uint64_t> getEntityIds() const { return mEntityIds.keys(); }
    bool hasEntityId(std::uint64_t id) const { return mEntityIds.contains(id); }
    // An id the layer already lists stays where it is.
    void addEntityId(std::uint64_t id);
    void removeEntityId(std::uint64_t id);

private:
    void setEntitiesHidden(bool hidden);

    Map& mMap;
    std::uint32_t mId;
    std::string mName;
    bool mActive = true;
    InsertionOrderedMap<std::uint64_t> mEntityIds;
};

// The layers of a map: its base layer (id 0, "BaseLayer") and the named layers of its
// map file, with ids counting from 1.
class LayerManager
{
public:
    explicit LayerManager(Map& map);

    Layer& getBaseLayer() { return *mLayers.front(); }
    // Null when no layer's name has this string hash.
    Layer* getLayerByName(std::uint32_t nameHash) const;
    Layer* getLayerById(std::uint32_t id) const;
    // The layer of that name, made when missing.
    Layer& getOrCreateLayer(const std::string& name);
    // The layer that holds the entity; null when none does.
    Layer* findLayerOfEntity(std::uint64_t id) const;
    // Only the base layer stays, empty.
    void clear();

private:
    friend class Layer;

    Layer& addLayer(const std::string& name);

    Map& mMap;
    std::vector<std::unique_ptr<Layer>> mLayers;
    // Looked up for every layer a map names and every entity destroyed: a search through
    // all layers and their entities would grow with the square of the map. The first layer
    // of a name hash, and per entity the layers that hold it (one, unless a test adds more).
    std::unordered_map<std::uint32_t, Layer*> mLayersByNameHash;
    std::unordered_map<std::uint64_t, std::vector<Layer*>> mLayersOfEntity;
};

} // namespace qsf
