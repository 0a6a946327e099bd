#include "multiplayer/DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent.h"

namespace script::multiplayer
{

std::string DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::getChannelName(
    std::uint8_t dataCacheType) const
{
    return dataCacheType == DATA_CACHE_TYPE ? "Scripts_MP_Synchronizer_Single_Channel" : "";
}

bool DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::isResponsibleFor(
    const qsf::Entity&) const
{
    return false; // no entity carries a master component before the components are built
}

void DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent::createDataCacheItems(
    const qsf::Entity&, em5::multiplayer::DataCacheItemFactory::ItemMap&)
{
}

} // namespace script::multiplayer
