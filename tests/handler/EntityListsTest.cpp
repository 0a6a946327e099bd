#include "HandlerFixture.h"

#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using EntityListsTest = HandlerFixture;
using Ids = std::vector<std::uint64_t>;

TEST_F(EntityListsTest, GetEntityIdsFromStringReadsIdsOrNamesAList)
{
    handler.AddEntityToList("1 x", 9);
    struct Case
    {
        std::string text;
        Ids expected;
        bool namesAList;
    };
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
        EXPECT_EQ(handler.entityLists.find(c.text) != nullptr, c.namesAList) << '"' << c.text << '"';
    }
}

TEST_F(EntityListsTest, AddKeepsOneEntryPerIdAndRemoveTakesEveryCopy)
{
    handler.AddEntityToList("list", 4);
    handler.AddEntityToList("list", 4);
    handler.AddEntityToList("list", 5);
    EXPECT_EQ(handler.GetEntityIdsFromString("list"), (Ids{4, 5}));

    // Another writer may have put an id in twice.
    manager->globalEntityLists.set("g\xA7", Ids{7, 8, 7});
    handler.RemoveEntityFromList("g\xA7", 7);
    EXPECT_EQ(manager->globalEntityLists.entries().front().second, (Ids{8}));

    handler.RemoveEntityFromList("list", 4);
    handler.RemoveEntityFromList("missing", 4);
    EXPECT_EQ(handler.GetEntityIdsFromString("list"), (Ids{5}));
    EXPECT_EQ(handler.entityLists.find("missing"), nullptr);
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
        script::ScenarioHandler fresh;
        manager->globalEntityLists.clear();
        const bool global = c.name.back() == '\xA7';
        fresh.AddEntityToList("units", 1);
        fresh.AddEntityToList("units\xA7", 2);
        fresh.AddEntityToList("other\xA7", 3);

        fresh.ClearEntityList(c.name, c.removeList);

        SCOPED_TRACE(c.name + (c.removeList ? " removed" : " emptied"));
        const Ids* local = fresh.entityLists.find("units");
        ASSERT_EQ(local == nullptr, !global && c.removeList);
        if (local != nullptr)
        {
            EXPECT_EQ(*local, global ? Ids{1} : Ids{});
        }
        const auto& store = manager->globalEntityLists.entries();
        ASSERT_EQ(store.size(), global && c.removeList ? 1u : 2u);
        EXPECT_EQ(store.back().first, "other\xA7");
        EXPECT_EQ(store.back().second, Ids{3});
        if (store.size() == 2)
        {
            EXPECT_EQ(store.front().second, global ? Ids{} : Ids{2});
        }
    }
    handler.ClearEntityList("never", true);
    handler.ClearEntityList("never", false);
    EXPECT_TRUE(handler.entityLists.empty());
}

} // namespace
