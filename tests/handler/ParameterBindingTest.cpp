// Bound parameters must mean exactly what the handler's services make of their texts,
// however the stores change between two readings.
#include "HandlerFixture.h"

#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/TextTables.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using handler_testing::SECTION_SIGN_1252;
using handler_testing::SECTION_SIGN_UTF8;
using ParameterBindingTest = HandlerFixture;
using Ids = std::vector<std::uint64_t>;

Ids asIds(std::span<const std::uint64_t> ids)
{
    return Ids(ids.begin(), ids.end());
}

std::vector<std::string> numericNames(const script::ScenarioHandler& handler)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : handler.numericVariables.entries())
    {
        names.push_back(name);
    }
    return names;
}

TEST_F(ParameterBindingTest, ReadsEachTextAsTheServicesDo)
{
    handler.SetNumericVariable("speed", 4.5f);
    handler.SetStringVariable("greeting", "hello");
    handler.AddEntityToList("crew", 7);
    struct Case
    {
        std::string text;
        float number;
        std::string resolved;
        Ids ids;
    };
    const std::vector<Case> cases{
        {"12.5", 12.5f, "12.5", Ids{}},
        {"speed", 4.5f, "speed", Ids{}},
        {"svar(greeting", 0.0f, "hello", Ids{}},
        {"crew", 0.0f, "crew", Ids{7}},
        {"3 4", 0.0f, "3 4", Ids{3, 4}},
        {"3  4", 0.0f, "3  4", Ids{3, 4}},
        {"", 0.0f, "", Ids{}},
    };
    for (const Case& c : cases)
    {
        // A second handler with the same stores answers through its services.
        script::ScenarioHandler reference;
        reference.SetNumericVariable("speed", 4.5f);
        reference.SetStringVariable("greeting", "hello");
        reference.AddEntityToList("crew", 7);
        const script::Parameter parameter(c.text);
        for (int reading = 0; reading < 2; ++reading)
        {
            EXPECT_EQ(parameter.number(handler), reference.GetNumericValue(c.text)) << '"' << c.text << '"';
            EXPECT_EQ(parameter.resolvedText(handler), reference.ReplaceStringVariable(c.text)) << c.text;
            EXPECT_EQ(asIds(parameter.ids(handler)), reference.GetEntityIdsFromString(c.text)) << c.text;
        }
        EXPECT_EQ(parameter.resolvedText(handler), c.resolved);
        EXPECT_EQ(asIds(parameter.ids(handler)), c.ids) << c.text;
    }
    EXPECT_EQ(script::Parameter("<=").comparison(), script::COMPARISON_LESS_EQUAL);
    EXPECT_EQ(script::Parameter(":").arithmetic(), script::ARITHMETIC_DIVIDE);
    EXPECT_EQ(script::Parameter("/").arithmetic(), script::ARITHMETIC_ADD);
}

TEST_F(ParameterBindingTest, AVariableReadFirstByAParameterTakesItsPlaceInCreationOrder)
{
    handler.SetNumericVariable("first", 1.0f);
    const script::Parameter later("second");
    EXPECT_EQ(later.number(handler), 0.0f);
    handler.SetNumericVariable("third", 3.0f);
    EXPECT_EQ(numericNames(handler), (std::vector<std::string>{"first", "second", "third"}));

    // Writing through the parameter creates nothing new and keeps the order.
    later.setNumber(handler, 2.0f);
    EXPECT_EQ(handler.GetNumericValue("second"), 2.0f);
    EXPECT_EQ(numericNames(handler), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ParameterBindingTest, SharedAndLocalNamesThatLookAlikeStayApart)
{
    const script::Parameter local("score");
    const script::Parameter shared("score" + SECTION_SIGN_1252);
    local.setNumber(handler, 1.0f);
    shared.setNumber(handler, 2.0f);
    EXPECT_EQ(local.number(handler), 1.0f);
    EXPECT_EQ(shared.number(handler), 2.0f);
    EXPECT_EQ(handler.numericVariables.size(), 1u);
    EXPECT_EQ(manager->globalNumericVariables.size(), 1u);

    // The shared one is the same for every script.
    script::ScenarioHandler other;
    EXPECT_EQ(shared.number(other), 2.0f);
    EXPECT_EQ(local.number(other), 0.0f);
}

TEST_F(ParameterBindingTest, ATextThatIsANumberReadsAsItselfButNamesAVariableWhenWritten)
{
    const script::Parameter five("5");
    EXPECT_EQ(five.number(handler), 5.0f);
    five.setNumber(handler, 9.0f);
    EXPECT_EQ(five.number(handler), 5.0f);
    ASSERT_NE(handler.numericVariables.find("5"), nullptr);
    EXPECT_EQ(*handler.numericVariables.find("5"), 9.0f);
}

TEST_F(ParameterBindingTest, ABoundParameterSeesLaterWritesAndAVariableCreatedAfterIt)
{
    const script::Parameter number("level");
    const script::Parameter text("svar(title");
    const script::Parameter list("units");
    EXPECT_EQ(number.number(handler), 0.0f);
    EXPECT_EQ(text.resolvedText(handler), "");
    EXPECT_TRUE(list.ids(handler).empty());

    handler.SetNumericVariable("level", 3.0f);
    handler.SetStringVariable("title", "Harbour");
    handler.AddEntityToList("units", 11);
    EXPECT_EQ(number.number(handler), 3.0f);
    EXPECT_EQ(text.resolvedText(handler), "Harbour");
    EXPECT_EQ(asIds(list.ids(handler)), Ids{11});

    // A shared name read while there is no manager binds nothing; once a manager holds
    // the variable, the parameter finds it.
    const script::Parameter shared("late" + SECTION_SIGN_1252);
    manager.reset();
    EXPECT_EQ(shared.number(handler), 0.0f);
    manager = std::make_unique<script::MapScriptManager>(false);
    manager->globalNumericVariables.set("late" + SECTION_SIGN_1252, 8.0f);
    EXPECT_EQ(shared.number(handler), 8.0f);
}

TEST_F(ParameterBindingTest, ARemovedVariableOrListIsLookedUpAgain)
{
    handler.AddEntityToList("gone", 1);
    handler.AddEntityToList("kept", 2);
    const script::Parameter gone("gone");
    const script::Parameter kept("kept");
    EXPECT_EQ(asIds(gone.ids(handler)), Ids{1});
    EXPECT_EQ(asIds(kept.ids(handler)), Ids{2});

    // Removing the first list moves the second one to its place.
    handler.ClearEntityList("gone", true);
    EXPECT_EQ(asIds(kept.ids(handler)), Ids{2});
    EXPECT_TRUE(gone.ids(handler).empty());
    EXPECT_EQ(handler.entityLists.size(), 2u);
    EXPECT_EQ(handler.entityLists.entries()[0].first, "kept");

    handler.numericVariables.set("a", 1.0f);
    handler.numericVariables.set("b", 2.0f);
    const script::Parameter b("b");
    EXPECT_EQ(b.number(handler), 2.0f);
    handler.numericVariables.erase("a");
    EXPECT_EQ(b.number(handler), 2.0f);
    handler.numericVariables.clear();
    EXPECT_EQ(b.number(handler), 0.0f);
}

TEST_F(ParameterBindingTest, AScriptRestartedInTheSameMemoryNeverReadsTheOldStores)
{
    // Storage for a handler that a restarted script gets at the same address.
    alignas(script::ScenarioHandler) unsigned char storage[sizeof(script::ScenarioHandler)];
    const script::Parameter counter("counter");
    const script::Parameter text("svar(name");

    auto* first = new (storage) script::ScenarioHandler();
    first->SetNumericVariable("other", 1.0f);
    first->SetNumericVariable("counter", 5.0f);
    first->SetStringVariable("name", "first");
    EXPECT_EQ(counter.number(*first), 5.0f);
    EXPECT_EQ(text.resolvedText(*first), "first");
    first->~ScenarioHandler();

    auto* second = new (storage) script::ScenarioHandler();
    EXPECT_EQ(counter.number(*second), 0.0f);
    EXPECT_EQ(text.resolvedText(*second), "");
    EXPECT_EQ(numericNames(*second), (std::vector<std::string>{"counter"}));
    second->~ScenarioHandler();
}

TEST_F(ParameterBindingTest, ANewManagerNeverLendsItsSharedStoreToOldSlots)
{
    const std::string name = "total" + SECTION_SIGN_1252;
    const script::Parameter shared(name);
    shared.setNumber(handler, 4.0f);
    EXPECT_EQ(shared.number(handler), 4.0f);

    // A hot reload builds the new manager while the old one still exists, then drops it.
    auto reloaded = std::make_unique<script::MapScriptManager>(false);
    manager.reset();
    reloaded->globalNumericVariables.set("before" + SECTION_SIGN_1252, 1.0f);
    EXPECT_EQ(shared.number(handler), 0.0f);
    EXPECT_EQ(reloaded->globalNumericVariables.entries()[1].first, "total" + SECTION_SIGN_UTF8);
}

// Entries of one script file share its records, so one parameter reads each entry's own
// stores in turn. Whatever order each entry created its variables in, every reading
// and writing reaches that entry's variable of that name.
TEST_F(ParameterBindingTest, EntriesOfOneFileReadAndWriteTheirOwnVariablesWhateverTheirOrder)
{
    const std::vector<std::string> names{"x", "y", "z"};
    const std::vector<script::Parameter> parameters(names.begin(), names.end());
    struct Case
    {
        const char* what;
        std::vector<std::size_t> firstOrder;
        std::vector<std::size_t> secondOrder;
    };
    const std::vector<Case> cases{
        {"the same order", {0, 1, 2}, {0, 1, 2}},
        {"reversed", {0, 1, 2}, {2, 1, 0}},
        {"the first two swapped", {0, 1, 2}, {1, 0, 2}},
        {"one name fewer", {0, 1, 2}, {0, 1}},
    };
    for (const Case& c : cases)
    {
        script::ScenarioHandler entries[2];
        const std::vector<std::size_t>* orders[2] = {&c.firstOrder, &c.secondOrder};
        // Entry e holds 10 * (e + 1) + i in variable i.
        const auto expected = [](std::size_t entry, std::size_t variable, int round)
        { return static_cast<float>(10 * (entry + 1) + variable + round); };
        for (std::size_t entry = 0; entry < 2; ++entry)
        {
            for (const std::size_t variable : *orders[entry])
            {
                parameters[variable].setNumber(entries[entry], expected(entry, variable, 0));
            }
        }
        // The entries take turns, as their updates do; each reading follows the other
        // entry's use of the same parameter.
        for (int round = 0; round < 3; ++round)
        {
            for (std::size_t variable = 0; variable < names.size(); ++variable)
            {
                for (std::size_t entry = 0; entry < 2; ++entry)
                {
                    const std::vector<std::size_t>& order = *orders[entry];
                    const bool created = std::find(order.begin(), order.end(), variable) != order.end();
                    const float before = created || round > 0 ? expected(entry, variable, round) : 0.0f;
                    EXPECT_EQ(parameters[variable].number(entries[entry]), before)
                        << c.what << ", entry " << entry << ", " << names[variable];
                    parameters[variable].setNumber(entries[entry], expected(entry, variable, round + 1));
                }
            }
        }
        for (std::size_t entry = 0; entry < 2; ++entry)
        {
            for (std::size_t variable = 0; variable < names.size(); ++variable)
            {
                EXPECT_EQ(entries[entry].GetNumericValue(names[variable]), expected(entry, variable, 3))
                    << c.what << ", entry " << entry << ", " << names[variable];
            }
        }
        // A name the entry lacked was created last, after its own names in their order.
        EXPECT_EQ(numericNames(entries[0]), (std::vector<std::string>{"x", "y", "z"})) << c.what;
        EXPECT_EQ(numericNames(entries[1]).size(), 3u) << c.what;
    }
}

// Erasing an earlier name moves the later ones: a slot must still reach its own
// variable, in the entry that erased and in the one that did not.
TEST_F(ParameterBindingTest, ASlotReadsItsOwnVariableAfterAnEarlierNameIsErased)
{
    const script::Parameter a("a");
    const script::Parameter c("c");
    script::ScenarioHandler second;
    for (script::ScenarioHandler* entry : {&handler, &second})
    {
        entry->SetNumericVariable("a", 1.0f);
        entry->SetNumericVariable("b", 2.0f);
        c.setNumber(*entry, entry == &handler ? 3.0f : 30.0f);
    }
    EXPECT_EQ(c.number(handler), 3.0f);

    handler.numericVariables.erase("a");
    EXPECT_EQ(c.number(handler), 3.0f);
    EXPECT_EQ(c.number(second), 30.0f);
    c.setNumber(handler, 4.0f);
    c.setNumber(second, 40.0f);
    EXPECT_EQ(handler.GetNumericValue("b"), 2.0f);
    EXPECT_EQ(second.GetNumericValue("b"), 2.0f);

    // Erased alike in both entries, and the name created again at the end of one.
    second.numericVariables.erase("a");
    EXPECT_EQ(c.number(handler), 4.0f);
    EXPECT_EQ(c.number(second), 40.0f);
    EXPECT_EQ(a.number(handler), 0.0f);
    EXPECT_EQ(c.number(handler), 4.0f);
    EXPECT_EQ(c.number(second), 40.0f);
    EXPECT_EQ(numericNames(handler), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(numericNames(second), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ParameterBindingTest, AssigningANewTextForgetsWhatWasBound)
{
    handler.SetNumericVariable("x", 1.0f);
    handler.AddEntityToList("list", 4);
    script::Parameter parameter("x");
    EXPECT_EQ(parameter.number(handler), 1.0f);
    parameter = "2.5";
    EXPECT_EQ(parameter.number(handler), 2.5f);
    parameter = "8 9";
    EXPECT_EQ(asIds(parameter.ids(handler)), (Ids{8, 9}));
    parameter = "list";
    EXPECT_EQ(asIds(parameter.ids(handler)), Ids{4});
    const script::Parameter copy = parameter;
    EXPECT_EQ(asIds(copy.ids(handler)), Ids{4});
    EXPECT_EQ(copy, "list");
}

} // namespace

namespace
{

// A walk that goes on from an entry pays for the entries it has still to walk, not again for those
// it did in an earlier update.
TEST_F(ParameterBindingTest, ACopyForAWalkThatGoesOnPaysForWhatIsLeft)
{
    Ids many;
    for (std::uint64_t id = 1; id <= 6800; ++id)
    {
        many.push_back(id);
    }
    script::addEntitiesToList(handler, "L", many);
    const script::Parameter list("L");
    script::UpdateBudget& budget = script::UpdateBudget::get();
    struct Case
    {
        std::size_t walkedFrom;
        std::uint64_t runs;
    };
    for (const Case c : {Case{0, script::workRuns(script::Work::LIST_ENTRIES, 6800)},
                         Case{6800 - 68, script::workRuns(script::Work::LIST_ENTRIES, 68)}, Case{9000, 0}})
    {
        budget.startUpdate();
        EXPECT_EQ(list.copyIds(handler, c.walkedFrom).size(), 6800u);
        EXPECT_EQ(budget.effectRunsSpent(), c.runs) << c.walkedFrom;
    }
    EXPECT_LT(script::workRuns(script::Work::LIST_ENTRIES, 68),
              script::workRuns(script::Work::LIST_ENTRIES, 6800));
}

} // namespace
