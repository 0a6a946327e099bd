#include "scenario/runtime/RecordList.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace
{

using List = script::RecordList<int>;

std::vector<int> itemsOf(const List& list)
{
    const std::span<const int> items = list;
    return {items.begin(), items.end()};
}

// Copies share one list until one of them is written: the writer gets a list of its own, and
// no other copy sees the change. Each write is tried on the copy and on the original.
TEST(RecordList, CopiesShareOneListUntilOneOfThemIsWritten)
{
    struct Case
    {
        std::string name;
        std::function<void(List&)> write;
        std::vector<int> written;
    };
    const std::vector<Case> cases = {
        {"push_back", [](List& list) { list.push_back(4); }, {1, 2, 3, 4}},
        {"resize", [](List& list) { list.resize(1); }, {1}},
        {"clear", [](List& list) { list.clear(); }, {}},
        {"assignment", [](List& list) { list = {7}; }, {7}},
    };
    for (const Case& testCase : cases)
    {
        for (const bool writeTheCopy : {true, false})
        {
            SCOPED_TRACE(testCase.name + (writeTheCopy ? " of the copy" : " of the original"));
            List original = {1, 2, 3};
            List copy = original;
            ASSERT_TRUE(copy.SharesItemsWith(original));
            ASSERT_EQ(copy.data(), original.data());

            List& written = writeTheCopy ? copy : original;
            const List& other = writeTheCopy ? original : copy;
            testCase.write(written);
            EXPECT_EQ(itemsOf(written), testCase.written);
            EXPECT_EQ(itemsOf(other), (std::vector<int>{1, 2, 3}));
            EXPECT_FALSE(written.SharesItemsWith(other));
        }
    }
}

// A list grows in place while it is its own, as the parser builds it.
TEST(RecordList, AListOfItsOwnIsWrittenInPlaceAndAMovedFromListIsEmpty)
{
    List list;
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.SharesItemsWith(List()));
    for (int item = 0; item < 100; ++item)
    {
        list.push_back(item);
    }
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(list.back(), 99);
    EXPECT_EQ(list.at(42), 42);
    EXPECT_THROW((void)list.at(100), std::out_of_range);

    const int* items = list.data();
    List moved = std::move(list);
    EXPECT_EQ(moved.data(), items);
    EXPECT_EQ(moved.size(), 100u);
    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): what is left is what is tested
    EXPECT_EQ(list.begin(), list.end());
}

} // namespace
