#include "evaluation/EvaluationFixture.h"

#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateStart.h"

#include "em5/job/Jobs.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace
{

using evaluation::EvaluationFixture;
using script::UpdateBudget;

class UpdateBudgetTest : public EvaluationFixture
{
protected:
    std::size_t errorsContaining(const std::string& part)
    {
        std::size_t count = 0;
        for (const auto& line : log().getLines())
        {
            count += line.severity == qsf::LOG_ERROR && line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Fakes the process's size for the limit on what scripts fill.
    static inline std::size_t sProcessBytes = 0;
    static std::size_t processBytes() { return sProcessBytes; }
};

const std::string EFFECTS_SPENT =
    "Mark: not run: 100000 effects have run, the most one update of the scripts "
    "runs; no effect runs more in this update";

// The effect that would run once more than the update's most stops there with one error, the
// triggers after it wait with their state as it was, and the next update runs them.
TEST_F(UpdateBudgetTest, EffectRunsStopAtTheMostOfOneUpdateAndLaterTriggersWait)
{
    script::Trigger& many = addTrigger("Many", {}, {});
    for (std::uint32_t made = 0; made <= UpdateBudget::MAX_EFFECT_RUNS; ++made)
    {
        many.effects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
    }
    effectSet.actions["Later"] = [] {};
    addTrigger("Later", {}, {"Later"});
    start();
    UpdateBudget::get().startUpdate();
    tickScript();
    EXPECT_EQ(effectSet.ran.size(), UpdateBudget::MAX_EFFECT_RUNS);
    EXPECT_EQ(errorsContaining(EFFECTS_SPENT), 1u);
    EXPECT_TRUE(trigger(1).active);

    effectSet.ran.clear();
    tickScript();
    EXPECT_TRUE(effectSet.ran.empty()) << "the update has not started afresh";

    UpdateBudget::get().startUpdate();
    tickScript();
    EXPECT_EQ(effectSet.ran, std::vector<std::string>{"Later"});
    EXPECT_FALSE(trigger(1).active);
    EXPECT_EQ(errorsContaining(EFFECTS_SPENT), 1u);
}

TEST_F(UpdateBudgetTest, EveryKindStopsAtItsFigureWithOneErrorAnUpdate)
{
    UpdateBudget& budget = UpdateBudget::get();
    struct Case
    {
        std::string kind;
        std::function<bool()> takeOne;
        std::size_t most;
        std::string error;
    };
    const std::vector<Case> cases{
        {"entities", [&] { return budget.takeEntity("SpawnObject"); }, UpdateBudget::MAX_ENTITIES,
         "SpawnObject: stopped at 2000 entities"},
        {"text", [&] { return budget.takeText("SetName", 1024); }, UpdateBudget::MAX_TEXT_BYTES / 1024,
         "SetName: 1024 bytes of text not written: 16777216 of the 16777216 bytes"},
        {"effects", [&] { return budget.takeEffectRun("Mark"); }, UpdateBudget::MAX_EFFECT_RUNS,
         EFFECTS_SPENT},
        {"blocks", [&] { return budget.takeBlockRun(2, 7); }, UpdateBudget::MAX_BLOCK_RUNS,
         "UseConditionalBlock: block 2 of trigger 7 is not run, nor any later block of this update: 10000"},
    };
    for (const Case& c : cases)
    {
        log().clear();
        for (int update = 0; update < 2; ++update)
        {
            budget.startUpdate();
            std::size_t taken = 0;
            while (taken <= c.most && c.takeOne())
            {
                ++taken;
            }
            EXPECT_EQ(taken, c.most) << c.kind;
            EXPECT_FALSE(c.takeOne()) << c.kind;
            EXPECT_EQ(errorsContaining(c.error), static_cast<std::size_t>(update + 1)) << c.kind;
        }
    }
}

// A text larger than what is left is refused whole, and so is every later one of the update.
TEST_F(UpdateBudgetTest, ATextPastWhatIsLeftSpendsTheUpdatesText)
{
    UpdateBudget& budget = UpdateBudget::get();
    budget.startUpdate();
    EXPECT_TRUE(budget.takeText("SetName", UpdateBudget::MAX_TEXT_BYTES - 10));
    EXPECT_FALSE(budget.takeText("SetName", 11));
    EXPECT_FALSE(budget.takeText("SetName", 1));
    EXPECT_EQ(errorsContaining("SetName: 11 bytes of text not written"), 1u);
    budget.startUpdate();
    EXPECT_TRUE(budget.takeText("SetName", UpdateBudget::MAX_TEXT_BYTES));
}

// The first file of an update is parsed whatever its size; one past the figure waits for the next
// update, and so does every later one of this update, with one line an update.
TEST_F(UpdateBudgetTest, ScriptParsedPastTheFigureWaitsForTheNextUpdate)
{
    UpdateBudget& budget = UpdateBudget::get();
    constexpr std::size_t MOST = UpdateBudget::MAX_PARSED_BYTES;
    struct Case
    {
        std::string name;
        std::vector<std::size_t> files;
        std::vector<bool> taken;
    };
    const std::vector<Case> cases{
        {"a file larger than the figure, alone", {2 * MOST, 1}, {true, false}},
        {"files up to the figure", {MOST / 2, MOST - MOST / 2, 1}, {true, true, false}},
        {"a smaller file after one that waits", {MOST / 2, MOST, 1}, {true, false, false}},
    };
    const auto waitLines = [this]
    {
        std::size_t count = 0;
        for (const auto& line : log().getLines())
        {
            count += line.severity == qsf::LOG_INFO &&
                     line.text.starts_with("StartScenario: waits for the next update: this one has parsed ");
        }
        return count;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log().clear();
        budget.startUpdate();
        std::vector<bool> taken;
        for (const std::size_t bytes : c.files)
        {
            taken.push_back(budget.takeParsedBytes("StartScenario", bytes));
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(waitLines(), 1u);
        budget.startUpdate();
        EXPECT_TRUE(budget.takeParsedBytes("StartScenario", c.files.back()));
    }
}

// Past the growth scripts may fill, making and writing are refused with one error an update, and
// are allowed again once the game has shrunk back; effects still run meanwhile.
TEST_F(UpdateBudgetTest, WhatScriptsFillOverAGameHasALimit)
{
    UpdateBudget& budget = UpdateBudget::get();
    sProcessBytes = std::size_t{100} << 20;
    budget.setMemoryMeasure(&processBytes);
    budget.startUpdate();
    const std::string refused =
        "refused: the game has grown by 257 MiB since its scripts started, more than the "
        "256 MiB scripts may fill";

    // Measured only every so many entities: the growth is seen at the next measure.
    sProcessBytes += UpdateBudget::MAX_MEMORY_GROWTH + (std::size_t{1} << 20);
    std::size_t made = 0;
    while (made < UpdateBudget::MAX_ENTITIES && budget.takeEntity("SpawnObject"))
    {
        ++made;
    }
    EXPECT_EQ(made, UpdateBudget::ENTITIES_PER_MEASURE - 1);
    EXPECT_FALSE(budget.takeText("SetName", 1));
    EXPECT_TRUE(budget.takeEffectRun("Mark"));
    EXPECT_EQ(errorsContaining("SpawnObject: " + refused), 1u);
    EXPECT_EQ(errorsContaining(refused), 1u);

    budget.startUpdate();
    EXPECT_FALSE(budget.takeText("SetName", 1));
    EXPECT_FALSE(budget.takeEntity("SpawnObject"));
    EXPECT_EQ(errorsContaining("SetName: " + refused), 1u);
    EXPECT_EQ(errorsContaining(refused), 2u);

    sProcessBytes = std::size_t{200} << 20;
    budget.startUpdate();
    EXPECT_TRUE(budget.takeText("SetName", 1));
    EXPECT_TRUE(budget.takeEntity("SpawnObject"));
    EXPECT_EQ(errorsContaining(refused), 2u);
}

// An update starts where one of the scripts' jobs ticks again, whatever the order of the jobs and
// whether both tick.
TEST_F(UpdateBudgetTest, AnUpdateStartsWhereAJobTicksAgain)
{
    script::UpdateStart updates;
    updates.start();
    struct Case
    {
        std::string name;
        std::vector<std::uint32_t> jobs;
        std::size_t starts;
    };
    const std::uint32_t realtime = em5::Jobs::REALTIME_GUI_DEBUG;
    const std::uint32_t simulation = em5::Jobs::SIMULATION_LOGIC;
    const std::vector<Case> cases{
        {"both, three frames", {realtime, simulation, realtime, simulation, realtime, simulation}, 3},
        {"simulation first", {simulation, realtime, simulation, realtime}, 2},
        {"only one job", {simulation, simulation, simulation}, 3},
    };
    for (const Case& c : cases)
    {
        updates.stop();
        updates.start();
        std::size_t starts = 0;
        for (const std::uint32_t job : c.jobs)
        {
            // An update's spent effect shows whether the tick started a new one.
            UpdateBudget& budget = UpdateBudget::get();
            while (budget.takeEffectRun("Mark"))
            {
            }
            tick(job, qsf::Time::fromMilliseconds(33));
            starts += budget.effectRunsLeft() ? 1 : 0;
        }
        EXPECT_EQ(starts, c.starts) << c.name;
    }
    updates.stop();
}

} // namespace
