/*
 * Supplies the multiplayer data cache with one synchronisation item for each entity that carries a
 * MultiplayerSynchronizationMasterComponent, on a single named channel. Every item shares the same
 * list of waiting entries.
 */
#include "multiplayer/DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent.h"

#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "multiplayer/MultiplayerSynchroniationHelperComponentData.h"

namespace script::multiplayer
{

std::string DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::getChannelName(
    std::uint8_t dataCacheType) const
{
    // Any other cache type gets an empty channel name.
    return dataCacheType == DATA_CACHE_TYPE ? "Scripts_MP_Synchronizer_Single_Channel" : "";
}

bool DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::isResponsibleFor(
    const qsf::Entity& entity) const
{
    return entity.getComponent<MultiplayerSynchronizationMasterComponent>() != nullptr;
}

void DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::createDataCacheItems(
    const qsf::Entity& entity, em5::multiplayer::DataCacheItemFactory::ItemMap& items)
{
    if (isResponsibleFor(entity))
    {
        // Replaces any item already stored under this type in the map.
        items[DATA_CACHE_TYPE] =
            std::make_unique<MultiplayerSynchroniationHelperComponentData>(entity, waitingEntries);
    }
}

} // namespace script::multiplayer
