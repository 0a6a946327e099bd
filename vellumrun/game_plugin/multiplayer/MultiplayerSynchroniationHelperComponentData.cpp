/*
 * Mirrors each slave's helper value from the host to the clients. On the host, prepare reads every
 * slave helper's property as text, together with the entity it synchronizes. It marks the entries
 * whose text or entity differ from what was last sent and counts them in changedCount. write then
 * puts that count and exactly those marked entries into the stream, so it depends on prepare
 * having run for the same pass. On a client, read queues each complete update under its tick,
 * taking its entries from the shared waitingEntries count. apply writes due updates into the
 * helpers and gives the entries back.
 */
#include "multiplayer/MultiplayerSynchroniationHelperComponentData.h"

#include "action/CampPropertyText.h"
#include "component/MultiplayerSynchronizationHelperComponent.h"
#include "plugin/Log.h"
#include "scenario/runtime/MainMapEntity.h"

#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <algorithm>
#include <exception>
#include <utility>

namespace script::multiplayer
{

MultiplayerSynchroniationHelperComponentData::MultiplayerSynchroniationHelperComponentData(
    const qsf::Entity& entity, std::shared_ptr<WaitingSlaveEntries> waiting)
    : Base(entity, false), waitingEntries(std::move(waiting))
{
    // Without a master component the item keeps no slave entries, so a pass has nothing to read or
    // send for this entity.
    const auto* master = entity.getComponent<MultiplayerSynchronizationMasterComponent>();
    if (master == nullptr)
    {
        return;
    }
    // slaveIndex is stored in 8 bits and is the slot's place in slaveIds. Capping the slots keeps
    // every index that is written inside the master's list.
    const std::size_t slots =
        std::min(master->slaveIds.size(), MultiplayerSynchronizationMasterComponent::ADDRESSABLE_SLAVES);
    for (std::size_t index = 0; index < slots; ++index)
    {
        // A slot whose entity is missing at construction gets no entry and is never read later.
        // Later slots still keep their own positions as slaveIndex, so the indices can have gaps.
        if (findMainMapEntity(master->slaveIds[index]) == nullptr)
        {
            continue;
        }
        auto entry = std::make_unique<SlaveEntry>();
        entry->slaveEntityId = master->slaveIds[index];
        entry->slaveIndex = static_cast<std::uint8_t>(index);
        entries.push_back(std::move(entry));
    }
}

MultiplayerSynchroniationHelperComponentData::~MultiplayerSynchroniationHelperComponentData()
{
    // Updates that never reached their step give their entries back to the shared count, so other
    // items can take them again.
    for (const ReceivedUpdate& update : received)
    {
        waitingEntries->release(update.entries.size());
    }
}

bool MultiplayerSynchroniationHelperComponentData::readPropertyText(const qsf::Entity& slave,
                                                                    std::string& text,
                                                                    std::uint64_t& synchronizedId)
{
    // The helper names the synchronized entity, the component id on that entity and the property
    // name; a missing link anywhere gives false.
    const auto* helper = slave.getComponent<MultiplayerSynchronizationHelperComponent>();
    if (helper == nullptr)
    {
        return false;
    }
    const qsf::Entity* synchronized = findMainMapEntity(helper->synchronizedEntityId);
    qsf::Component* component =
        synchronized != nullptr ? synchronized->getComponentById(helper->componentId) : nullptr;
    if (component == nullptr)
    {
        return false;
    }
    try
    {
        // The property is read through CAMP reflection and turned into text. A thrown exception
        // leaves text untouched and reports the slave as unreadable.
        text = campValueText(camp::UserObject(*component).get(helper->propertyName));
    }
    catch (const std::exception&)
    {
        return false;
    }
    // The cut counts bytes: a 300-byte text is kept as its first 255 bytes, and those 255 bytes
    // are what gets compared and sent.
    if (text.size() > MAX_TEXT_LENGTH)
    {
        text.resize(MAX_TEXT_LENGTH);
    }
    synchronizedId = helper->synchronizedEntityId;
    return true;
}

bool MultiplayerSynchroniationHelperComponentData::prepare(const qsf::Entity& entity, bool flag)
{
    // The base tracks whether the master component exists. When it does not, only that existence
    // change is reported, and write sends no entries.
    const bool existenceChanged = Base::prepare(entity, flag);
    if (!componentExists())
    {
        return existenceChanged;
    }
    // Clearing the count and every dirty flag makes write send only what this pass finds changed.
    changedCount = 0;
    for (const std::unique_ptr<SlaveEntry>& entry : entries)
    {
        entry->dirty = false;
    }
    // A pass starts where the last one stopped, at its cap or after a full round, so every
    // slot has its turn: from slot 0 each time, a slot left at the cap and unchanged by the
    // time its turn came round could wait for good.
    const std::size_t start = nextEntry < entries.size() ? nextEntry : 0;
    // Resetting nextEntry to start means that a pass which ends without reaching the cap begins at
    // the same slot next time.
    nextEntry = start;
    for (std::size_t offset = 0; offset < entries.size(); ++offset)
    {
        const std::size_t index = (start + offset) % entries.size();
        // The cap is checked before the next slot is looked at. Example: 300 changed slots
        // starting from slot 0 write slots 0 to 254 and stop at index 255. The next pass starts at
        // 255, wraps after 299 and goes on from 0.
        if (changedCount == MAX_WRITTEN_ENTRIES)
        {
            nextEntry = index;
            break;
        }
        const std::unique_ptr<SlaveEntry>& entry = entries[index];
        const qsf::Entity* slave = findMainMapEntity(entry->slaveEntityId);
        std::string text;
        std::uint64_t synchronizedId = 0;
        // A slave that cannot be read now is left for a later pass.
        if (slave == nullptr || !readPropertyText(*slave, text, synchronizedId))
        {
            continue;
        }
        entry->currentText = std::move(text);
        // The comparison is against the last text sent, not the last text read. The last-sent
        // values are updated here, in the same pass that marks the entry dirty.
        entry->textChanged = entry->currentText != entry->lastSentText;
        if (entry->textChanged)
        {
            entry->lastSentText = entry->currentText;
        }
        // lastSentEntityId starts as UNINITIALIZED_ID, so the first readable pass marks the id
        // changed unless the helper names that very id.
        entry->idChanged = synchronizedId != entry->lastSentEntityId;
        if (entry->idChanged)
        {
            entry->lastSentEntityId = synchronizedId;
        }
        if (entry->textChanged || entry->idChanged)
        {
            entry->dirty = true;
            ++changedCount;
        }
    }
    return changedCount > 0;
}

void MultiplayerSynchroniationHelperComponentData::write(qsf::game::BitStream& stream, bool flag)
{
    // The start position is kept only so the log line can give the bits this item wrote, base data
    // included.
    const std::size_t start = stream.getBitLength();
    Base::write(stream, flag);
    if (componentExists())
    {
        // changedCount equals the number of dirty entries, because prepare sets both together;
        // read relies on the count to know how many entries follow.
        stream.write(changedCount, 8);
        for (const std::unique_ptr<SlaveEntry>& entry : entries)
        {
            if (!entry->dirty)
            {
                continue;
            }
            // Per entry: the 8-bit slot index, a flag followed by the 64-bit entity id when set,
            // then a flag followed by the text, whose length takes 8 bits.
            stream.write(entry->slaveIndex, 8);
            stream.write(entry->idChanged);
            if (entry->idChanged)
            {
                stream.write(entry->lastSentEntityId, 64);
            }
            stream.write(entry->textChanged);
            if (entry->textChanged)
            {
                stream.write(entry->currentText, 8);
            }
        }
    }
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "MultiplayerSynchroniationHelperComponentData: Written bitcount for entity \""
                      << getEntityId() << "\": " << stream.getBitLength() - start);
}

void MultiplayerSynchroniationHelperComponentData::read(const qsf::game::BitStream& stream,
                                                        std::uint32_t tick)
{
    const std::size_t start = stream.getReadPosition();
    Base::read(stream, tick);
    // If the base read failed, nothing of this item is read, and the cut-off warning below is
    // logged.
    bool complete = lastReadSucceeded();
    if (complete && lastReadExists())
    {
        ReceivedUpdate update;
        update.tick = tick;
        std::uint8_t count = 0;
        complete = stream.read(count, 8);
        for (std::uint32_t index = 0; complete && index < count; ++index)
        {
            auto entry = std::make_unique<SlaveEntry>();
            // The && chain stops at the first read that fails. An optional field is read only when
            // its flag was true, in the same order that write wrote them.
            complete = stream.read(entry->slaveIndex, 8) && stream.read(entry->idChanged) &&
                       (!entry->idChanged || stream.read(entry->lastSentEntityId, 64)) &&
                       stream.read(entry->textChanged) &&
                       (!entry->textChanged || stream.read(entry->currentText, 8));
            update.entries.push_back(std::move(entry));
        }
        // A cut-off update is dropped whole: half of it would apply some slaves and not others.
        if (complete && received.size() == MAX_WAITING_UPDATES)
        {
            VELLUMRUN_LOG(qsf::LOG_WARNING, "MultiplayerSynchroniationHelperComponentData: dropped an update "
                                            "for entity \""
                                                << getEntityId() << "\": " << MAX_WAITING_UPDATES
                                                << " updates already wait");
        }
        else if (complete && waitingEntries->take(update.entries.size(), getEntityId()))
        {
            received.push_back(std::move(update));
        }
    }
    if (!complete)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING,
                      "MultiplayerSynchroniationHelperComponentData: dropped a cut-off update "
                      "for entity \""
                          << getEntityId() << "\"");
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "MultiplayerSynchroniationHelperComponentData: read bitcount for entity \""
                                     << getEntityId() << "\": " << stream.getReadPosition() - start);
}

void MultiplayerSynchroniationHelperComponentData::applyEntry(
    const MultiplayerSynchronizationMasterComponent& master, const SlaveEntry& entry)
{
    // The index is checked against this peer's own slaveIds, because it came from the other peer's
    // stream.
    if (entry.slaveIndex >= master.slaveIds.size())
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "script::MultiplayerSynchronizationMasterComponent: Master noticed that "
                                     "the slave id is not used");
        return;
    }
    qsf::Entity* slave = findMainMapEntity(master.slaveIds[entry.slaveIndex]);
    if (slave == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "script::MultiplayerSynchronizationMasterComponent: Slave is a nullptr");
        return;
    }
    auto* helper = slave->getComponent<MultiplayerSynchronizationHelperComponent>();
    if (helper == nullptr)
    {
        return;
    }
    // Only the fields flagged as changed are overwritten. ApplySynchronizedValue runs for every
    // applied entry, even when neither field changed.
    if (entry.textChanged)
    {
        helper->receivedValue = entry.currentText;
    }
    if (entry.idChanged)
    {
        helper->synchronizedEntityId = entry.lastSentEntityId;
    }
    helper->ApplySynchronizedValue();
}

void MultiplayerSynchroniationHelperComponentData::apply(qsf::Entity& entity, const qsf::Clock& clock,
                                                         std::uint32_t value)
{
    // The base applies first; the updates are then taken oldest first, in the order they arrived.
    Base::apply(entity, clock, value);
    // Updates of past steps apply too, so one missed step cannot hold back every later one.
    while (!received.empty() && received.front().tick <= clock.getSignalCounter())
    {
        // Without a master the loop returns. The due updates stay queued and keep holding their
        // share of the shared count.
        const auto* master = entity.getComponent<MultiplayerSynchronizationMasterComponent>();
        if (master == nullptr)
        {
            return;
        }
        for (const std::unique_ptr<SlaveEntry>& entry : received.front().entries)
        {
            applyEntry(*master, *entry);
        }
        // Entries are released only after they have been applied, so they count against the shared
        // limit for as long as they wait.
        waitingEntries->release(received.front().entries.size());
        received.pop_front();
    }
}

} // namespace script::multiplayer
