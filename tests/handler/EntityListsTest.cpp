/*
 * Tests the handler's entity list services: how GetEntityIdsFromString tells ids from list names,
 * how adding and removing keep one entry per id, how the bulk script::addEntitiesToList and
 * removeEntitiesFromList match one-at-a-time calls, and how ClearEntityList picks a store. A name
 * ending in the section sign reaches the manager's global store, and any other name reaches
 * handler.entityLists. Every test starts from the fixture's fresh handler and manager.
 */
#include "HandlerFixture.h"

#include "scenario/runtime/EntityListWrites.h"

#include <span>
#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using EntityListsTest = HandlerFixture;
using Ids = std::vector<std::uint64_t>;

TEST_F(EntityListsTest, GetEntityIdsFromStringReadsIdsOrNamesAList)
{
    // "1 x" is not made only of numbers, so it names a list, and holding 9 in that list lets the
    // table check that such a text reads the list.
    handler.AddEntityToList("1 x", 9);
    struct Case
    {
        std::string text;
        Ids expected;
        bool namesAList;
    };
    // Only unsigned decimal numbers split by spaces read as ids, and a doubled space or a leading
    // plus still parses. A leading or trailing space, an empty text, or a value one past the
    // 64-bit maximum instead names a list.
    const std::vector<Case> cases = {
        {"1 2", {1, 2}, false},
        {"1  2", {1, 2}, false},
        {"18446744073709551615", {18446744073709551615ull}, false},
        {"+4", {4}, false},
        {"1 x", {9}, true},
        {"1 2 ", {}, true},
        {" 1", {}, true},
        {"", {}, true},
        {"18446744073709551616", {}, true},
        {"units", {}, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(handler.GetEntityIdsFromString(c.text), c.expected) << '"' << c.text << '"';
        // Reading a missing list creates it empty, which is why these names exist afterwards,
        // while texts read as ids create nothing.
        EXPECT_EQ(handler.entityLists.find(c.text) != nullptr, c.namesAList) << '"' << c.text << '"';
    }
}

TEST_F(EntityListsTest, AddKeepsOneEntryPerIdAndRemoveTakesIt)
{
    handler.AddEntityToList("list", 4);
    // The repeated 4 is dropped, so the list stays {4, 5} in the order first added.
    handler.AddEntityToList("list", 4);
    handler.AddEntityToList("list", 5);
    EXPECT_EQ(handler.GetEntityIdsFromString("list"), (Ids{4, 5}));

    // A list given an id twice holds it once.
    manager->globalEntityLists.set("g\xA7", Ids{7, 8, 7});
    EXPECT_EQ(manager->globalEntityLists.entries().front().second, (Ids{7, 8}));
    // The name ends in the Windows-1252 sign, so the removal reaches the global list set just
    // above.
    handler.RemoveEntityFromList("g\xA7", 7);
    EXPECT_EQ(manager->globalEntityLists.entries().front().second, (Ids{8}));

    handler.RemoveEntityFromList("list", 4);
    // Removing from a list that does not exist changes nothing and creates no list.
    handler.RemoveEntityFromList("missing", 4);
    EXPECT_EQ(handler.GetEntityIdsFromString("list"), (Ids{5}));
    EXPECT_EQ(handler.entityLists.find("missing"), nullptr);
}

// Many ids at once go the way one at a time would, whether the list is short enough to
// be searched where it stands or long enough to be looked up in a set.
TEST_F(EntityListsTest, ManyIdsAtOnceKeepOneEntryPerIdAndTheirOrder)
{
    // Gives 60 ids: the even ids 100 to 158, with every odd id replaced by 100. That leaves 30
    // distinct ids, and 100 appears 31 times.
    Ids many;
    for (std::uint64_t id = 100; id < 160; ++id)
    {
        many.push_back(id % 2 == 0 ? id : 100);
    }
    // Both lists are reset to {1, 9} each round. The short round ends as {9, 3, 5}, and the long
    // round ends as 9 followed by the 30 even ids. Removing 7, which is absent, changes nothing.
    for (const Ids& offered : {Ids{3, 4, 3, 1, 4, 5}, many})
    {
        SCOPED_TRACE(offered.size());
        // Held before; given twice, held once.
        handler.entityLists.set("at once", Ids{1, 9, 1});
        handler.entityLists.set("one by one", Ids{1, 9, 1});
        script::addEntitiesToList(handler, "at once", offered);
        for (const std::uint64_t id : offered)
        {
            handler.AddEntityToList("one by one", id);
        }
        EXPECT_EQ(*handler.entityLists.find("at once"), *handler.entityLists.find("one by one"));

        script::removeEntitiesFromList(handler, "at once", Ids{1, 4, 1, 7});
        for (const std::uint64_t id : Ids{1, 4, 1, 7})
        {
            handler.RemoveEntityFromList("one by one", id);
        }
        EXPECT_EQ(*handler.entityLists.find("at once"), *handler.entityLists.find("one by one"));
    }
    EXPECT_EQ(*handler.entityLists.find("at once"),
              (Ids{9,   100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 126, 128,
                   130, 132, 134, 136, 138, 140, 142, 144, 146, 148, 150, 152, 154, 156, 158}));

    // No ids make no list; a list's own ids may be the ones removed.
    script::addEntitiesToList(handler, "none", Ids{});
    EXPECT_EQ(handler.entityLists.find("none"), nullptr);
    // own refers to the stored list, so both spans point into the list being changed. The first
    // removes 9, and the second then covers 100 and 102, leaving 28 ids that start at 104.
    const script::EntityIdList& own = *handler.entityLists.find("at once");
    script::removeEntitiesFromList(handler, "at once", std::span<const std::uint64_t>(own.ids().data(), 1));
    script::removeEntitiesFromList(handler, "at once", std::span<const std::uint64_t>(own.ids().data(), 2));
    EXPECT_EQ(own.size(), 28u);
    EXPECT_EQ(own[0], 104u);
}

TEST_F(EntityListsTest, ClearEntityListEmptiesOrRemovesOnlyTheSelectedStore)
{
    struct Case
    {
        std::string name;
        bool removeList;
    };
    const std::vector<Case> cases = {
        {"units", false}, {"units", true}, {"units\xA7", false}, {"units\xA7", true}};
    for (const Case& c : cases)
    {
        // A fresh handler per case gives empty local lists, but the global store is shared through
        // the manager and must be cleared by hand.
        script::ScenarioHandler fresh;
        manager->globalEntityLists.clear();
        const bool global = c.name.back() == '\xA7';
        fresh.AddEntityToList("units", 1);
        fresh.AddEntityToList("units\xA7", 2);
        // The other global list must come through every case untouched.
        fresh.AddEntityToList("other\xA7", 3);

        fresh.ClearEntityList(c.name, c.removeList);

        SCOPED_TRACE(c.name + (c.removeList ? " removed" : " emptied"));
        const script::EntityIdList* local = fresh.entityLists.find("units");
        ASSERT_EQ(local == nullptr, !global && c.removeList);
        if (local != nullptr)
        {
            EXPECT_EQ(*local, global ? Ids{1} : Ids{});
        }
        const auto& store = manager->globalEntityLists.entries();
        ASSERT_EQ(store.size(), global && c.removeList ? 1u : 2u);
        // The global store keeps names in their UTF-8 spelling, whatever spelling the script
        // wrote.
        EXPECT_EQ(store.back().first, "other\xC2\xA7");
        EXPECT_EQ(store.back().second, Ids{3});
        if (store.size() == 2)
        {
            // An emptied global list stays in the store with no ids.
            EXPECT_EQ(store.front().second, global ? Ids{} : Ids{2});
        }
    }
    // Clearing an unknown name, with or without removal, creates no list.
    handler.ClearEntityList("never", true);
    handler.ClearEntityList("never", false);
    EXPECT_TRUE(handler.entityLists.empty());
}

} // namespace
