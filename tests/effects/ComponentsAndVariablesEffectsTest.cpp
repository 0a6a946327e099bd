/*
 * Tests the scenario effects that convert, append and toggle numeric and string variables, that
 * cap a string's length and the text written in one update, and that fill entity lists with the
 * camera or core entity. Each test passes the fixture's run a token list, the effect name followed
 * by positional arguments. It then reads the results back through small optional-returning helpers
 * over the handler's maps and checks the info and error log lines. Budget checks call
 * UpdateBudget::get().startUpdate() before writing, because the budget is one shared object
 * counted per update. Names ending in SECTION_SIGN go to the manager's global maps instead of the
 * handler's.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "UpdateBudgetSpent.h"

#include "action/PluginActions.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/Entity.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::SECTION_SIGN;

// Fixture for this file's effect tests; runTokens takes the vector by value and moves it into run,
// so callers can write the tokens as a brace list.
class ComponentsAndVariablesEffectsTest : public EffectsFixture
{
protected:
    // Two tokens in braces would also read as a range of records.
    void runTokens(std::vector<std::string> tokens) { run(std::move(tokens)); }
};

// Returns the handler's numeric variable, or nullopt when the map has no entry, so a test can tell
// a missing variable from one holding 0.
std::optional<float> number(const script::ScenarioHandler& handler, const std::string& name)
{
    const float* value = handler.numericVariables.find(name);
    return value != nullptr ? std::optional<float>(*value) : std::nullopt;
}

// Works like number but for string variables; nullopt means the name was never written, which
// differs from an empty string.
std::optional<std::string> text(const script::ScenarioHandler& handler, const std::string& name)
{
    const std::string* value = handler.stringVariables.find(name);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

// Copies the ids of a handler-local entity list; a global list (name ending in SECTION_SIGN) reads
// as nullopt here, which CoreEntityReplacesTheList uses to show the list went to the manager.
std::optional<std::vector<std::uint64_t>> list(const script::ScenarioHandler& handler,
                                               const std::string& name)
{
    const script::EntityIdList* ids = handler.entityLists.find(name);
    return ids != nullptr ? std::optional<std::vector<std::uint64_t>>(ids->ids()) : std::nullopt;
}

// Each case sets the numeric variable when a value is given, converts it into string variable s
// and checks the text; the expected texts follow default stream formatting with six significant
// digits, so 1/3 gives 0.333333 and 1000000 gives 1e+06.
TEST_F(ComponentsAndVariablesEffectsTest, ConvertVariableToStringvarWritesTheStreamForm)
{
    struct Case
    {
        std::string variable;
        std::optional<float> value;
        std::string expected;
    };
    // A Variable token that names no variable but reads as a number, like 7.25, is used as its own
    // value; an undefined name such as missing reads as 0.
    const std::vector<Case> cases = {
        {"n", 2.5f, "2.5"},
        {"n", 3.0f, "3"},
        {"n", 1000000.0f, "1e+06"},
        {"n", 0.00001f, "1e-05"},
        {"n", -0.125f, "-0.125"},
        {"n", 1.0f / 3.0f, "0.333333"},
        {"7.25", std::nullopt, "7.25"},
        {"missing", std::nullopt, "0"},
    };
    for (const Case& c : cases)
    {
        if (c.value)
        {
            handler->SetNumericVariable(c.variable, *c.value);
        }
        runTokens({"ConvertVariableToStringvar", c.variable, "s"});
        EXPECT_EQ(text(*handler, "s"), c.expected) << c.variable;
    }
    // Reading a missing variable creates it with 0; a number as written names none.
    EXPECT_EQ(number(*handler, "missing"), 0.0f);
    EXPECT_EQ(number(*handler, "7.25"), std::nullopt);
    // No case logs an info line, so conversion reports no failure for any of these inputs.
    EXPECT_TRUE(infoLines().empty());
}

// v is reset to 9 before each case so a failed parse shows as the unchanged 9; the failure message
// quotes the resolved text, which for a svar( reference is that variable's value.
TEST_F(ComponentsAndVariablesEffectsTest, ConvertStringvarToVariableReadsWholeTextsOnly)
{
    handler->SetStringVariable("abc", "abc");
    handler->SetStringVariable("twelve", "12.5");
    struct Case
    {
        std::string stringVar;
        std::optional<float> expected; // nullopt: not a number, the variable keeps 9
        std::string resolved;
    };
    // The whole text must parse: leading or trailing spaces, trailing letters and empty text all
    // fail; a svar( prefix reads another string variable, so svar(twelve yields 12.5.
    const std::vector<Case> cases = {
        {"12.5", 12.5f, ""},
        {"svar(twelve", 12.5f, ""},
        {"-3e2", -300.0f, ""},
        {"svar(abc", std::nullopt, "abc"},
        {" 12", std::nullopt, " 12"},
        {"12 ", std::nullopt, "12 "},
        {"12abc", std::nullopt, "12abc"},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases)
    {
        handler->SetNumericVariable("v", 9.0f);
        // Clearing the log per case keeps each failure expectation to that case's own line.
        log().clear();
        runTokens({"ConvertStringvarToVariable", "v", c.stringVar});
        EXPECT_EQ(number(*handler, "v"), c.expected.value_or(9.0f)) << c.stringVar;
        // The message is matched character for character, spacing included, so any wording change
        // in the effect must be copied here.
        const std::vector<std::string> failure = {"Cant set the variable vto the value " + c.resolved +
                                                  " because it is not convertable to the type \"float\""};
        EXPECT_EQ(infoLines(), c.expected ? std::vector<std::string>{} : failure) << c.stringVar;
    }
}

// The appended argument is resolved before s is written, so appending svar(s to abcdef doubles it
// once rather than feeding on itself.
TEST_F(ComponentsAndVariablesEffectsTest, AppendStringToStringVarExtendsOrCreates)
{
    handler->SetStringVariable("s", "abc");
    runTokens({"AppendStringToStringVar", "s", "def"});
    EXPECT_EQ(text(*handler, "s"), "abcdef");

    runTokens({"AppendStringToStringVar", "fresh", "def"});
    EXPECT_EQ(text(*handler, "fresh"), "def");

    // A reference to the variable itself appends its value as it was.
    runTokens({"AppendStringToStringVar", "s", "svar(s"});
    EXPECT_EQ(text(*handler, "s"), "abcdefabcdef");

    // A reference to a missing variable appends nothing and leaves that variable empty.
    runTokens({"AppendStringToStringVar", "t", "svar(none"});
    EXPECT_EQ(text(*handler, "t"), "");
    EXPECT_EQ(text(*handler, "none"), "");
    EXPECT_TRUE(infoLines().empty());
}

// A text that doubles on every tick would fill memory within a minute.
TEST_F(ComponentsAndVariablesEffectsTest, AStringVariableHoldsAtMostAMebibyte)
{
    // MOST is 1048576 bytes; starting from half of it, one self-append reaches exactly MOST and is
    // accepted with no error, so the cap is inclusive.
    constexpr std::size_t MOST = 1048576;
    const std::string refused =
        "String variable s keeps its value: the new one is longer than 1048576 bytes, the most it holds";
    handler->SetStringVariable("s", std::string(MOST / 2, 'a'));
    runTokens({"AppendStringToStringVar", "s", "svar(s"});
    ASSERT_EQ(text(*handler, "s")->size(), MOST);
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());

    // Each row would make s longer than MOST; each must be refused, with s left at exactly MOST.
    const std::vector<std::vector<std::string>> overlong = {
        {"AppendStringToStringVar", "s", "b"},
        {"AppendStringToStringVar", "s", "svar(s"},
        {"BuildString", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s"},
        {"BuildString", "s", "b", "s"},
    };
    for (const std::vector<std::string>& tokens : overlong)
    {
        // The trace adds the argument after the target because two rows share each effect name.
        SCOPED_TRACE(tokens[0] + " " + tokens[2]);
        log().clear();
        // A fresh update per row lets the once-per-update refusal be logged again for every row.
        script::UpdateBudget::get().startUpdate();
        runTokens(tokens);
        EXPECT_EQ(text(*handler, "s"), std::string(MOST, 'a'));
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{refused});
        // BuildString tells what it built only when it keeps it.
        EXPECT_TRUE(infoLines().empty());
    }

    // Every other writer goes through the handler, for a shared name too. The refusal is told once an
    // update, naming the first variable refused, however many writes are refused.
    const std::string shared = "s" + SECTION_SIGN;
    // The shared variable gets a value first so the refused writes can be seen to leave it as
    // kept.
    manager->globalStringVariables.set(shared, "kept");
    log().clear();
    script::UpdateBudget::get().startUpdate();
    // Three refused writes in one update, two to s and one to the shared name, log a single error
    // naming s, the first refused.
    handler->SetStringVariable("s", std::string(MOST + 1, 'b'));
    handler->SetStringVariable(shared, std::string(MOST + 1, 'b'));
    handler->SetStringVariable("s", std::string(MOST + 1, 'b'));
    EXPECT_EQ(text(*handler, "s")->size(), MOST);
    EXPECT_EQ(*manager->globalStringVariables.find(shared), "kept");
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{refused});

    // In a new update the shared name is refused first, so the added line names it.
    script::UpdateBudget::get().startUpdate();
    handler->SetStringVariable(shared, std::string(MOST + 1, 'b'));
    EXPECT_EQ(*manager->globalStringVariables.find(shared), "kept");
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              (std::vector<std::string>{refused, "String variable " + shared +
                                                     " keeps its value: the new one is longer than "
                                                     "1048576 bytes, the most it holds"}));
}

// Sixteen of the largest strings fill one update's text: the seventeenth is refused, told once,
// the variable keeping its value; a smaller text later in the update is refused as well, and the
// next update writes again.
TEST_F(ComponentsAndVariablesEffectsTest, StringWritesStopAtTheTextOneUpdateWrites)
{
    // most is the longest text one variable may hold; fitting is how many copies of it the
    // update's text allows, the header comment giving sixteen.
    const std::string most(script::ScenarioHandler::MAX_STRING_VARIABLE_LENGTH, 'b');
    const std::size_t fitting = script::UpdateBudget::MAX_TEXT_BYTES / most.size();
    handler->SetStringVariable("B", most);
    handler->SetStringVariable("kept", "as it was");
    script::UpdateBudget::get().startUpdate();
    // Each copy goes to a new name C0, C1 and so on, so no replaced text offsets what is spent;
    // ASSERT stops the loop at the first copy that does not fit.
    for (std::size_t written = 0; written < fitting; ++written)
    {
        // Appended, not "C" + text: GCC 12 warns of that at -O3.
        std::string name(1, 'C');
        name += std::to_string(written);
        runTokens({"SetStringVariableToValue", name, "svar(B"});
        ASSERT_EQ(text(*handler, name), most) << written;
    }
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());

    // This copy exceeds the update's text and logs the spent error with most.size(); the following
    // one-byte write is refused too, yet adds no second error because the error is told once per
    // update.
    runTokens({"SetStringVariableToValue", "kept", "svar(B"});
    runTokens({"SetStringVariableToValue", "kept", "x"});
    EXPECT_EQ(text(*handler, "kept"), "as it was");
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::textSpent("SetStringVariableToValue", most.size())});

    // A new update resets the spent text, so the same copy now succeeds.
    log().clear();
    script::UpdateBudget::get().startUpdate();
    runTokens({"SetStringVariableToValue", "kept", "svar(B"});
    EXPECT_EQ(text(*handler, "kept"), most);
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());
}

// Whatever an effect writes (a variable, a property, a JSON value) it asks the update's text first:
// once that is spent, the effect writes nothing and names itself.
TEST_F(ComponentsAndVariablesEffectsTest, EveryTextWriterAsksTheUpdatesText)
{
    qsf::Entity& unit = effects_testing::placeEntity(0.0f);
    const std::string unitId = std::to_string(unit.getId());
    struct Case
    {
        std::vector<std::string> tokens;
        std::size_t bytes;
        std::function<std::string()> written;
    };
    // variable returns a reader bound to one name, so a case can sample its target before and
    // after the effect.
    const auto variable = [this](const std::string& name)
    { return [this, name] { return *text(*handler, name); }; };
    // Registering the plugin actions lets the two Push effects build actions; their written value
    // is the action plan's size, which grows only when a push succeeds.
    script::registerPluginActions(host().getActionRegistry());
    const auto* plan = unit.getOrCreateComponent<qsf::ActionComponent>();
    const std::function<std::string()> actions = [plan] { return std::to_string(plan->getPlanSize()); };
    // bytes is what each effect asks for: the three bytes of new, while AddValueToRoot also counts
    // its three-byte key and the kept-value overhead.
    const std::vector<Case> cases{
        {{"SetStringVariableToValue", "v", "new"}, 3, variable("v")},
        {{"AppendStringToStringVar", "v", "new"}, 3, variable("v")},
        {{"ToggleStringvarValue", "v", "old", "new"}, 3, variable("v")},
        {{"BuildString", "v", "new"}, 3, variable("v")},
        {{"SetComponentProperty", unitId, "qsf::MetadataComponent", "Name", "new"},
         3,
         [&unit] { return unit.getComponent<qsf::MetadataComponent>()->getName(); }},
        {{"AddValueToRoot", "R", "key", "new"},
         3 + 3 + script::FillLimit::BYTES_PER_KEPT_VALUE,
         [this] { return handler->jsonRoots.getOrCreate("R").get<std::string>("key", "old"); }},
        {{"PushWaitUntilPropertyIsValueAction", unitId, "qsf::MetadataComponent", "Name", "new"}, 3, actions},
        {{"PushSetCampPropertyAction", unitId, "qsf::MetadataComponent", "Name", "new"}, 3, actions},
        {{"DoLogEntry", "INFO", "new"},
         3,
         [this]
         {
             // DoLogEntry's written value is how many info lines read new, so 0 when it is
             // refused.
             const std::vector<std::string> lines = infoLines();
             return std::to_string(std::count(lines.begin(), lines.end(), "new"));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens[0]);
        // Each round resets every target to old and root R to empty, so before is the same for
        // every case.
        handler->SetStringVariable("v", "old");
        unit.getComponent<qsf::MetadataComponent>()->setName("old");
        handler->jsonRoots.set("R", {});
        log().clear();
        script::UpdateBudget::get().startUpdate();
        ASSERT_TRUE(script::UpdateBudget::get().takeText("Spender", script::UpdateBudget::MAX_TEXT_BYTES));
        const std::string before = c.written();

        runTokens(c.tokens);
        EXPECT_EQ(c.written(), before);
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
                  std::vector<std::string>{effects_testing::textSpent(c.tokens[0], c.bytes)});

        // In a fresh update the same tokens must now change the written value.
        script::UpdateBudget::get().startUpdate();
        runTokens(c.tokens);
        EXPECT_NE(c.written(), before);
    }
}

// What a writer keeps over the game is its new text less the text it replaced, so a value written
// again and again keeps only its last size.
TEST_F(ComponentsAndVariablesEffectsTest, AWriteKeepsItsNewTextLessWhatItReplaced)
{
    std::string unitId;
    struct Case
    {
        std::function<std::vector<std::string>(const std::string&)> tokens;
        std::size_t kept;
        std::size_t keptAfterShorter;
    };
    // A JSON value also keeps its node.
    const std::size_t node = script::FillLimit::BYTES_PER_KEPT_VALUE;
    // kept counts bytes kept after writing abcdef to a fresh target; keptAfterShorter counts them
    // after then writing xy. A replacing writer keeps 6 - 6 + 2 = 2, appending keeps 6 + 2 = 8,
    // and the JSON value adds its 3-byte key and node.
    const std::vector<Case> cases{
        {[](const std::string& value) {
             return std::vector<std::string>{"SetStringVariableToValue", "v", value};
         },
         6, 2},
        {[](const std::string& value) {
             return std::vector<std::string>{"AppendStringToStringVar", "v", value};
         },
         6, 8},
        {[&](const std::string& value) {
             return std::vector<std::string>{"SetComponentProperty", unitId, "qsf::MetadataComponent", "Name",
                                             value};
         },
         6, 2},
        {[&](const std::string& value) {
             return std::vector<std::string>{"SetName", unitId, value};
         },
         6, 2},
        {[](const std::string& value) {
             return std::vector<std::string>{"AddValueToRoot", "R", "key", value};
         },
         6 + 3 + node, 2 + 3 + node},
    };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens("")[0]);
        // Clearing the maps and placing a new entity means the first write replaces nothing.
        handler->stringVariables.clear();
        handler->jsonRoots.clear();
        unitId = std::to_string(effects_testing::placeEntity(0.0f).getId());
        budget.startUpdate();
        // Kept text counts over the game, not per update, so each case measures its change from
        // before.
        const std::size_t before = budget.fill().keptTextBytes();
        runTokens(c.tokens("abcdef"));
        EXPECT_EQ(budget.fill().keptTextBytes() - before, c.kept);
        runTokens(c.tokens("xy"));
        EXPECT_EQ(budget.fill().keptTextBytes() - before, c.keptAfterShorter);
    }
}

TEST_F(ComponentsAndVariablesEffectsTest, ToggleVariableValueComparesExactly)
{
    // From a missing variable (created with 0, equal to Value1): 1, 0, 1.
    for (const float expected : {1.0f, 0.0f, 1.0f})
    {
        runTokens({"ToggleVariableValue", "t"});
        EXPECT_EQ(number(*handler, "t"), expected);
    }

    // Value1 and Value2 may be numbers or numeric-variable names; the variable becomes Value2 only
    // when it equals Value1 exactly, otherwise Value1.
    struct Case
    {
        float current;
        std::string value1;
        std::string value2;
        float expected;
    };
    handler->SetNumericVariable("two", 2.0f);
    handler->SetNumericVariable("seven", 7.0f);
    const std::vector<Case> cases = {
        {5.0f, "0", "1", 0.0f},                                // no match: Value1
        {1.0000001f, "1", "4", 1.0f},                          // no tolerance
        {2.0f, "two", "seven", 7.0f},                          // variables on both sides
        {3.0f, "two", "seven", 2.0f}, {-0.0f, "0", "8", 8.0f}, // -0 equals 0
    };
    for (const Case& c : cases)
    {
        handler->SetNumericVariable("v", c.current);
        runTokens({"ToggleVariableValue", "v", c.value1, c.value2});
        EXPECT_EQ(number(*handler, "v"), c.expected) << c.current << ' ' << c.value1;
    }
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ComponentsAndVariablesEffectsTest, ToggleStringvarValueComparesTextsExactly)
{
    struct Case
    {
        std::optional<std::string> current;
        std::vector<std::string> values;
        std::string expected;
    };
    // With no values the defaults 0 and 1 apply, so any text but 0, a missing variable included,
    // becomes 0; a single value sets only Value1, leaving Value2 as 1, as the empty-text case
    // shows.
    const std::vector<Case> cases = {
        {"0", {}, "1"},
        {"1", {}, "0"},
        {"x", {}, "0"},
        {std::nullopt, {}, "0"},
        {"", {""}, "1"},
        {"on", {"On", "Off"}, "On"}, // case-sensitive
        {"ON", {"svar(on", "svar(off"}, "OFF"},
        {"OFF", {"svar(on", "svar(off"}, "ON"},
    };
    for (const Case& c : cases)
    {
        // Clearing first makes the missing case truly missing; on and off are then set for the
        // svar( references.
        handler->stringVariables.clear();
        handler->SetStringVariable("on", "ON");
        handler->SetStringVariable("off", "OFF");
        if (c.current)
        {
            handler->SetStringVariable("s", *c.current);
        }
        std::vector<std::string> tokens = {"ToggleStringvarValue", "s"};
        tokens.insert(tokens.end(), c.values.begin(), c.values.end());
        runTokens(tokens);
        EXPECT_EQ(text(*handler, "s"), c.expected) << c.current.value_or("(missing)");
    }
}

TEST_F(ComponentsAndVariablesEffectsTest, GlobalNamesWriteTheSharedVariables)
{
    // Each effect below reads and writes the manager's global maps for these names; the final size
    // checks show nothing reached the handler.
    const std::string sharedText = "text" + SECTION_SIGN;
    const std::string sharedNumber = "number" + SECTION_SIGN;
    manager->globalStringVariables.set(sharedText, "ab");
    runTokens({"AppendStringToStringVar", sharedText, "c"});
    runTokens({"ToggleStringvarValue", "flag" + SECTION_SIGN});
    // sharedNumber starts missing, reads as 0, equals Value1 and toggles to 1, which the next line
    // writes as the text 1.
    runTokens({"ToggleVariableValue", sharedNumber});
    runTokens({"ConvertStringvarToVariable", "parsed" + SECTION_SIGN, "2.5"});
    runTokens({"ConvertVariableToStringvar", sharedNumber, "shown" + SECTION_SIGN});

    EXPECT_EQ(*manager->globalStringVariables.find(sharedText), "abc");
    EXPECT_EQ(*manager->globalStringVariables.find("flag" + SECTION_SIGN), "0");
    EXPECT_EQ(*manager->globalNumericVariables.find(sharedNumber), 1.0f);
    EXPECT_EQ(*manager->globalNumericVariables.find("parsed" + SECTION_SIGN), 2.5f);
    EXPECT_EQ(*manager->globalStringVariables.find("shown" + SECTION_SIGN), "1");
    EXPECT_EQ(handler->stringVariables.size(), 0u);
    EXPECT_EQ(handler->numericVariables.size(), 0u);
}

TEST_F(ComponentsAndVariablesEffectsTest, CameraEntityReplacesTheList)
{
    qsf::Entity& camera = host().getMainMap().createEntity();
    qsf::Entity& other = host().getMainMap().createEntity();
    const std::vector<std::uint64_t> before = {other.getId(), 40};

    // In the editor there is no application, so no camera: the list is emptied and kept.
    handler->entityLists.set("cam", before);
    runTokens({"WriteCameraEntityToEntityList", "cam"});
    EXPECT_EQ(list(*handler, "cam"), std::vector<std::uint64_t>{});
    // Emptying a list that does not exist creates none.
    runTokens({"WriteCameraEntityToEntityList", "none"});
    EXPECT_EQ(list(*handler, "none"), std::nullopt);

    // In game mode the application exists, but with no camera component set the list is still
    // emptied.
    host().setMode(qsf::HostMode::GAME);
    qsf::RenderWindow& window = em5::ZavudavorEda::getInstance()->getRenderWindow();
    handler->entityLists.set("cam", before);
    runTokens({"WriteCameraEntityToEntityList", "cam"});
    EXPECT_EQ(list(*handler, "cam"), std::vector<std::uint64_t>{});

    // Running twice still leaves one id, so the list is replaced, not appended to.
    window.setCameraComponent(camera.createComponent<qsf::TransformComponent>());
    handler->entityLists.set("cam", before);
    runTokens({"WriteCameraEntityToEntityList", "cam"});
    runTokens({"WriteCameraEntityToEntityList", "cam"});
    EXPECT_EQ(list(*handler, "cam"), std::vector<std::uint64_t>{camera.getId()});
    runTokens({"WriteCameraEntityToEntityList", "new"});
    EXPECT_EQ(list(*handler, "new"), std::vector<std::uint64_t>{camera.getId()});
    // Resetting to nullptr keeps the window from holding a component of this test's entity.
    window.setCameraComponent(nullptr);
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ComponentsAndVariablesEffectsTest, CoreEntityReplacesTheList)
{
    qsf::Map& map = host().getMainMap();
    const std::vector<std::uint64_t> before = {map.createEntity().getId(), map.createEntity().getId(), 99};

    // A map without a core entity leaves the list empty.
    handler->entityLists.set("core", before);
    runTokens({"WriteCoreEntityToEntityList", "core"});
    EXPECT_EQ(list(*handler, "core"), std::vector<std::uint64_t>{});

    // Once an entity with CORE_ENTITY_ID exists, the list holds just its id, 0.
    ASSERT_NE(map.createEntityWithId(qsf::Map::CORE_ENTITY_ID), nullptr);
    handler->entityLists.set("core", before);
    runTokens({"WriteCoreEntityToEntityList", "core"});
    EXPECT_EQ(list(*handler, "core"), std::vector<std::uint64_t>{0});

    // A shared list name writes the manager's global lists, and the handler gets no such list.
    runTokens({"WriteCoreEntityToEntityList", "list" + SECTION_SIGN});
    EXPECT_EQ(*manager->globalEntityLists.find("list" + SECTION_SIGN), std::vector<std::uint64_t>{0});
    EXPECT_EQ(list(*handler, "list" + SECTION_SIGN), std::nullopt);
}

} // namespace
