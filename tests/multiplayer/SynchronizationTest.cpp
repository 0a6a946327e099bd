#include "multiplayer/MultiplayerFixture.h"

#include "component/MultiplayerSynchronizationHelperComponent.h"
#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "multiplayer/MultiplayerSynchroniationHelperComponentData.h"

#include "runner/PeerFrame.h"

#include "em5/multiplayer/DataCache.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"

namespace
{

using multiplayer_testing::MultiplayerFixture;
using script::MultiplayerSynchronizationHelperComponent;
using script::MultiplayerSynchronizationMasterComponent;

// Master 1 with the slots 2, 99 (no such entity) and 3; slave 2 keeps the position of
// entity 10 in step, slave 3 that of entity 11.
class SynchronizationTest : public MultiplayerFixture
{
protected:
    SynchronizationTest()
    {
        qsf::Map& map = host().getMainMap();
        for (std::uint64_t id : {10u, 11u, 12u})
        {
            map.createEntityWithId(id)->createComponent<qsf::TransformComponent>();
        }
        helper(2, 10);
        helper(3, 11);
        master().slaveIds = {2, 99, 3};
        joinAs(0);
        log().clear();
    }

    MultiplayerSynchronizationHelperComponent& helper(std::uint64_t slave, std::uint64_t synchronized)
    {
        qsf::Entity* entity = host().getMainMap().getEntityById(slave);
        if (entity == nullptr)
        {
            entity = host().getMainMap().createEntityWithId(slave);
        }
        auto& component = *entity->createComponent<MultiplayerSynchronizationHelperComponent>();
        component.SetComponentName("qsf::TransformComponent");
        component.SetPropertyName("Position");
        component.synchronizedEntityId = synchronized;
        return component;
    }

    MultiplayerSynchronizationMasterComponent& master()
    {
        qsf::Entity* entity = host().getMainMap().getEntityById(1);
        if (entity == nullptr)
        {
            entity = host().getMainMap().createEntityWithId(1);
        }
        return *entity->createComponent<MultiplayerSynchronizationMasterComponent>();
    }

    static constexpr std::uint64_t FIRST_SLOT_ENTITY = 100;
    static constexpr std::uint64_t SLOTS = MultiplayerSynchronizationMasterComponent::ADDRESSABLE_SLAVES;
    // Master 1 with a slave in each slot it can address: slot i is entity FIRST_SLOT_ENTITY + i, which
    // keeps its own position in step.
    void fillAllSlots()
    {
        master().slaveIds.clear();
        for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
        {
            host()
                .getMainMap()
                .createEntityWithId(FIRST_SLOT_ENTITY + slot)
                ->createComponent<qsf::TransformComponent>();
            helper(FIRST_SLOT_ENTITY + slot, FIRST_SLOT_ENTITY + slot);
            master().slaveIds.push_back(FIRST_SLOT_ENTITY + slot);
        }
    }

    void setSlotPositions(const std::string& text)
    {
        for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
        {
            setPosition(FIRST_SLOT_ENTITY + slot, text);
        }
    }

    std::string position(std::uint64_t id)
    {
        return host()
            .getMainMap()
            .getEntityById(id)
            ->getComponent<qsf::TransformComponent>()
            ->getPositionText();
    }
    void setPosition(std::uint64_t id, const std::string& text)
    {
        host().getMainMap().getEntityById(id)->getComponent<qsf::TransformComponent>()->setPositionText(text);
    }

    // The host's update, as bytes.
    qsf::game::BitStream hostUpdate()
    {
        std::optional<qsf::game::BitStream> update = network().writeDataCacheUpdate();
        EXPECT_TRUE(update.has_value());
        return update.value_or(qsf::game::BitStream());
    }
    bool clientReads(const qsf::game::BitStream& update, std::uint32_t tick)
    {
        return network().receiveDataCacheUpdate(update.getBytes(), update.getBitLength(), tick);
    }
    void clientApplies(std::uint32_t step)
    {
        qsf::Clock clock;
        clock.setSignalCounter(step);
        network().applyDataCache(clock);
    }
};

TEST_F(SynchronizationTest, HostPropertyReachesTheClientAtItsStep)
{
    setPosition(10, "1 2 3");
    setPosition(11, "4 5 6");
    const qsf::game::BitStream update = hostUpdate();
    EXPECT_EQ(
        countLogLines("MultiplayerSynchroniationHelperComponentData: Written bitcount for entity \"1\": " +
                      std::to_string(update.getBitLength() - 16 - 104)),
        1u);

    // The client's copy of the map differs until the update applies.
    setPosition(10, "0 0 0");
    setPosition(11, "0 0 0");
    joinAs(1);
    ASSERT_TRUE(clientReads(update, 5));
    clientApplies(4);
    EXPECT_EQ(position(10), "0 0 0");
    clientApplies(5);
    EXPECT_EQ(position(10), "1 2 3");
    EXPECT_EQ(position(11), "4 5 6");
    EXPECT_EQ(countLogLines("Position 1 2 3"), 1u);
}

// An update stamped before the client's clock still applies: waiting for a step that has
// passed would hold back every later update for good.
TEST_F(SynchronizationTest, AnUpdateOfAPassedStepAppliesAndALaterOneWaits)
{
    setPosition(10, "1 2 3");
    const qsf::game::BitStream first = hostUpdate();
    setPosition(10, "4 5 6");
    const qsf::game::BitStream second = hostUpdate();

    setPosition(10, "0 0 0");
    joinAs(1);
    ASSERT_TRUE(clientReads(first, 3));
    ASSERT_TRUE(clientReads(second, 9));
    clientApplies(5);
    EXPECT_EQ(position(10), "1 2 3");
    clientApplies(8);
    EXPECT_EQ(position(10), "1 2 3");
    clientApplies(9);
    EXPECT_EQ(position(10), "4 5 6");
}

TEST_F(SynchronizationTest, NothingFlowsFromAClientToTheHost)
{
    joinAs(1);
    EXPECT_FALSE(network().writeDataCacheUpdate().has_value());

    joinAs(0);
    qsf::game::BitStream update;
    update.write(0u, 16);
    EXPECT_FALSE(clientReads(update, 1));
    EXPECT_EQ(warnings(), std::vector<std::string>{"Dropped a data-cache update: only a client reads them"});
}

TEST_F(SynchronizationTest, OnlyChangesAreSentAndANewEntityGetsTheLastText)
{
    setPosition(10, "1 1 1");
    setPosition(11, "2 2 2");
    const qsf::game::BitStream first = hostUpdate();
    // Nothing changed: no item in the update.
    EXPECT_EQ(hostUpdate().getBitLength(), 16u);

    // Only the synchronized entity changed: its id travels, without the text.
    setPosition(12, "1 1 1");
    helper(2, 12);
    const qsf::game::BitStream second = hostUpdate();
    // count, item header, two existence bits, changed count, index, id bit, id, text bit.
    EXPECT_EQ(second.getBitLength(), 16u + 104 + 2 + 8 + 8 + 1 + 64 + 1);

    // The client keeps 12 where the host wrote it before and re-applies the text it has.
    setPosition(12, "7 7 7");
    joinAs(1);
    helper(2, 10);
    ASSERT_TRUE(clientReads(first, 1));
    ASSERT_TRUE(clientReads(second, 2));
    clientApplies(2);
    EXPECT_EQ(position(12), "1 1 1");
    EXPECT_EQ(host()
                  .getMainMap()
                  .getEntityById(2)
                  ->getComponent<MultiplayerSynchronizationHelperComponent>()
                  ->synchronizedEntityId,
              12u);
}

TEST_F(SynchronizationTest, AComponentTheClientMakesForTheValueIsStarted)
{
    joinAs(1);
    const qsf::Entity& bare = *host().getMainMap().createEntityWithId(13);
    auto& slave = helper(2, 13);
    slave.receivedValue = "4 5 6";
    slave.ApplySynchronizedValue();
    ASSERT_NE(bare.getComponent<qsf::TransformComponent>(), nullptr);
    EXPECT_TRUE(bare.getComponent<qsf::TransformComponent>()->isRunning());
    EXPECT_EQ(position(13), "4 5 6");
}

TEST_F(SynchronizationTest, EmptySlaveListSendsNothing)
{
    master().slaveIds.clear();
    host().getMainMap().getEntityById(2)->destroyComponentById(
        MultiplayerSynchronizationHelperComponent::COMPONENT_ID);
    script::multiplayer::MultiplayerSynchroniationHelperComponentData item(
        *host().getMainMap().getEntityById(1), std::make_shared<script::multiplayer::WaitingSlaveEntries>());
    EXPECT_FALSE(item.prepare(*host().getMainMap().getEntityById(1), false));
    qsf::game::BitStream written;
    item.write(written, false);
    EXPECT_EQ(written.getBitLength(), 2u + 8u);
}

TEST_F(SynchronizationTest, MisconfiguredSlaveDoesNotHoldBackTheOthers)
{
    helper(2, 404);
    setPosition(11, "3 3 3");
    script::multiplayer::MultiplayerSynchroniationHelperComponentData item(
        *host().getMainMap().getEntityById(1), std::make_shared<script::multiplayer::WaitingSlaveEntries>());
    EXPECT_TRUE(item.prepare(*host().getMainMap().getEntityById(1), false));
    ASSERT_EQ(item.getEntries().size(), 2u);
    EXPECT_FALSE(item.getEntries()[0]->dirty);
    EXPECT_TRUE(item.getEntries()[1]->dirty);
    EXPECT_EQ(item.getEntries()[1]->currentText, "3 3 3");
}

TEST_F(SynchronizationTest, MalformedUpdatesAreDroppedOnTheClient)
{
    setPosition(10, "1 2 3");
    const qsf::game::BitStream valid = hostUpdate();
    joinAs(1);

    // An item whose header announces one slave entry but whose text is cut.
    auto item = [](std::uint64_t entity, const qsf::game::BitStream& body)
    {
        qsf::game::BitStream update;
        update.write(1u, 16);
        update.write(entity, 64);
        update.write(0x2Fu, 8);
        update.write(body.getBitLength(), 32);
        update.write(body);
        return update;
    };
    qsf::game::BitStream cutText;
    cutText.write(false);
    cutText.write(true);
    cutText.write(1u, 8);
    cutText.write(0u, 8);
    cutText.write(false);
    cutText.write(true);
    cutText.write(10u, 8);
    cutText.write(0x41u, 8);

    struct Case
    {
        const char* name;
        qsf::game::BitStream update;
        bool read;
        std::string warning;
    };
    qsf::game::BitStream manyItems;
    manyItems.write(500u, 16);
    qsf::game::BitStream cutItem = valid;
    cutItem = qsf::game::BitStream(valid.getBytes(), valid.getBitLength() - 9);
    qsf::game::BitStream longer = valid;
    longer.write(1u, 2);
    const Case cases[] = {
        {"more items than bits", manyItems, false,
         "Data cache: an update announces more items than it holds"},
        {"cut item", cutItem, false, "Data cache: item 0 of an update is cut off"},
        {"oversized", longer, false, "Data cache: 2 bits follow an update"},
        {"unknown entity", item(77, cutText), true,
         "Data cache: an item names entity 77, which this map does not have"},
        {"cut text", item(1, cutText), true,
         "MultiplayerSynchroniationHelperComponentData: dropped a cut-off update for entity \"1\""},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        log().clear();
        EXPECT_EQ(clientReads(testCase.update, 1), testCase.read);
        ASSERT_FALSE(warnings().empty());
        EXPECT_EQ(warnings().at(0), testCase.warning);
    }
    setPosition(10, "0 0 0");
    clientApplies(1);
    // "oversized" read its item completely before the tail was found.
    EXPECT_EQ(position(10), "1 2 3");
}

TEST_F(SynchronizationTest, SlotBeyondTheClientsListIsReported)
{
    setPosition(11, "5 5 5");
    const qsf::game::BitStream update = hostUpdate();
    joinAs(1);
    master().slaveIds = {2};
    ASSERT_TRUE(clientReads(update, 1));
    clientApplies(1);
    EXPECT_EQ(countLogLines("script::MultiplayerSynchronizationMasterComponent: Master noticed that the "
                            "slave id is not used"),
              1u);
}

TEST_F(SynchronizationTest, LongTextsAreSentCut)
{
    qsf::Entity& named = *host().getMainMap().createEntityWithId(20);
    auto& helperOfName = helper(4, 20);
    helperOfName.SetComponentName("script::MultiplayerSynchronizationHelperComponent");
    helperOfName.SetPropertyName("Component Name");
    named.createComponent<MultiplayerSynchronizationHelperComponent>()->SetComponentName(
        std::string(300, 'x'));
    master().slaveIds = {4};
    script::multiplayer::MultiplayerSynchroniationHelperComponentData item(
        *host().getMainMap().getEntityById(1), std::make_shared<script::multiplayer::WaitingSlaveEntries>());
    ASSERT_TRUE(item.prepare(*host().getMainMap().getEntityById(1), false));
    EXPECT_EQ(item.getEntries()[0]->currentText, std::string(255, 'x'));
    // Unchanged on the next pass: the cut text is what was sent.
    EXPECT_FALSE(item.prepare(*host().getMainMap().getEntityById(1), false));
}

// The step an update is stamped with is the host's word: one stamped far past the
// client's clock would wait for good, so it is refused like any malformed update.
TEST_F(SynchronizationTest, AnUpdateStampedFarAheadOfTheClientsClockIsRefused)
{
    setPosition(10, "1 2 3");
    const qsf::game::BitStream update = hostUpdate();
    setPosition(10, "0 0 0");
    joinAs(1);
    clientApplies(10);
    log().clear();
    EXPECT_FALSE(clientReads(update, 0xFFFFFFFFu));
    EXPECT_FALSE(clientReads(update, 10 + em5::multiplayer::DataCache::MAX_STEPS_AHEAD + 1));
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{
                  "Data cache: an update is stamped for step 4294967295, more than 128 steps after step 10",
                  "Data cache: an update is stamped for step 139, more than 128 steps after step 10"}));

    ASSERT_TRUE(clientReads(update, 10 + em5::multiplayer::DataCache::MAX_STEPS_AHEAD));
    clientApplies(137);
    EXPECT_EQ(position(10), "0 0 0");
    clientApplies(138);
    EXPECT_EQ(position(10), "1 2 3");
}

// However many updates the host stamps for a step to come, the client keeps a bounded
// number waiting; the rest are dropped with a line each.
TEST_F(SynchronizationTest, UpdatesWaitingForTheirStepHaveACap)
{
    setPosition(10, "1 2 3");
    const qsf::game::BitStream update = hostUpdate();
    joinAs(1);
    log().clear();
    constexpr std::size_t CAP =
        script::multiplayer::MultiplayerSynchroniationHelperComponentData::MAX_WAITING_UPDATES;
    for (std::size_t sent = 0; sent < CAP + 10; ++sent)
    {
        ASSERT_TRUE(clientReads(update, 5));
    }
    EXPECT_EQ(countLogLines("MultiplayerSynchroniationHelperComponentData: dropped an update for entity "
                            "\"1\": 256 updates already wait"),
              10u);
    EXPECT_EQ(countLogLines("Data cache: dropped an existence report for entity 1: 256 reports already wait"),
              10u);

    clientApplies(5);
    EXPECT_EQ(countLogLines("Position 1 2 3"), CAP);
    // Applied, they leave room for more.
    log().clear();
    ASSERT_TRUE(clientReads(update, 6));
    EXPECT_TRUE(warnings().empty());
}

// A master's item with 255 entries, for slot 255, which no master has.
qsf::game::BitStream fullItem()
{
    qsf::game::BitStream item;
    item.write(false);
    item.write(true);
    item.write(255u, 8);
    for (int entry = 0; entry < 255; ++entry)
    {
        item.write(255u, 8);
        item.write(false);
        item.write(false);
    }
    return item;
}

// An update of the host's naming masters as often as it likes, each with a full item.
qsf::game::BitStream fullUpdates(const std::vector<std::uint64_t>& masters)
{
    const qsf::game::BitStream item = fullItem();
    qsf::game::BitStream update;
    update.write(masters.size(), 16);
    for (const std::uint64_t master : masters)
    {
        update.write(master, 64);
        update.write(0x2Fu, 8);
        update.write(item.getBitLength(), 32);
        update.write(item);
    }
    return update;
}

// Each master keeps a bounded number of updates waiting, but the map may have many masters: the
// entries waiting on a client are bounded as a whole. Beyond, an update is dropped, told once
// until some that wait have gone.
TEST_F(SynchronizationTest, EntriesWaitingForTheirStepHaveACapOverAllMasters)
{
    host().getMainMap().createEntityWithId(5)->createComponent<MultiplayerSynchronizationMasterComponent>();
    joinAs(1);
    log().clear();
    const std::string dropped = "MultiplayerSynchroniationHelperComponentData: dropped an update for entity "
                                "\"5\": the updates of all entities keep at most 65536 entries waiting";
    // 257 full updates are 65,535 entries.
    std::vector<std::uint64_t> masters(
        script::multiplayer::MultiplayerSynchroniationHelperComponentData::MAX_WAITING_UPDATES, 1);
    masters.push_back(5);
    ASSERT_TRUE(clientReads(fullUpdates(masters), 5));
    EXPECT_TRUE(warnings().empty());
    ASSERT_TRUE(clientReads(fullUpdates({5}), 5));
    ASSERT_TRUE(clientReads(fullUpdates({5}), 5));
    EXPECT_EQ(warnings(), std::vector<std::string>{dropped});

    // Applied, they leave room for more.
    clientApplies(5);
    log().clear();
    ASSERT_TRUE(clientReads(fullUpdates({5, 5}), 6));
    EXPECT_TRUE(warnings().empty());
}

// A refusal is told once while nothing goes; once some entries have gone, the next refusal is
// told again.
TEST_F(SynchronizationTest, ARefusedUpdateIsToldOnceUntilEntriesGo)
{
    script::multiplayer::WaitingSlaveEntries waiting;
    const std::string dropped = "MultiplayerSynchroniationHelperComponentData: dropped an update for entity "
                                "\"7\": the updates of all entities keep at most 65536 entries waiting";
    log().clear();
    ASSERT_TRUE(waiting.take(script::multiplayer::WaitingSlaveEntries::MAX_ENTRIES, 7));
    EXPECT_FALSE(waiting.take(1, 7));
    EXPECT_FALSE(waiting.take(1, 7));
    EXPECT_EQ(warnings(), std::vector<std::string>{dropped});

    waiting.release(1);
    EXPECT_TRUE(waiting.take(1, 7));
    EXPECT_FALSE(waiting.take(1, 7));
    EXPECT_EQ(warnings(), (std::vector<std::string>{dropped, dropped}));
}

// What an item keeps waiting counts until it is applied or the item goes with its entity.
TEST_F(SynchronizationTest, AnItemsWaitingEntriesCountUntilAppliedOrGone)
{
    joinAs(1);
    auto waiting = std::make_shared<script::multiplayer::WaitingSlaveEntries>();
    {
        qsf::Entity& master = *host().getMainMap().getEntityById(1);
        script::multiplayer::MultiplayerSynchroniationHelperComponentData item(master, waiting);
        for (std::uint32_t step : {1u, 2u, 3u})
        {
            item.read(fullItem(), step);
        }
        EXPECT_EQ(waiting->getCount(), 3u * 255);
        qsf::Clock clock;
        clock.setSignalCounter(2);
        item.apply(master, clock, 0);
        EXPECT_EQ(waiting->getCount(), 255u);
    }
    EXPECT_EQ(waiting->getCount(), 0u);
}

// Many masters whose slaves keep 255-character names in step: together far more than a
// frame piece of the peers' link carries. Every update fits in one, and over the frames
// that follow every name reaches the client.
TEST_F(SynchronizationTest, ValuesBeyondWhatAFramePieceHoldsAllArrive)
{
    constexpr std::uint64_t MASTERS = 64;
    constexpr std::uint64_t FIRST_SLAVE = 100000;
    constexpr std::uint64_t SLAVES = MASTERS * MultiplayerSynchronizationMasterComponent::ADDRESSABLE_SLAVES;
    qsf::Map& map = host().getMainMap();
    auto nameOf = [](std::uint64_t id)
    {
        const std::string number = std::to_string(id);
        return std::string(255 - number.size(), 'n') + number;
    };
    auto metadata = [&](std::uint64_t id)
    { return map.getEntityById(id)->getComponent<qsf::MetadataComponent>(); };
    for (std::uint64_t index = 0; index < SLAVES; ++index)
    {
        const std::uint64_t masterId = 1000 + index % MASTERS;
        qsf::Entity* masterEntity = map.getEntityById(masterId);
        if (masterEntity == nullptr)
        {
            masterEntity = map.createEntityWithId(masterId);
        }
        const std::uint64_t id = FIRST_SLAVE + index;
        qsf::Entity& slave = *map.createEntityWithId(id);
        slave.createComponent<qsf::MetadataComponent>()->setName(nameOf(id));
        auto& slaveHelper = *slave.createComponent<MultiplayerSynchronizationHelperComponent>();
        slaveHelper.SetComponentName("qsf::MetadataComponent");
        slaveHelper.SetPropertyName("Name");
        slaveHelper.synchronizedEntityId = id;
        masterEntity->createComponent<MultiplayerSynchronizationMasterComponent>()->slaveIds.push_back(id);
    }

    std::vector<std::vector<std::uint8_t>> frames;
    host::runner::OutgoingMessages outgoing;
    for (std::uint32_t step = 1; frames.size() < 20; ++step)
    {
        const qsf::game::BitStream update = hostUpdate();
        EXPECT_LE(update.getBytes().size(), em5::multiplayer::DataCache::MAX_UPDATE_BYTES);
        std::string error;
        EXPECT_TRUE(outgoing.nextFrame({}, &update, step, frames.emplace_back(), error)) << error;
        if (update.getBitLength() == 16)
        {
            break;
        }
    }
    EXPECT_TRUE(warnings().empty());

    for (std::uint64_t index = 0; index < SLAVES; ++index)
    {
        metadata(FIRST_SLAVE + index)->setName("");
    }
    joinAs(1);
    for (std::uint32_t step = 1; step <= frames.size(); ++step)
    {
        const std::vector<std::uint8_t>& frame = frames[step - 1];
        // Pieces: a byte count, then that many bytes; 0 ends the frame.
        for (std::size_t at = 0; host::runner::loadField(&frame[at]) != 0;)
        {
            const std::size_t size = host::runner::loadField(&frame[at]);
            const std::vector<std::uint8_t> piece(frame.begin() + std::ptrdiff_t(at + 4),
                                                  frame.begin() + std::ptrdiff_t(at + 4 + size));
            std::string error;
            EXPECT_TRUE(host::runner::deliverPiece(piece, network(), 1, error)) << error;
            at += 4 + size;
        }
        clientApplies(step);
    }
    std::uint64_t arrived = 0;
    for (std::uint64_t index = 0; index < SLAVES; ++index)
    {
        arrived += metadata(FIRST_SLAVE + index)->getName() == nameOf(FIRST_SLAVE + index) ? 1 : 0;
    }
    EXPECT_EQ(arrived, SLAVES);
}

// A map loaded over another gives its entities the ids of the old one's: the master of
// the new map is served by an item made for it, and the old map's items are gone.
TEST_F(SynchronizationTest, AMasterOnAMapLoadedOverAnotherIsServed)
{
    setPosition(10, "1 1 1");
    hostUpdate();
    qsf::Map& map = host().getMainMap();
    map.clear();
    map.createEntityWithId(20)->createComponent<qsf::TransformComponent>();
    helper(5, 20);
    master().slaveIds = {5};
    setPosition(20, "4 4 4");
    const qsf::game::BitStream update = hostUpdate();
    EXPECT_EQ(network().getDataCache().getEntityCount(), map.getEntityCount());

    setPosition(20, "0 0 0");
    joinAs(1);
    ASSERT_TRUE(clientReads(update, 1));
    clientApplies(1);
    EXPECT_EQ(position(20), "4 4 4");
}

// Spawning and destroying entities leaves nothing behind in the data cache.
TEST_F(SynchronizationTest, ItemsGoWithTheirEntities)
{
    qsf::Map& map = host().getMainMap();
    hostUpdate();
    const std::size_t kept = network().getDataCache().getEntityCount();
    for (int spawned = 0; spawned < 100; ++spawned)
    {
        const std::uint64_t id = map.createEntity().getId();
        hostUpdate();
        map.destroyEntityById(id);
    }
    hostUpdate();
    EXPECT_EQ(network().getDataCache().getEntityCount(), kept);
}

// A trigger that runs on both peers makes a master during play, after the data cache met
// its entity. The host makes it first; the client's own data cache gets the host's update
// before its trigger has run (nothing there to read it into) and the next one after.
TEST_F(SynchronizationTest, AMasterMadeDuringPlayOnBothPeersIsServed)
{
    qsf::Map& map = host().getMainMap();
    qsf::Entity& laterMaster = *map.createEntityWithId(30);
    helper(4, 12);
    hostUpdate();
    auto makeMaster = [&]
    { laterMaster.createComponent<MultiplayerSynchronizationMasterComponent>()->slaveIds = {4}; };
    makeMaster();
    setPosition(12, "7 8 9");
    const qsf::game::BitStream first = hostUpdate();
    setPosition(12, "1 2 3");
    const qsf::game::BitStream second = hostUpdate();

    // The peers of this process share one network manager: the client's data cache is one
    // of its own here.
    laterMaster.destroyComponentById(MultiplayerSynchronizationMasterComponent::COMPONENT_ID);
    setPosition(12, "0 0 0");
    joinAs(1);
    em5::multiplayer::DataCache client;
    qsf::Clock clock;
    clock.setSignalCounter(1);
    EXPECT_TRUE(client.readUpdate(first, 1, map, host().getDataCacheItemFactory()));
    client.applyUpdates(map, clock);
    EXPECT_EQ(warnings(), std::vector<std::string>{"Data cache: entity 30 has no item of type 47"});
    makeMaster();
    clock.setSignalCounter(2);
    EXPECT_TRUE(client.readUpdate(second, 2, map, host().getDataCacheItemFactory()));
    client.applyUpdates(map, clock);
    EXPECT_EQ(position(12), "1 2 3");
}

// All 256 slots change on every pass, one more than a pass may send: every slot still
// arrives within two passes.
TEST_F(SynchronizationTest, EverySlotHasItsTurnWhenAllChangeEveryPass)
{
    auto text = [](std::uint64_t pass, std::uint64_t slot)
    { return std::to_string(pass) + " " + std::to_string(pass) + " " + std::to_string(slot); };
    fillAllSlots();
    std::vector<qsf::game::BitStream> updates;
    for (std::uint64_t pass = 1; pass <= 2; ++pass)
    {
        for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
        {
            setPosition(FIRST_SLOT_ENTITY + slot, text(pass, slot));
        }
        updates.push_back(hostUpdate());
    }

    setSlotPositions("0 0 0");
    joinAs(1);
    ASSERT_TRUE(clientReads(updates[0], 1));
    ASSERT_TRUE(clientReads(updates[1], 2));
    clientApplies(2);
    for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
    {
        const std::string arrived = position(FIRST_SLOT_ENTITY + slot);
        EXPECT_TRUE(arrived == text(1, slot) || arrived == text(2, slot))
            << "slot " << slot << ": " << arrived;
    }
}

// All 256 slots flip between two texts on every pass, so a slot left at the cap may have its
// old text again when its turn comes. Any four passes in a row still send each slot with each.
TEST_F(SynchronizationTest, EverySlotCarriesEachTextWhenAllFlipEveryPass)
{
    constexpr std::size_t PASSES = 8;
    const std::string texts[] = {"1 1 1", "2 2 2"};
    fillAllSlots();
    std::vector<qsf::game::BitStream> updates;
    for (std::size_t pass = 0; pass < PASSES; ++pass)
    {
        setSlotPositions(texts[pass % 2]);
        updates.push_back(hostUpdate());
    }

    // Only changes are sent, so a slot was sent in a pass when the client's value changed.
    setSlotPositions("0 0 0");
    joinAs(1);
    std::vector<std::vector<std::string>> sent(PASSES, std::vector<std::string>(SLOTS));
    std::vector<std::string> before(SLOTS, "0 0 0");
    for (std::size_t pass = 0; pass < PASSES; ++pass)
    {
        const auto step = static_cast<std::uint32_t>(pass + 1);
        ASSERT_TRUE(clientReads(updates[pass], step));
        clientApplies(step);
        for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
        {
            const std::string now = position(FIRST_SLOT_ENTITY + slot);
            if (now != before[slot])
            {
                sent[pass][slot] = now;
                before[slot] = now;
            }
        }
    }
    std::vector<std::string> missed;
    for (std::size_t first = 0; first + 4 <= PASSES; ++first)
    {
        for (std::uint64_t slot = 0; slot < SLOTS; ++slot)
        {
            for (const std::string& text : texts)
            {
                const auto carried = [&](std::size_t pass) { return sent[pass][slot] == text; };
                if (!carried(first) && !carried(first + 1) && !carried(first + 2) && !carried(first + 3))
                {
                    missed.push_back("slot " + std::to_string(slot) + ", passes " + std::to_string(first) +
                                     " to " + std::to_string(first + 3) + ": " + text);
                }
            }
        }
    }
    EXPECT_EQ(missed, std::vector<std::string>{});
}

} // namespace
