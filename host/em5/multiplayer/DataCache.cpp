#include "em5/multiplayer/DataCache.h"

#include "em5/multiplayer/PeerFaultLog.h"
#include "qsf/map/Map.h"

#include <string>

namespace em5::multiplayer
{

namespace
{

void logDropped(const std::string& text)
{
    logDroppedPeerData("Data cache: " + text);
}

constexpr unsigned COUNT_BITS = 16;
constexpr unsigned ITEM_LENGTH_BITS = 32;
constexpr std::size_t ITEM_HEADER_BITS = 64 + 8 + ITEM_LENGTH_BITS;

} // namespace

DataCacheItemFactory::ItemMap& DataCache::itemsOf(const qsf::Entity& entity,
                                                  const DataCacheItemFactory& factory)
{
    auto found = mItems.find(entity.getId());
    if (found == mItems.end())
    {
        found = mItems.emplace(entity.getId(), factory.createItems(entity)).first;
    }
    return found->second;
}

qsf::game::BitStream DataCache::writeUpdate(qsf::Map& map, const DataCacheItemFactory& factory)
{
    qsf::game::BitStream items;
    std::size_t count = 0;
    for (qsf::Entity* entity : map.getEntities())
    {
        for (auto& [type, item] : itemsOf(*entity, factory))
        {
            if (count == 0xFFFF || !item->includeForPrepare(0, false) || !item->prepare(*entity, false))
            {
                continue;
            }
            qsf::game::BitStream written;
            item->write(written, false);
            items.write(entity->getId(), 64);
            items.write(type, 8);
            items.write(written.getBitLength(), ITEM_LENGTH_BITS);
            items.write(written);
            ++count;
        }
    }
    qsf::game::BitStream update;
    update.write(count, COUNT_BITS);
    update.write(items);
    return update;
}

bool DataCache::readUpdate(const qsf::game::BitStream& update, std::uint32_t tick, qsf::Map& map,
                           const DataCacheItemFactory& factory)
{
    if (tick > mAppliedStep && tick - mAppliedStep > MAX_STEPS_AHEAD)
    {
        logDropped("an update is stamped for step " + std::to_string(tick) + ", more than " +
                   std::to_string(MAX_STEPS_AHEAD) + " steps after step " + std::to_string(mAppliedStep));
        return false;
    }
    std::uint32_t count = 0;
    if (!update.read(count, COUNT_BITS) || update.getRemainingBits() / ITEM_HEADER_BITS < count)
    {
        logDropped("an update announces more items than it holds");
        return false;
    }
    for (std::uint32_t index = 0; index < count; ++index)
    {
        std::uint64_t entityId = 0;
        std::uint8_t type = 0;
        std::size_t length = 0;
        qsf::game::BitStream part;
        if (!update.read(entityId, 64) || !update.read(type, 8) || !update.read(length, ITEM_LENGTH_BITS) ||
            !update.read(part, length))
        {
            logDropped("item " + std::to_string(index) + " of an update is cut off");
            return false;
        }
        qsf::Entity* entity = map.getEntityById(entityId);
        if (entity == nullptr)
        {
            logDropped("an item names entity " + std::to_string(entityId) + ", which this map does not have");
            continue;
        }
        DataCacheItemFactory::ItemMap& items = itemsOf(*entity, factory);
        const auto item = items.find(type);
        if (item == items.end())
        {
            logDropped("entity " + std::to_string(entityId) + " has no item of type " + std::to_string(type));
            continue;
        }
        item->second->read(part, tick);
        if (part.getRemainingBits() != 0)
        {
            logDropped("the item of entity " + std::to_string(entityId) + " left " +
                       std::to_string(part.getRemainingBits()) + " bits unread");
        }
    }
    if (update.getRemainingBits() != 0)
    {
        logDropped(std::to_string(update.getRemainingBits()) + " bits follow an update");
        return false;
    }
    return true;
}

void DataCache::applyUpdates(qsf::Map& map, const qsf::Clock& clock)
{
    mAppliedStep = clock.getSignalCounter();
    for (auto& [entityId, items] : mItems)
    {
        qsf::Entity* entity = map.getEntityById(entityId);
        if (entity == nullptr)
        {
            continue;
        }
        for (auto& [type, item] : items)
        {
            item->apply(*entity, clock, 0);
        }
    }
}

} // namespace em5::multiplayer
