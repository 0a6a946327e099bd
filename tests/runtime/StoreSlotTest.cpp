// A slot a record took in one store reads in every store that holds the same names in
// the same order, so that entries of one script file share it, and in no other store.
#include "scenario/runtime/NamedStore.h"
#include "scenario/runtime/PooledText.h"
#include "scenario/runtime/StoreLayout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace
{

using Store = script::NamedStore<float>;

Store storeOf(std::initializer_list<std::pair<const char*, float>> values)
{
    Store store;
    for (const auto& [name, value] : values)
    {
        store.set(name, value);
    }
    return store;
}

TEST(StoreSlotTest, ASlotReadsInEveryStoreOfTheSameNamesInTheSameOrderAndInNoOther)
{
    Store one = storeOf({{"p", 1.0f}, {"q", 2.0f}, {"r", 3.0f}});
    Store two = storeOf({{"p", 10.0f}, {"q", 20.0f}, {"r", 30.0f}});
    const script::StoreSlot q = one.slotOf("q");
    ASSERT_NE(two.at(q), nullptr);
    EXPECT_EQ(*two.at(q), 20.0f);
    EXPECT_EQ(*one.at(q), 2.0f);

    // Other orders, fewer names (the slot's position past the end), more names, and a
    // store that once held the names and was cleared.
    Store swapped = storeOf({{"q", 1.0f}, {"p", 2.0f}, {"r", 3.0f}});
    Store shorter = storeOf({{"p", 1.0f}});
    Store longer = storeOf({{"p", 1.0f}, {"q", 2.0f}, {"r", 3.0f}, {"s", 4.0f}});
    Store cleared = storeOf({{"p", 1.0f}, {"q", 2.0f}, {"r", 3.0f}});
    cleared.clear();
    for (Store* other : {&swapped, &shorter, &longer, &cleared})
    {
        EXPECT_EQ(other->at(q), nullptr);
    }

    // A copy holds the same names: the slot reads in it, and goes on reading in both
    // while they add the same names.
    Store copy = two;
    EXPECT_EQ(*copy.at(q), 20.0f);
    copy.set("s", 4.0f);
    longer.set("t", 5.0f);
    two.set("s", 40.0f);
    const script::StoreSlot s = copy.slotOf("s");
    EXPECT_EQ(*two.at(s), 40.0f);
    EXPECT_EQ(longer.at(s), nullptr);
}

TEST(StoreSlotTest, AfterAnEarlierNameIsErasedASlotReadsWhereTheNamesStandAlike)
{
    Store one = storeOf({{"p", 1.0f}, {"q", 2.0f}, {"r", 3.0f}});
    Store two = storeOf({{"p", 10.0f}, {"q", 20.0f}, {"r", 30.0f}});
    const script::StoreSlot before = one.slotOf("r");
    ASSERT_TRUE(one.erase("p"));
    // "r" moved: the slot taken before reaches nothing in the store that erased, and
    // still its own "r" in the one that did not.
    EXPECT_EQ(one.at(before), nullptr);
    EXPECT_EQ(*two.at(before), 30.0f);

    const script::StoreSlot after = one.slotOf("r");
    EXPECT_EQ(*one.at(after), 3.0f);
    EXPECT_EQ(two.at(after), nullptr);
    ASSERT_TRUE(two.erase("p"));
    EXPECT_EQ(*two.at(after), 30.0f);
    EXPECT_EQ(two.at(before), nullptr);
    // Erasing a later name moves nothing before it, but the names differ from then on.
    ASSERT_TRUE(one.erase("r"));
    EXPECT_EQ(one.at(after), nullptr);
}

TEST(StoreSlotTest, ForgottenStepsCostSharingButNeverAWrongValue)
{
    Store before = storeOf({{"forgotten_p", 1.0f}, {"forgotten_q", 2.0f}});
    const script::StoreSlot q = before.slotOf("forgotten_q");
    // Steps from layouts no store has, enough to fill what is remembered.
    const std::string& name = script::PooledText("forgotten_filler").str();
    for (std::size_t step = 0; step <= script::MOST_LAYOUT_STEPS; ++step)
    {
        script::layoutAfter(~static_cast<script::StoreLayout>(step), name);
    }
    Store after = storeOf({{"forgotten_p", 10.0f}, {"forgotten_q", 20.0f}});
    EXPECT_EQ(after.at(q), nullptr);
    EXPECT_EQ(*before.at(q), 2.0f);
    // Stores built since share again.
    Store later = storeOf({{"forgotten_p", 100.0f}, {"forgotten_q", 200.0f}});
    EXPECT_EQ(*later.at(after.slotOf("forgotten_q")), 200.0f);
}

} // namespace
