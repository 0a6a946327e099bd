#include "testing/HostFixture.h"

#include "em5/game/units/OrderInfo.h"
#include "em5/game/units/OrderInfoManager.h"
#include "em5/game/units/UnitPool.h"

#include <string>
#include <vector>

namespace
{

using UnitPoolTest = host::testing::HostFixture;

// A maximum stays within 0 to the int range: an amount added at either end stops there.
TEST_F(UnitPoolTest, AnAddedAmountStopsAtTheEndsOfTheRange)
{
    constexpr int MOST = 2147483647;
    struct Case
    {
        int before;
        int amount;
        int expected;
    };
    const std::vector<Case> cases{
        {MOST, 1, MOST}, {MOST, MOST, MOST}, {MOST, -MOST - 1, 0}, {0, -MOST - 1, 0}, {3, -2, 1},
    };
    const em5::OrderInfo rtw("RTW");
    for (const Case& c : cases)
    {
        em5::UnitPool pool;
        pool.setNumberMaxAvailable("RTW", c.before);
        pool.increaseNumberAvailable("RTW", c.amount);
        EXPECT_EQ(pool.getNumberMaxAvailable(rtw), c.expected) << c.before << " + " << c.amount;
    }
}

// An order info added again under its name replaces the old one, in the look-up and in the list.
TEST_F(UnitPoolTest, AnOrderInfoAddedAgainReplacesTheOldOneWhereverItIsFound)
{
    em5::OrderInfoManager orderInfos;
    orderInfos.addOrderInfo("RTW").setPersonnelSpace(2);
    orderInfos.addOrderInfo("Paramedic");
    em5::OrderInfo& again = orderInfos.addOrderInfo("RTW");

    EXPECT_EQ(orderInfos.getOrderInfoById(qsf::StringHash("RTW")), &again);
    EXPECT_EQ(again.getPersonnelSpace(), 0u);
    const std::vector<em5::OrderInfo*> elements = orderInfos.getElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->getName(), "Paramedic");
    EXPECT_EQ(elements[1], &again);
    EXPECT_EQ(orderInfos.getOrderInfoById(qsf::StringHash("Ghost")), nullptr);
}

} // namespace
