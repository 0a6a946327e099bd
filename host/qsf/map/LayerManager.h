#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    const std::vector<std::uint64_t>& getEntityIds() const { return mEntityIds; }
    void addEntityId(std::uint64_t id) { mEntityIds.push_back(id); }
    void removeEntityId(std::uint64_t id);

private:
    void setEntitiesHidden(bool hidden);

    Map& mMap;
    std::uint32_t mId;
    std::string mName;
    bool mActive = true;
    std::vector<std::uint64_t> mEntityIds;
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
    Map& mMap;
    std::vector<std::unique_ptr<Layer>> mLayers;
};

} // namespace qsf
