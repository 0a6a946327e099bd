#pragma once

#include "em5/multiplayer/DataCacheBase.h"

#include <boost/container/flat_map.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
}

namespace em5::multiplayer
{

// Makes the multiplayer data-cache items of entities; plug-ins add listeners that
// make items for the entities they are responsible for.
class DataCacheItemFactory
{
public:
    using ItemMap = boost::container::flat_map<std::uint8_t, std::unique_ptr<DataCacheBase>>;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual std::string getChannelName(std::uint8_t dataCacheType) const = 0;
        virtual bool isResponsibleFor(const qsf::Entity& entity) const = 0;
        virtual void createDataCacheItems(const qsf::Entity& entity, ItemMap& items) = 0;
    };

    // Both reach the current host's factory; without a host they do nothing.
    static void addListener(Listener& listener);
    static void removeListener(Listener& listener);

    const std::vector<Listener*>& getListeners() const { return mListeners; }
    // The items every responsible listener makes for the entity.
    ItemMap createItems(const qsf::Entity& entity) const;

private:
    std::vector<Listener*> mListeners;
};

} // namespace em5::multiplayer
