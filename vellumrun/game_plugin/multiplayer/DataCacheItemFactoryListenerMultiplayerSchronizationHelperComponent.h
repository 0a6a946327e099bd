#pragma once

#include "multiplayer/WaitingSlaveEntries.h"

#include "em5/multiplayer/DataCacheItemFactory.h"

#include <memory>

namespace script::multiplayer
{

// Makes the data-cache items of entities with a synchronisation master component.
class DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent
    : public em5::multiplayer::DataCacheItemFactory::Listener
{
public:
    static constexpr std::uint8_t DATA_CACHE_TYPE = 0x2F;

    std::string getChannelName(std::uint8_t dataCacheType) const override;
    bool isResponsibleFor(const qsf::Entity& entity) const override;
    void createDataCacheItems(const qsf::Entity& entity,
                              em5::multiplayer::DataCacheItemFactory::ItemMap& items) override;

private:
    // Shared by every item made, which may outlive the listener.
    std::shared_ptr<WaitingSlaveEntries> waitingEntries = std::make_shared<WaitingSlaveEntries>();
};

} // namespace script::multiplayer
