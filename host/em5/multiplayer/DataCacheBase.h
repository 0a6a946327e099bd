#pragma once

#include "em5/multiplayer/PeerFaultLog.h"
#include "qsf/game/BitStream.h"
#include "qsf/map/Entity.h"
#include "qsf/time/Clock.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace em5::multiplayer
{

// One entity's share of the data the host keeps in step on the clients. The host
// prepares and writes it; a client reads it for a step and applies it when its clock
// reaches that step.
class DataCacheBase
{
public:
    virtual ~DataCacheBase() = default;
    virtual bool includeForPrepare(int, bool) { return true; }
    // True when something changed that write sends.
    virtual bool prepare(const qsf::Entity& entity, bool) = 0;
    virtual void write(qsf::game::BitStream& stream, bool) = 0;
    virtual void read(const qsf::game::BitStream& stream, std::uint32_t tick) = 0;
    virtual void apply(qsf::Entity& entity, const qsf::Clock& clock, std::uint32_t) = 0;
};

// Tracks whether the entity carries a component of type T: two bits in every item
// (existence changed since the previous prepare, exists), and on a client the
// component made or destroyed as the host reported.
template <typename T> class DataCacheComponentExistenceTrackingBase : public DataCacheBase
{
public:
    // Reports waiting for their step; more from the host are dropped. Twice the steps the
    // data cache lets an update be ahead, so one update a step never meets it.
    static constexpr std::size_t MAX_WAITING_REPORTS = 256;

    DataCacheComponentExistenceTrackingBase(const qsf::Entity& entity, bool)
        : mEntityId(entity.getId()), mExists(entity.getComponent<T>() != nullptr)
    {
    }

    std::uint64_t getEntityId() const { return mEntityId; }
    bool componentExists() const { return mExists; }
    // Whether the last read got both bits, and the existence it read.
    bool lastReadSucceeded() const { return mLastReadSucceeded; }
    bool lastReadExists() const { return mLastReadExists; }

    bool prepare(const qsf::Entity& entity, bool) override
    {
        const bool exists = entity.getComponent<T>() != nullptr;
        mChanged = exists != mExists;
        mExists = exists;
        return mChanged;
    }

    void write(qsf::game::BitStream& stream, bool) override
    {
        stream.write(mChanged);
        stream.write(mExists);
    }

    void read(const qsf::game::BitStream& stream, std::uint32_t tick) override
    {
        bool changed = false;
        mLastReadSucceeded = stream.read(changed) && stream.read(mLastReadExists);
        if (mLastReadSucceeded && mReports.size() == MAX_WAITING_REPORTS)
        {
            logDroppedPeerData("Data cache: dropped an existence report for entity " +
                               std::to_string(mEntityId) + ": " + std::to_string(MAX_WAITING_REPORTS) +
                               " reports already wait");
        }
        else if (mLastReadSucceeded)
        {
            mReports.push_back({tick, mLastReadExists});
        }
    }

    // Reports up to the clock's step, oldest first; later ones wait.
    void apply(qsf::Entity& entity, const qsf::Clock& clock, std::uint32_t) override
    {
        while (!mReports.empty() && mReports.front().tick <= clock.getSignalCounter())
        {
            if (mReports.front().exists)
                entity.getOrCreateComponent<T>();
            else
                entity.destroyComponentById(T::COMPONENT_ID);
            mExists = mReports.front().exists;
            mReports.pop_front();
        }
    }

private:
    struct Report
    {
        std::uint32_t tick;
        bool exists;
    };

    std::uint64_t mEntityId;
    bool mExists;
    bool mChanged = false;
    bool mLastReadSucceeded = false;
    bool mLastReadExists = false;
    std::deque<Report> mReports;
};

} // namespace em5::multiplayer
