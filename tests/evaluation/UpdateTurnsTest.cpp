#include "scenario/runtime/UpdateTurns.h"
#include "scenario/runtime/UpdateBudget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The line of those that wait for their turn, kept without erasing from its middle: one that stops
// waiting leaves a place behind, which must never give it a turn out of its order.
namespace
{

using script::UpdateBudget;
using script::UpdateTurns;
using Turns = std::vector<std::string>;

class Taker : public script::TurnTaker
{
public:
    Taker(std::string name, Turns& turns) : mName(std::move(name)), mTurns(turns) {}

    void waitFor(bool ranNothing) { waitForTurn(ranNothing); }
    // What its turn does; true when it is done waiting.
    std::function<bool()> onTurn = [] { return true; };

protected:
    bool takeTurn() override
    {
        mTurns.push_back(mName);
        return onTurn();
    }
    std::string turnOwner() const override { return mName; }

private:
    std::string mName;
    Turns& mTurns;
};

void nextUpdate()
{
    UpdateBudget::get().startUpdate();
    UpdateTurns::get().startUpdate(qsf::Time::fromMilliseconds(33), {});
}

class UpdateTurnsTest : public ::testing::Test
{
protected:
    ~UpdateTurnsTest() override { UpdateBudget::get().reset(); }
    Turns turns;
};

// One that is done in its turn and made to wait again later in the same update goes where it began
// to wait anew, behind one cut before it; and once done it takes no more turns.
TEST_F(UpdateTurnsTest, OneThatWaitsAgainTakesItsNewPlace)
{
    Taker first("A", turns);
    Taker second("B", turns);
    Taker third("C", turns);
    for (Taker* taker : {&first, &second, &third})
    {
        taker->waitFor(false);
    }
    third.onTurn = [&first]
    {
        first.waitFor(false);
        return false;
    };
    nextUpdate();
    EXPECT_EQ(turns, (Turns{"A", "B", "C"}));
    turns.clear();
    third.onTurn = [] { return false; };
    nextUpdate();
    EXPECT_EQ(turns, (Turns{"C", "A"}));
    turns.clear();
    third.onTurn = [] { return true; };
    nextUpdate();
    nextUpdate();
    EXPECT_EQ(turns, (Turns{"C"}));
    EXPECT_FALSE(first.waitsForTurn());
}

// One that leaves while it waits, in another's turn or between updates, gets no turn, and those
// behind it keep their order.
TEST_F(UpdateTurnsTest, OneThatLeavesGetsNoTurn)
{
    Taker first("A", turns);
    auto second = std::make_unique<Taker>("B", turns);
    auto third = std::make_unique<Taker>("C", turns);
    Taker fourth("D", turns);
    for (Taker* taker : {&first, second.get(), third.get(), &fourth})
    {
        taker->waitFor(false);
    }
    first.onTurn = [&third]
    {
        third.reset();
        return true;
    };
    second.reset();
    nextUpdate();
    EXPECT_EQ(turns, (Turns{"A", "D"}));
    EXPECT_FALSE(fourth.waitsForTurn());
}

} // namespace
