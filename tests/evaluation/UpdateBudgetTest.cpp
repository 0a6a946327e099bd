#include "evaluation/EvaluationFixture.h"

#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/KeptText.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/SetBinding.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateStart.h"

#include "em5/job/Jobs.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using evaluation::EvaluationFixture;
using script::FillLimit;
using script::FillShare;
using script::KeptText;
using script::UpdateBudget;

class UpdateBudgetTest : public EvaluationFixture
{
protected:
    // The budget is one for the process: each test starts it afresh.
    UpdateBudgetTest() { UpdateBudget::get().reset(); }
    ~UpdateBudgetTest() override { UpdateBudget::get().reset(); }

    std::size_t linesAt(qsf::LogSeverity severity, const std::function<bool(const std::string&)>& matches)
    {
        std::size_t count = 0;
        for (const auto& line : log().getLines())
        {
            count += line.severity == severity && matches(line.text) ? 1 : 0;
        }
        return count;
    }
    std::size_t errorsContaining(const std::string& part)
    {
        return linesAt(qsf::LOG_ERROR,
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    std::size_t infoLinesStartingWith(const std::string& start)
    {
        return linesAt(qsf::LOG_INFO, [&start](const std::string& text) { return text.starts_with(start); });
    }

    // Stands for the map: the ids of entities that went.
    static inline std::set<std::uint64_t> sGone;
    static bool stillThere(std::uint64_t id) { return !sGone.contains(id); }
};

const std::string EFFECTS_SPENT =
    "Mark: not run yet: 100000 effects have run, the most one update of the scripts runs; it and the rest "
    "wait for the next update, where what waited goes first";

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

// A costly effect's run counts as its weight: an update takes runs while any are left, so the last
// one overdraws, and an effect heavier than a whole update still runs, alone, on a fresh one.
TEST_F(UpdateBudgetTest, AWeighedRunCountsAsItsWeight)
{
    UpdateBudget& budget = UpdateBudget::get();
    constexpr std::uint32_t MOST = UpdateBudget::MAX_EFFECT_RUNS;
    struct Case
    {
        std::uint32_t weight;
        std::size_t runs;
    };
    const std::vector<Case> cases{{1, MOST}, {7, (MOST + 6) / 7}, {MOST / 2, 2}, {MOST, 1}, {MOST * 3, 1}};
    for (const Case& c : cases)
    {
        budget.startUpdate();
        std::size_t taken = 0;
        while (taken <= MOST && budget.takeEffectRun("Heavy", c.weight))
        {
            ++taken;
        }
        EXPECT_EQ(taken, c.runs) << c.weight;
        EXPECT_FALSE(budget.effectRunsLeft()) << c.weight;
    }
}

// What the table weighs reaches the effect loop through each name's binding.
TEST_F(UpdateBudgetTest, TheEffectLoopTakesTheWeightOfEachName)
{
    const std::uint32_t weight = script::effectWeight("SendHint");
    ASSERT_GT(weight, 1u);
    EXPECT_EQ(script::ScenarioEffects::BindingFor("SendHint").weight, weight);
    script::Trigger& weighed = addTrigger("Weighed", {}, {"SendHint"});
    for (std::uint32_t made = 0; made < UpdateBudget::MAX_EFFECT_RUNS; ++made)
    {
        weighed.effects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
    }
    start();
    UpdateBudget::get().startUpdate();
    tickScript();
    EXPECT_EQ(effectSet.ran.size(), UpdateBudget::MAX_EFFECT_RUNS - weight);
}

// A name spelt wrong in the table would weigh nothing: each is an effect the runtime runs.
TEST_F(UpdateBudgetTest, EveryWeighedNameIsAnEffect)
{
    for (const auto& [name, weight] : script::weighedEffects())
    {
        const script::EffectBinding& binding = script::ScenarioEffects::BindingFor(name);
        EXPECT_TRUE(binding.set != script::NO_SET || binding.runner != script::EffectRunner::SET) << name;
        EXPECT_EQ(binding.weight, weight) << name;
        EXPECT_GT(weight, 1) << name;
    }
}

// A text larger than what is left is refused whole, and so is every later one of the update.
// What one update noted for its own end is not carried into the next: an effect that asked to run
// again is asked once, and the line of a spent update names that update's spender.
TEST_F(UpdateBudgetTest, AnUpdateForgetsTheLastOnesRunAgainAndSpender)
{
    UpdateBudget& budget = UpdateBudget::get();
    budget.startUpdate();
    budget.runAgainNextUpdate();
    budget.startUpdate();
    EXPECT_FALSE(budget.takeRunAgain());

    budget.noteSpentBy([] { return std::string("trigger \"Old\" of a/old.txt"); });
    budget.startUpdate();
    budget.noteSpentBy([] { return std::string("trigger \"New\" of a/new.txt"); });
    log().clear();
    budget.tellSpent();
    EXPECT_EQ(errorsContaining("trigger \"New\" of a/new.txt ran the last"), 1u);
    EXPECT_EQ(errorsContaining("Old"), 0u);
}

// The spender's name is kept in a fixed buffer: a longer one is cut, and says so.
TEST_F(UpdateBudgetTest, ASpendersLongNameIsCut)
{
    UpdateBudget& budget = UpdateBudget::get();
    budget.startUpdate();
    const std::string name = "trigger \"" + std::string(400, 'n') + "\" of a/long.txt";
    budget.noteSpentBy([&name] { return name; });
    log().clear();
    budget.tellSpent();
    EXPECT_EQ(errorsContaining(name.substr(0, 253) + "... ran the last"), 1u);
    EXPECT_EQ(errorsContaining("long.txt"), 0u);
}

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

// A list walk stopped by a refusal names the entry it goes on from; a later refusal in the same
// update belongs to the stopped walk and must not send it back to its first entry.
TEST_F(UpdateBudgetTest, ALaterRefusalKeepsTheEntryTheFirstStoppedAt)
{
    UpdateBudget& budget = UpdateBudget::get();
    budget.startUpdate();
    ASSERT_TRUE(budget.takeEffectRun("SetName"));
    EXPECT_TRUE(budget.takeText("SetName", UpdateBudget::MAX_TEXT_BYTES - 1));
    EXPECT_FALSE(budget.takeText("SetName", 2));
    budget.stopListAt(7);
    EXPECT_FALSE(budget.takeText("SetName", 2));
    ASSERT_TRUE(budget.takeRunAgain());
    EXPECT_EQ(budget.againEntry(), 7u);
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
        EXPECT_EQ(infoLinesStartingWith("StartScenario: waits for the next update: this one has parsed "),
                  1u);
        budget.startUpdate();
        EXPECT_TRUE(budget.takeParsedBytes("StartScenario", c.files.back()));
    }
}

// A file's work is taken whole before it is read or written: while it fits in what is left of the
// update, or when the update has run nothing but the effect itself, so a file of any size is read on
// a fresh update. Past that the effect waits for the next update, with one INFO line an update, and
// the scripts' share of this one ends without an ERROR of its runs.
TEST_F(UpdateBudgetTest, AFilesWorkPastWhatIsLeftWaitsForTheNextUpdate)
{
    UpdateBudget& budget = UpdateBudget::get();
    constexpr std::uint64_t MOST = UpdateBudget::MAX_EFFECT_RUNS;
    struct Case
    {
        std::string name;
        std::uint32_t spentBefore;
        std::uint64_t runs;
        bool taken;
    };
    const std::vector<Case> cases{
        {"what is left, exactly", 1000, MOST - 1000 - 150, true},
        {"one run more than is left", 1000, MOST - 1000 - 150 + 1, false},
        {"a file larger than an update, alone", 0, 5 * MOST, true},
        {"a file larger than an update after one other run", 1, 5 * MOST, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log().clear();
        budget.startUpdate();
        budget.spendEffectRuns(c.spentBefore);
        // The effect's own run, as the effect loop takes it.
        budget.spendEffectRuns(150);
        EXPECT_EQ(budget.takeWork("ReadJson", 4718592, c.runs, 150), c.taken);
        EXPECT_EQ(budget.takeRunAgain(), !c.taken);
        EXPECT_EQ(budget.effectRunsSpent(),
                  c.spentBefore + 150 + (c.taken ? c.runs : 0) + (c.taken ? 0 : MOST - c.spentBefore - 150));
        if (!c.taken)
        {
            // Told once; what comes after it in the update waits without a line of its own.
            EXPECT_FALSE(budget.takeWork("ReadJson", 4718592, 1, 150));
            EXPECT_FALSE(budget.takeEffectRun("Mark"));
            budget.tellSpent();
            EXPECT_EQ(errorsContaining(""), 0u);
        }
        EXPECT_EQ(infoLinesStartingWith("ReadJson: waits for the next update: its 4718592 bytes count as "),
                  c.taken ? 0u : 1u);
    }
}

// The entities the scripts made and still hold have a most for a game in each share, asked once an
// update more when full: those that went make room, an id the map handed out again counts once, what
// both peers run has a most of its own, and a new game starts from none.
TEST_F(UpdateBudgetTest, TheEntitiesScriptsHoldHaveAMostThatFreesAsTheyGo)
{
    using script::FillShare;
    UpdateBudget& budget = UpdateBudget::get();
    budget.fill().setStillThere(&stillThere);
    sGone.clear();
    std::uint64_t nextId = 1;
    // Ids of entities that went, which the map hands out again first.
    std::vector<std::uint64_t> handedOutAgain;
    // A looped maker: as many as each update makes.
    const auto makeInOneUpdate = [&](FillShare share = FillShare::ONE_PEER)
    {
        const UpdateBudget::ShareScope scope(share);
        budget.startUpdate();
        std::size_t made = 0;
        while (made <= UpdateBudget::MAX_ENTITIES && budget.takeEntity("SpawnObject"))
        {
            std::uint64_t id = nextId;
            if (handedOutAgain.empty())
            {
                ++nextId;
            }
            else
            {
                id = handedOutAgain.back();
                handedOutAgain.pop_back();
                sGone.erase(id);
            }
            budget.madeEntity(id);
            ++made;
        }
        return made;
    };
    constexpr std::size_t UPDATES_TO_FILL = FillLimit::MAX_LIVE_ENTITIES / UpdateBudget::MAX_ENTITIES;
    const auto makeInUpdates = [&](std::size_t updates)
    {
        std::size_t made = 0;
        for (std::size_t update = 0; update < updates; ++update)
        {
            made += makeInOneUpdate();
        }
        return made;
    };
    const std::string refused = "SpawnObject: not made: the scripts of this game hold 20000 entities made by "
                                "effects one peer runs alone, the most those hold at once; no such effect "
                                "makes more in this update";
    EXPECT_EQ(makeInUpdates(UPDATES_TO_FILL), FillLimit::MAX_LIVE_ENTITIES);
    EXPECT_EQ(errorsContaining(refused), 0u);

    struct Update
    {
        std::string name;
        std::function<void()> before;
        std::size_t made;
        std::size_t errors;
        FillShare share = FillShare::ONE_PEER;
    };
    std::uint64_t firstOfGame = 0;
    const std::vector<Update> updates{
        {"full", [] {}, 0, 1},
        {"still full", [] {}, 0, 2},
        {"full for one peer, what both run is apart", [] {}, UpdateBudget::MAX_ENTITIES, 2,
         FillShare::BOTH_PEERS},
        // Five of the first go.
        {"some went",
         [] {
             sGone.insert({1, 2, 3, 4, 5});
         },
         5, 3},
        {"a new game",
         [&]
         {
             budget.startGame();
             firstOfGame = nextId;
         },
         UpdateBudget::MAX_ENTITIES, 3},
        // Their ids come back to entities the scripts make before the count is next full, so the
        // count names each twice.
        {"five went and their ids were handed out again",
         [&]
         {
             for (std::uint64_t id = firstOfGame; id < firstOfGame + 5; ++id)
             {
                 sGone.insert(id);
                 handedOutAgain.push_back(id);
             }
         },
         UpdateBudget::MAX_ENTITIES, 3},
        {"full but for the five named twice",
         [&]
         {
             EXPECT_EQ(makeInUpdates(UPDATES_TO_FILL - 2),
                       FillLimit::MAX_LIVE_ENTITIES - 2 * UpdateBudget::MAX_ENTITIES);
         },
         5, 4},
    };
    for (const Update& update : updates)
    {
        update.before();
        EXPECT_EQ(makeInOneUpdate(update.share), update.made) << update.name;
        EXPECT_EQ(errorsContaining(refused), update.errors) << update.name;
    }
    EXPECT_EQ(budget.fill().liveEntities(FillShare::ONE_PEER), FillLimit::MAX_LIVE_ENTITIES);
    // Those of the last game count no more.
    EXPECT_EQ(budget.fill().liveEntities(FillShare::BOTH_PEERS), 0u);
}

// The text the scripts keep has a most for each share: a write is its new size less what it
// replaced, so an overwrite at the most still writes; text that only passes (shown, sent) is not
// kept; what the stores give back makes room, and a game's start forgets nothing they keep.
TEST_F(UpdateBudgetTest, TheTextScriptsKeepHasAMostForEachShareAndAnOverwriteKeepsOnlyTheDifference)
{
    UpdateBudget& budget = UpdateBudget::get();
    const std::size_t piece = UpdateBudget::MAX_TEXT_BYTES;
    std::vector<KeptText> pieces(FillLimit::MAX_KEPT_TEXT_BYTES / piece);
    for (KeptText& kept : pieces)
    {
        budget.startUpdate();
        ASSERT_TRUE(budget.takeKeptText("SetName", piece, 0));
        kept.keep(piece);
    }
    const std::string refused =
        "SetName: 2 bytes of text not written: the scripts of this game keep 402653184 "
        "bytes of text in effects one peer runs alone, and 402653184 is the most they keep";
    budget.startUpdate();
    EXPECT_FALSE(budget.takeKeptText("SetName", 2, 0));
    EXPECT_FALSE(budget.takeKeptText("SetName", 2, 1));
    EXPECT_EQ(errorsContaining(refused), 1u);
    EXPECT_TRUE(budget.takeKeptText("SetName", 2, 2));
    EXPECT_TRUE(budget.takeKeptText("SetName", 1, 2));
    EXPECT_TRUE(budget.takeText("ShowText", 1000));
    {
        // What both peers run has a most of its own.
        const UpdateBudget::ShareScope both(FillShare::BOTH_PEERS);
        EXPECT_TRUE(budget.takeKeptText("SetName", 2, 0));
    }
    EXPECT_EQ(budget.fill().keptTextBytes(FillShare::ONE_PEER), FillLimit::MAX_KEPT_TEXT_BYTES);
    EXPECT_EQ(budget.fill().keptTextBytes(FillShare::BOTH_PEERS), 0u);

    pieces.pop_back();
    budget.startUpdate();
    EXPECT_TRUE(budget.takeKeptText("SetName", piece, 0));

    budget.startGame();
    EXPECT_EQ(budget.fill().keptTextBytes(), FillLimit::MAX_KEPT_TEXT_BYTES - piece);
    budget.startUpdate();
    EXPECT_FALSE(budget.takeKeptText("SetName", piece + 1, 0));
}

// Each share tells its own refusal, once an update: a refusal of what one peer runs alone does not
// hide one of what both peers run.
TEST_F(UpdateBudgetTest, EachShareTellsItsOwnKeptTextRefusal)
{
    UpdateBudget& budget = UpdateBudget::get();
    KeptText alone;
    alone.keep(FillLimit::MAX_KEPT_TEXT_BYTES);
    KeptText both;
    {
        const UpdateBudget::ShareScope share(FillShare::BOTH_PEERS);
        both.keep(FillLimit::MAX_KEPT_TEXT_BYTES);
    }
    budget.startUpdate();
    EXPECT_FALSE(budget.mayKeepText("SetName", 1, 0));
    EXPECT_FALSE(budget.mayKeepText("SetName", 1, 0));
    {
        const UpdateBudget::ShareScope share(FillShare::BOTH_PEERS);
        EXPECT_FALSE(budget.mayKeepText("SetName", 1, 0));
    }
    EXPECT_EQ(errorsContaining("keep 402653184 bytes of text in effects one peer runs alone"), 1u);
    EXPECT_EQ(errorsContaining("keep 402653184 bytes of text in effects both peers run"), 1u);
}

// What a store keeps is given back to the share it was kept for, whichever share runs when it goes.
TEST_F(UpdateBudgetTest, KeptTextGoesBackToTheShareItWasKeptFor)
{
    const FillLimit& fill = UpdateBudget::get().fill();
    auto kept = std::make_unique<KeptText>();
    kept->keep(5);
    {
        const UpdateBudget::ShareScope both(FillShare::BOTH_PEERS);
        kept->keep(7);
        KeptText copy = *kept;
        EXPECT_EQ(fill.keptTextBytes(FillShare::BOTH_PEERS), 14u);
        // A release takes from the current share first.
        kept->release(8);
    }
    EXPECT_EQ(fill.keptTextBytes(FillShare::ONE_PEER), 4u);
    EXPECT_EQ(fill.keptTextBytes(FillShare::BOTH_PEERS), 0u);
    KeptText moved = std::move(*kept);
    kept.reset();
    EXPECT_EQ(fill.keptTextBytes(), 4u);
    moved.replace(3);
    EXPECT_EQ(fill.keptTextBytes(FillShare::ONE_PEER), 3u);
}

// A script's own string variables and JSON values keep their text until overwritten, removed, or
// the script's handler goes; another script's text stays kept.
TEST_F(UpdateBudgetTest, AScriptsOwnTextIsReleasedWhenOverwrittenRemovedOrItsHandlerGoes)
{
    UpdateBudget& budget = UpdateBudget::get();
    const FillLimit& fill = budget.fill();
    budget.startUpdate();
    auto own = std::make_unique<script::ScenarioHandler>();
    struct Step
    {
        std::string name;
        std::function<bool()> write;
        std::size_t kept;
    };
    const std::vector<Step> steps{
        {"written", [&] { return own->WriteStringVariable("Set", "a", std::string(100, 'x')); }, 100},
        {"overwritten shorter", [&] { return own->WriteStringVariable("Set", "a", std::string(30, 'x')); },
         30},
        {"appended", [&] { return own->AppendToStringVariable("Append", "a", std::string(20, 'y')); }, 50},
        {"another", [&] { return own->WriteStringVariable("Set", "b", std::string(10, 'z')); }, 60},
        {"removed",
         [&]
         {
             own->EraseLocalStringVariable("b");
             return true;
         },
         50},
        {"a value list's value",
         [&]
         {
             own->AddValueToValueList("l", std::string(7, 'v'));
             return true;
         },
         50 + 7 + FillLimit::BYTES_PER_KEPT_VALUE},
        {"another script's", [&] { return handler->WriteStringVariable("Set", "c", std::string(5, 'w')); },
         55 + 7 + FillLimit::BYTES_PER_KEPT_VALUE},
    };
    for (const Step& step : steps)
    {
        EXPECT_TRUE(step.write()) << step.name;
        EXPECT_EQ(fill.keptTextBytes(), step.kept) << step.name;
    }
    own.reset();
    EXPECT_EQ(fill.keptTextBytes(), 5u);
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
        {"the other job after a restart", {realtime, realtime}, 2},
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
