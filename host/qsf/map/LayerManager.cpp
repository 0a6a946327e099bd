/*
 * Layers group a map's entities by id and can hide or show them all at once. Each Layer keeps its
 * ids in the order they were added. The LayerManager owns the layers in a vector whose index is
 * the layer id, and looks them up by name hash. It also keeps a reverse map from entity id to the
 * layers listing it, which Layer keeps current through its friend access whenever an id is added
 * or removed. Activating or deactivating a layer shows a LAYER line, then sets the hidden flag on
 * each listed entity the map still has.
 */
#include "qsf/map/LayerManager.h"

#include "qsf/base/StringHash.h"
#include "qsf/map/Map.h"
#include "shown/ShownEvents.h"

#include <algorithm>

namespace qsf
{

void Layer::activateLayer()
{
    mActive = true;
    host::show("LAYER", mName + ": activated");
    setEntitiesHidden(false);
}

void Layer::deactivateLayer(bool)
{
    mActive = false;
    host::show("LAYER", mName + ": deactivated");
    setEntitiesHidden(true);
}

void Layer::addEntityId(std::uint64_t id)
{
    // insert is true only for an id the layer did not list, so the reverse map gains at most one
    // entry per layer and entity.
    if (mEntityIds.insert(id))
    {
        mMap.getLayerManager().mLayersOfEntity[id].push_back(this);
    }
}

void Layer::removeEntityId(std::uint64_t id)
{
    // An id this layer never listed leaves the reverse map untouched.
    if (!mEntityIds.erase(id))
    {
        return;
    }
    auto& layersOfEntity = mMap.getLayerManager().mLayersOfEntity;
    const auto layers = layersOfEntity.find(id);
    if (layers != layersOfEntity.end())
    {
        std::erase(layers->second, this);
        // An entity in no layer has no entry at all, which findLayerOfEntity relies on, since
        // min_element over an empty list would give its end.
        if (layers->second.empty())
        {
            layersOfEntity.erase(layers);
        }
    }
}

void Layer::setEntitiesHidden(bool hidden)
{
    // A copy: hiding an entity may change the layer.
    for (const std::uint64_t id : getEntityIds())
    {
        // Ids of entities the map no longer has are skipped.
        if (Entity* entity = mMap.getEntityById(id); entity != nullptr)
        {
            entity->setHidden(hidden);
        }
    }
}

LayerManager::LayerManager(Map& map) : mMap(map)
{
    // clear adds the base layer, so getBaseLayer has a layer from construction on.
    clear();
}

Layer* LayerManager::getLayerByName(std::uint32_t nameHash) const
{
    const auto found = mLayersByNameHash.find(nameHash);
    return found != mLayersByNameHash.end() ? found->second : nullptr;
}

Layer* LayerManager::getLayerById(std::uint32_t id) const
{
    // A layer's id is its index, since addLayer gives each one the count of layers before it.
    return id < mLayers.size() ? mLayers[id].get() : nullptr;
}

Layer& LayerManager::getOrCreateLayer(const std::string& name)
{
    if (Layer* existing = getLayerByName(StringHash(name)); existing != nullptr)
    {
        return *existing;
    }
    return addLayer(name);
}

Layer* LayerManager::findLayerOfEntity(std::uint64_t id) const
{
    const auto layers = mLayersOfEntity.find(id);
    if (layers == mLayersOfEntity.end())
    {
        return nullptr;
    }
    // The first in layer order, as a search through the layers would find it.
    return *std::min_element(layers->second.begin(), layers->second.end(),
                             [](const Layer* one, const Layer* other)
                             { return one->getId() < other->getId(); });
}

void LayerManager::clear()
{
    mLayers.clear();
    mLayersByNameHash.clear();
    mLayersOfEntity.clear();
    // The vector was just emptied, so the base layer gets id 0.
    addLayer("BaseLayer");
}

Layer& LayerManager::addLayer(const std::string& name)
{
    // For example, with the base layer and one named layer present, the next layer gets id 2.
    const auto id = static_cast<std::uint32_t>(mLayers.size());
    Layer& layer = *mLayers.emplace_back(std::make_unique<Layer>(mMap, id, name));
    // emplace does not replace, so a name hash keeps its first layer.
    mLayersByNameHash.emplace(StringHash(name), &layer);
    return layer;
}

} // namespace qsf
