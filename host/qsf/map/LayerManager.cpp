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

void Layer::removeEntityId(std::uint64_t id)
{
    std::erase(mEntityIds, id);
}

void Layer::setEntitiesHidden(bool hidden)
{
    for (const std::uint64_t id : mEntityIds)
    {
        if (Entity* entity = mMap.getEntityById(id); entity != nullptr)
        {
            entity->setHidden(hidden);
        }
    }
}

LayerManager::LayerManager(Map& map) : mMap(map)
{
    clear();
}

Layer* LayerManager::getLayerByName(std::uint32_t nameHash) const
{
    const auto found =
        std::find_if(mLayers.begin(), mLayers.end(),
                     [nameHash](const auto& layer) { return StringHash(layer->getName()) == nameHash; });
    return found != mLayers.end() ? found->get() : nullptr;
}

Layer* LayerManager::getLayerById(std::uint32_t id) const
{
    return id < mLayers.size() ? mLayers[id].get() : nullptr;
}

Layer& LayerManager::getOrCreateLayer(const std::string& name)
{
    if (Layer* existing = getLayerByName(StringHash(name)); existing != nullptr)
    {
        return *existing;
    }
    const auto id = static_cast<std::uint32_t>(mLayers.size());
    return *mLayers.emplace_back(std::make_unique<Layer>(mMap, id, name));
}

Layer* LayerManager::findLayerOfEntity(std::uint64_t id) const
{
    const auto found =
        std::find_if(mLayers.begin(), mLayers.end(),
                     [id](const auto& layer)
                     {
                         return std::find(layer->getEntityIds().begin(), layer->getEntityIds().end(), id) !=
                                layer->getEntityIds().end();
                     });
    return found != mLayers.end() ? found->get() : nullptr;
}

void LayerManager::clear()
{
    mLayers.clear();
    mLayers.push_back(std::make_unique<Layer>(mMap, 0, "BaseLayer"));
}

} // namespace qsf
