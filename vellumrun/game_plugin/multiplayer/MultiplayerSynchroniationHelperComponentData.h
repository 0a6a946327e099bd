#pragma once

#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "multiplayer/WaitingSlaveEntries.h"

#include "em5/multiplayer/DataCacheBase.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace script::multiplayer
{

// The data-cache item of an entity with a synchronisation master: on the host, the
// property text and synchronized entity of each slave's helper, sent when they change;
// on a client, the received values written into the helpers' properties.
class MultiplayerSynchroniationHelperComponentData
    : public em5::multiplayer::DataCacheComponentExistenceTrackingBase<
          MultiplayerSynchronizationMasterComponent>
{
public:
    // A text's length travels in 8 bits: longer texts are sent cut to this.
    static constexpr std::size_t MAX_TEXT_LENGTH = 255;
    // The count of written entries travels in 8 bits; changes beyond wait for the next pass.
    static constexpr std::uint8_t MAX_WRITTEN_ENTRIES = 255;
    // Received updates waiting for their step; the host's further ones are dropped, so a
    // peer cannot make a client keep more. Their entries count towards what all items keep.
    static constexpr std::size_t MAX_WAITING_UPDATES = 256;

    struct SlaveEntry
    {
        bool dirty = false;
        std::uint64_t slaveEntityId = 0;
        std::uint8_t slaveIndex = 0;
        bool textChanged = false;
        std::string lastSentText;
        std::string currentText;
        // No entity yet, so the first pass sends the synchronized entity of every slave.
        std::uint64_t lastSentEntityId = qsf::Prototype::UNINITIALIZED_ID;
        bool idChanged = false;
    };

    struct ReceivedUpdate
    {
        std::uint32_t tick = 0;
        std::vector<std::unique_ptr<SlaveEntry>> entries;
    };

    // `waiting` counts the entries that received updates keep, this item's and the others'.
    MultiplayerSynchroniationHelperComponentData(const qsf::Entity& entity,
                                                 std::shared_ptr<WaitingSlaveEntries> waiting);
    ~MultiplayerSynchroniationHelperComponentData() override;
    MultiplayerSynchroniationHelperComponentData(const MultiplayerSynchroniationHelperComponentData&) =
        delete;
    MultiplayerSynchroniationHelperComponentData&
    operator=(const MultiplayerSynchroniationHelperComponentData&) = delete;

    bool includeForPrepare(int, bool) override { return true; }
    bool prepare(const qsf::Entity& entity, bool flag) override;
    void write(qsf::game::BitStream& stream, bool flag) override;
    void read(const qsf::game::BitStream& stream, std::uint32_t tick) override;
    void apply(qsf::Entity& entity, const qsf::Clock& clock, std::uint32_t value) override;

    const std::vector<std::unique_ptr<SlaveEntry>>& getEntries() const { return entries; }
    std::size_t getReceivedCount() const { return received.size(); }

private:
    using Base =
        em5::multiplayer::DataCacheComponentExistenceTrackingBase<MultiplayerSynchronizationMasterComponent>;

    // False, with nothing stored, when the helper's property cannot be read as text.
    static bool readPropertyText(const qsf::Entity& slave, std::string& text, std::uint64_t& synchronizedId);
    void applyEntry(const MultiplayerSynchronizationMasterComponent& master, const SlaveEntry& entry);

    std::uint8_t changedCount = 0;
    std::vector<std::unique_ptr<SlaveEntry>> entries;
    // Where the next prepare starts in entries.
    std::size_t nextEntry = 0;
    std::deque<ReceivedUpdate> received;
    std::shared_ptr<WaitingSlaveEntries> waitingEntries;
};

} // namespace script::multiplayer
