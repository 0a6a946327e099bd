/*
 * Tests JSON roots and value lists. The handler stores a JSON root as its own copy and returns a
 * copy, so later changes on either side don't reach it. A value list keeps each text once, in the
 * order first added. Reading a missing name of either kind creates an empty entry.
 */
#include "HandlerFixture.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using JsonAndValueListsTest = HandlerFixture;

TEST_F(JsonAndValueListsTest, JsonTreesAreStoredAndReturnedAsCopies)
{
    boost::property_tree::ptree tree;
    tree.put("unit.name", "engine");
    handler.SetJsonRoot("config", tree);
    tree.put("unit.name", "changed after storing");

    boost::property_tree::ptree read = handler.GetJsonRoot("config");
    EXPECT_EQ(read.get<std::string>("unit.name"), "engine");
    read.put("unit.name", "changed after reading");
    EXPECT_EQ(handler.GetJsonRoot("config").get<std::string>("unit.name"), "engine");

    // The read creates an empty "missing" entry, so two roots exist.
    EXPECT_TRUE(handler.GetJsonRoot("missing").empty());
    EXPECT_EQ(handler.jsonRoots.size(), 2u);

    // Setting an empty tree replaces the stored one and does not remove its entry.
    handler.SetJsonRoot("config", boost::property_tree::ptree());
    EXPECT_TRUE(handler.GetJsonRoot("config").empty());
    EXPECT_EQ(handler.jsonRoots.size(), 2u);
}

TEST_F(JsonAndValueListsTest, ValueListsHoldEachTextOnceInOrder)
{
    handler.AddValueToValueList("names", "b");
    handler.AddValueToValueList("names", "a");
    handler.AddValueToValueList("names", "b");

    EXPECT_EQ(handler.GetValueList("names"), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(handler.GetValueList("other").empty());
    EXPECT_EQ(handler.valueLists.size(), 2u);
}

} // namespace
