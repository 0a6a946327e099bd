#pragma once

#include <cstddef>
#include <cstdint>

namespace script::multiplayer
{

// The slave entries of received synchronisation updates that wait for their step, counted over
// every item of this peer. Each item keeps a bounded number of updates, but there are as many
// items as the map has masters, so only a count of them all bounds what the host's updates make
// a client keep.
class WaitingSlaveEntries
{
public:
    // The full updates of 257 masters waiting at once, far more than a host's step changes; about
    // 25 MB with the longest texts.
    static constexpr std::size_t MAX_ENTRIES = 65536;

    // Whether an update of that many entries for that entity may wait; when not, it is dropped,
    // told once until some that wait have gone.
    bool take(std::size_t count, std::uint64_t entityId);
    void release(std::size_t count);

    std::size_t getCount() const { return mCount; }

private:
    std::size_t mCount = 0;
    bool mRefused = false;
};

} // namespace script::multiplayer
