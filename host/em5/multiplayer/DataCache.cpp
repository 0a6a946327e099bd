/*
 * Writes and reads the data cache's updates. On the host, writeUpdate walks the map's entities
 * from where the last update stopped, prepares each entity's items and packs the changed ones
 * through UpdateWriter until the update is full. On a client, readUpdate checks the update's
 * framing and hands each item's bits to the matching item, and applyUpdates lets every item act on
 * its entity. itemsOf builds and keeps each entity's items in mEntities, and forgetGoneEntities
 * drops those whose entity has left, before each write and apply. mWaiting and mResumeAt carry
 * state from one update to the next.
 */
#include "em5/multiplayer/DataCache.h"

#include "em5/multiplayer/PeerFaultLog.h"
#include "qsf/log/HostWarning.h"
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
// The largest count that the 16 count bits hold.
constexpr std::size_t MAX_ITEMS = 0xFFFF;
constexpr unsigned ITEM_LENGTH_BITS = 32;
// Each item header is 64 + 8 + 32 = 104 bits: the entity id, the type and the length.
constexpr std::size_t ITEM_HEADER_BITS = 64 + 8 + ITEM_LENGTH_BITS;
// What the items of one update may take, headers included, and what one item's bits may.
constexpr std::size_t MAX_ITEMS_BITS = DataCache::MAX_UPDATE_BYTES * 8 - COUNT_BITS;
// With MAX_UPDATE_BYTES at 2^20, MAX_ITEMS_BITS is 8388608 - 16 = 8388592 and MAX_ITEM_BITS is
// 8388592 - 104 = 8388488, so an item that long just fits an update that holds nothing else.
constexpr std::size_t MAX_ITEM_BITS = MAX_ITEMS_BITS - ITEM_HEADER_BITS;

// The items of one update, as many as it holds.
class UpdateWriter
{
public:
    bool full() const { return mCount == MAX_ITEMS; }
    // False, adding nothing, when the item does not fit in what is left.
    bool add(std::uint64_t entityId, std::uint8_t type, const qsf::game::BitStream& item)
    {
        // The test adds the bits written so far, this header and this item. For example, with
        // 8388000 bits written, an item of 500 bits needs 8388604 > 8388592 and is refused.
        if (full() || mItems.getBitLength() + ITEM_HEADER_BITS + item.getBitLength() > MAX_ITEMS_BITS)
        {
            return false;
        }
        mItems.write(entityId, 64);
        mItems.write(type, 8);
        mItems.write(item.getBitLength(), ITEM_LENGTH_BITS);
        mItems.write(item);
        ++mCount;
        return true;
    }
    qsf::game::BitStream finish() const
    {
        qsf::game::BitStream update;
        // The count comes first but is known only at the end, so the items are gathered apart and
        // copied in after it.
        update.write(mCount, COUNT_BITS);
        update.write(mItems);
        return update;
    }

private:
    qsf::game::BitStream mItems;
    std::size_t mCount = 0;
};

} // namespace

DataCacheItemFactory::ItemMap& DataCache::itemsOf(const qsf::Entity& entity,
                                                  const DataCacheItemFactory& factory)
{
    auto found = mEntities.find(entity.getId());
    if (found == mEntities.end())
    {
        // A new id falls through to the reset below, which makes its items.
        found = mEntities.emplace(entity.getId(), EntityItems()).first;
    }
    else if (found->second.creationNumber == entity.getCreationNumber())
    {
        EntityItems& known = found->second;
        // Comparing the counter spares a factory call on each update for entities whose components
        // are unchanged.
        if (known.componentChanges != entity.getComponentChangeCounter())
        {
            // A component made during play may call for an item; the items there are keep
            // what they sent and received.
            known.componentChanges = entity.getComponentChangeCounter();
            for (auto& made : factory.createItems(entity))
            {
                known.items.insert(std::move(made));
            }
        }
        return known.items;
    }
    // The items of an entity that had this id before know nothing of this one.
    found->second.creationNumber = entity.getCreationNumber();
    found->second.componentChanges = entity.getComponentChangeCounter();
    found->second.items = factory.createItems(entity);
    return found->second.items;
}

void DataCache::forgetGoneEntities(const qsf::Map& map)
{
    for (auto entry = mEntities.begin(); entry != mEntities.end();)
    {
        // erase returns the next entry, which keeps the loop valid while it removes entries.
        if (map.getKeptEntity(entry->first, entry->second.creationNumber) != nullptr)
        {
            ++entry;
        }
        else
        {
            entry = mEntities.erase(entry);
        }
    }
}

qsf::game::BitStream DataCache::writeUpdate(qsf::Map& map, const DataCacheItemFactory& factory)
{
    // Dropping gone entities first keeps their items out of the walk below.
    forgetGoneEntities(map);
    UpdateWriter update;
    if (mWaiting.has_value())
    {
        // The waiting item leads, so it goes before anything newer. It always fits an empty
        // update, since it passed the MAX_ITEM_BITS check. If its entity with that creation number
        // is no longer kept, the item is dropped.
        if (map.getKeptEntity(mWaiting->entityId, mWaiting->creationNumber) != nullptr)
        {
            update.add(mWaiting->entityId, mWaiting->type, mWaiting->bits);
        }
        mWaiting.reset();
    }
    // A position, not an entity: entities made or gone meanwhile only shift whose turn is first.
    const std::vector<qsf::Entity*> entities = map.getEntities();
    // A stored position past the end, after entities have left, restarts at 0. For example, 10
    // entities with mResumeAt 7 visit 7, 8, 9 and then 0 to 6.
    const std::size_t start = mResumeAt < entities.size() ? mResumeAt : 0;
    mResumeAt = 0;
    for (std::size_t offset = 0; offset < entities.size(); ++offset)
    {
        const std::size_t index = (start + offset) % entities.size();
        qsf::Entity& entity = *entities[index];
        for (auto& [type, item] : itemsOf(entity, factory))
        {
            // An item prepared records its values as sent, so one is prepared only when
            // it can go, now or first thing in the next update.
            if (update.full())
            {
                // Resuming at this same entity gives its unreached items the first turn in the
                // next update.
                mResumeAt = index;
                return update.finish();
            }
            if (!item->includeForPrepare(0, false) || !item->prepare(entity, false))
            {
                continue;
            }
            qsf::game::BitStream written;
            item->write(written, false);
            // An item larger than MAX_ITEM_BITS could not fit even an empty update, so it is
            // dropped instead of waiting for ever.
            if (written.getBitLength() > MAX_ITEM_BITS)
            {
                qsf::logHostWarning("Data cache: dropped the item of type " + std::to_string(type) +
                                    " of entity " + std::to_string(entity.getId()) + ": " +
                                    std::to_string(written.getBitLength()) +
                                    " bits, more than an update holds");
                continue;
            }
            if (!update.add(entity.getId(), type, written))
            {
                // The item is already prepared, so it counts as sent; keeping its bits keeps that
                // change from being lost.
                mWaiting = WaitingItem{entity.getId(), entity.getCreationNumber(), type, std::move(written)};
                mResumeAt = index;
                return update.finish();
            }
        }
    }
    return update.finish();
}

bool DataCache::readUpdate(const qsf::game::BitStream& update, std::uint32_t tick, qsf::Map& map,
                           const DataCacheItemFactory& factory)
{
    // The first test keeps the unsigned subtraction from wrapping, and a tick at or before
    // mAppliedStep always passes. For example, with mAppliedStep 100, tick 228 passes and tick
    // 229, 129 ahead, is refused.
    if (tick > mAppliedStep && tick - mAppliedStep > MAX_STEPS_AHEAD)
    {
        logDropped("an update is stamped for step " + std::to_string(tick) + ", more than " +
                   std::to_string(MAX_STEPS_AHEAD) + " steps after step " + std::to_string(mAppliedStep));
        return false;
    }
    std::uint32_t count = 0;
    // Each item takes at least its 104 header bits, so a count the remaining bits cannot cover is
    // refused before any item is read. For example, 1000 bits hold at most 9 headers, so a count
    // of 10 is refused.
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
        // An unknown entity or type skips only this item; its bits are already consumed, so the
        // items after it still line up.
        if (entity == nullptr)
        {
            logDropped("an item names entity " + std::to_string(entityId) + ", which this map does not have");
            continue;
        }
        // On a client, the first item naming an entity makes that entity's items through the
        // factory.
        DataCacheItemFactory::ItemMap& items = itemsOf(*entity, factory);
        const auto item = items.find(type);
        if (item == items.end())
        {
            logDropped("entity " + std::to_string(entityId) + " has no item of type " + std::to_string(type));
            continue;
        }
        item->second->read(part, tick);
        // Leftover bits are only logged; the item keeps what it read.
        if (part.getRemainingBits() != 0)
        {
            logDropped("the item of entity " + std::to_string(entityId) + " left " +
                       std::to_string(part.getRemainingBits()) + " bits unread");
        }
    }
    // Bits after the last item make the whole update refused, yet the items already read keep
    // their data.
    if (update.getRemainingBits() != 0)
    {
        logDropped(std::to_string(update.getRemainingBits()) + " bits follow an update");
        return false;
    }
    return true;
}

void DataCache::applyUpdates(qsf::Map& map, const qsf::Clock& clock)
{
    // The step is stored first, and readUpdate measures how far ahead a stamp is against it.
    mAppliedStep = clock.getSignalCounter();
    forgetGoneEntities(map);
    for (auto& [entityId, entityItems] : mEntities)
    {
        qsf::Entity* entity = map.getEntityById(entityId);
        if (entity == nullptr)
        {
            continue;
        }
        for (auto& [type, item] : entityItems.items)
        {
            // Each item gets the clock and decides what is due;
            // DataCacheComponentExistenceTrackingBase, for one, applies only reports stamped up to
            // the clock's step and keeps later ones waiting.
            item->apply(*entity, clock, 0);
        }
    }
}

} // namespace em5::multiplayer
