#pragma once

#include "em5/multiplayer/DataCacheItemFactory.h"
#include "qsf/game/BitStream.h"
#include "qsf/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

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
//
// An update is: item count (16 bits), then per item the entity id (64), the data-cache
// type (8), the item's bit count (32) and the item's bits.
//
// The step an update is stamped with is the host's word: a client refuses one stamped
// more than MAX_STEPS_AHEAD after its own clock (the step it last applied), which would
// otherwise wait for good.
class DataCache
{
public:
    // Over four seconds at 30 frames a second: far more than the peers ever drift apart.
    static constexpr std::uint32_t MAX_STEPS_AHEAD = 128;

    // Host side.
    qsf::game::BitStream writeUpdate(qsf::Map& map, const DataCacheItemFactory& factory);
    // Client side: false, with a log line, when the update is malformed or stamped too far
    // ahead; items read before a fault keep what they read.
    bool readUpdate(const qsf::game::BitStream& update, std::uint32_t tick, qsf::Map& map,
                    const DataCacheItemFactory& factory);
    void applyUpdates(qsf::Map& map, const qsf::Clock& clock);

private:
    DataCacheItemFactory::ItemMap& itemsOf(const qsf::Entity& entity, const DataCacheItemFactory& factory);

    std::map<std::uint64_t, DataCacheItemFactory::ItemMap> mItems;
    std::uint32_t mAppliedStep = 0;
};

} // namespace em5::multiplayer
