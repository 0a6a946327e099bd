#pragma once

#include "em5/multiplayer/DataCacheItemFactory.h"
#include "qsf/game/BitStream.h"
#include "qsf/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace qsf
{
class Map;
}

namespace em5::multiplayer
{

// The data cache of one peer. On the host it makes the items of the main map's
// entities through the factory's listeners, prepares them and writes those that
// changed into one update; a client reads an update (bytes from the host, untrusted)
// into the items of its own entities and applies it when its clock reaches the step.
// Items live as long as their entity: they go when it leaves the map, and an entity that
// takes the id of one gone (a map loaded over another) gets items of its own. When an
// entity's components change, the factory is asked again and the items it makes for types
// the entity has none of yet join those there are.
//
// An update is: item count (16 bits), then per item the entity id (64), the data-cache
// type (8), the item's bit count (32) and the item's bits. It holds at most
// MAX_UPDATE_BYTES: the items beyond wait for the next update, which goes on where this
// one stopped, so every item has its turn and no change is lost.
//
// The step an update is stamped with is the host's word: a client refuses one stamped
// more than MAX_STEPS_AHEAD after its own clock (the step it last applied), which would
// otherwise wait for good.
class DataCache
{
public:
    // Over four seconds at 30 frames a second: far more than the peers ever drift apart.
    static constexpr std::uint32_t MAX_STEPS_AHEAD = 128;
    // What the peers' link carries in one go, with room to spare; far more than a frame's
    // changes of a map usually are.
    static constexpr std::size_t MAX_UPDATE_BYTES = std::size_t(1) << 20;

    // Host side.
    qsf::game::BitStream writeUpdate(qsf::Map& map, const DataCacheItemFactory& factory);
    // Client side: false, with a log line, when the update is malformed or stamped too far
    // ahead; items read before a fault keep what they read.
    bool readUpdate(const qsf::game::BitStream& update, std::uint32_t tick, qsf::Map& map,
                    const DataCacheItemFactory& factory);
    void applyUpdates(qsf::Map& map, const qsf::Clock& clock);

    // The entities this peer keeps items for.
    std::size_t getEntityCount() const { return mEntities.size(); }

private:
    struct EntityItems
    {
        std::uint64_t creationNumber = 0;
        // The entity's component-change counter when its items were last asked for.
        std::uint64_t componentChanges = 0;
        DataCacheItemFactory::ItemMap items;
    };
    // An item prepared and written that did not fit in its update: it leads the next one.
    struct WaitingItem
    {
        std::uint64_t entityId = 0;
        std::uint64_t creationNumber = 0;
        std::uint8_t type = 0;
        qsf::game::BitStream bits;
    };

    DataCacheItemFactory::ItemMap& itemsOf(const qsf::Entity& entity, const DataCacheItemFactory& factory);
    void forgetGoneEntities(const qsf::Map& map);

    std::map<std::uint64_t, EntityItems> mEntities;
    std::optional<WaitingItem> mWaiting;
    // Where in the map's entities the next update starts.
    std::size_t mResumeAt = 0;
    std::uint32_t mAppliedStep = 0;
};

} // namespace em5::multiplayer
