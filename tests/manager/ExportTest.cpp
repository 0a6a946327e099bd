/*
 * Tests the documentation export of the map script system. A dictionary of condition and effect
 * entries is written as a completion dictionary file and as two HTML tables, one for conditions
 * and one for effects. The fixture moves into a temporary working folder, creates the parser and
 * installs two small appended sets whose factories declare parameters through getParameter, which
 * is how entries are documented. Tests compare hand-built dictionaries with golden files and check
 * entry order and the adding of single names. They also check that building a manager directly
 * rewrites all three files, that two effect sets are covered, and the flag descriptions and UTF-8
 * content.
 */
#include "manager/ManagerFixture.h"

#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/ScriptFileParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Names are relative to the working directory, which the fixture points at its temporary folder.
const std::string DICTIONARY_FILE = "Vellumrun_Sublime_Complementition_Dictionary.txt";
const std::string CONDITIONS_FILE = "Vellumrun_Table_Conditions.html";
const std::string EFFECTS_FILE = "Vellumrun_Table_Effects.html";

// Reads the file as raw bytes; a file that cannot be opened yields an empty string, since nothing
// is extracted.
std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Builds an entry field by field; the parameter list defaults to empty, as for "Return".
script::DictionaryEntry dictionaryEntry(std::string name, bool isCondition, std::string category,
                                        std::string description,
                                        std::vector<script::ParameterInfo> parameters = {})
{
    script::DictionaryEntry entry;
    entry.name = std::move(name);
    entry.isCondition = isCondition;
    entry.category = std::move(category);
    entry.description = std::move(description);
    entry.parameters = std::move(parameters);
    return entry;
}

// A condition and an effect that declare their parameters as every factory does.
struct DocumentedCondition : script::Condition
{
};
struct DocumentedEffect : script::Effect
{
};

// Answers only "TestDayTime" and returns nullptr for other names so further factories are asked.
// Every call first scans the log for the loader's start line and records whether it was asked
// after that line appeared.
class DocumentedConditions : public script::AppendedConditionSet
{
public:
    script::Condition* CreateCondition(const std::vector<std::string>& tokens) override
    {
        const auto& lines = qsf::Qsf::instance()->getLogSystem()->getLines();
        askedAfterLoaderStarted |=
            std::any_of(lines.begin(), lines.end(),
                        [](const qsf::LogSystem::Line& line)
                        { return line.text == "***** MapscriptManager started succesfully *****"; });
        if (tokens[0] != "TestDayTime")
        {
            return nullptr;
        }
        auto* record = new DocumentedCondition();
        record->name = tokens[0];
        record->category = "Environment";
        record->description = "Whether it is day.";
        // getParameter records each parameter's type, name, default and description in the
        // dictionary entry, as the adding test checks; the values it returns are not used.
        script::getParameter<float>(tokens, 1, 6.5f, "From", "First hour of the day.");
        script::getParameter<bool>(tokens, 2, true, "Strict", "");
        return record;
    }
    std::uint32_t CheckCondition(qsf::Time, script::Condition*, std::uint32_t) override { return 2; }

    bool askedAfterLoaderStarted = false;
};

class DocumentedEffects : public script::AppendedEffectSet
{
public:
    // Effects follow the same pattern: only "TestShowText" yields a record, with one string
    // parameter whose default is "no_text".
    script::Effect* CreateEffect(const std::vector<std::string>& tokens) override
    {
        if (tokens[0] != "TestShowText")
        {
            return nullptr;
        }
        auto* record = new DocumentedEffect();
        record->name = tokens[0];
        record->category = "GUI";
        record->description = "Shows a text.";
        script::getParameter<std::string>(tokens, 1, "no_text", "Text", "What to show.");
        return record;
    }
    bool ExecuteEffect(script::Effect*, const script::EffectContext&) override { return false; }
};

// The export writes into the process's working directory: the test works in its own folder.
class ExportTest : public manager_testing::ManagerFixture
{
protected:
    // mPreviousFolder is initialised from the current path before the body switches folders, so
    // the destructor can return to it.
    ExportTest() : mPreviousFolder(fs::current_path())
    {
        fs::current_path(temporaryFolder());
        script::ScriptFileParser::CreateInstance();
        // The global appended sets point at fixture members; the destructor nulls them before
        // those members are destroyed.
        script::gAppendedConditionSet = &mConditions;
        script::gAppendedEffectSet = &mEffects;
    }
    ~ExportTest() override
    {
        script::gAppendedConditionSet = nullptr;
        script::gAppendedEffectSet = nullptr;
        // The dictionary is a global that outlives each test, so it is emptied here to keep tests
        // apart.
        script::documentationDictionary.clear();
        // Teardown order: the manager, then the parser and its global, then the working folder.
        destroyManager();
        delete script::gScriptFileParser;
        script::gScriptFileParser = nullptr;
        fs::current_path(mPreviousFolder);
    }

    const script::ScriptFileParser& parser() { return *script::gScriptFileParser; }

    // Linear search by name; returns nullptr when no entry matches.
    const script::DictionaryEntry* findEntry(const std::string& name)
    {
        const auto& dictionary = script::documentationDictionary;
        const auto found =
            std::find_if(dictionary.begin(), dictionary.end(),
                         [&name](const script::DictionaryEntry& entry) { return entry.name == name; });
        return found != dictionary.end() ? &*found : nullptr;
    }

    void expectGolden(const std::string& file, const std::string& golden)
    {
        // Compares the written file byte for byte with the golden copy in the fixtures folder's
        // export subfolder, naming the file on failure.
        EXPECT_EQ(readFile(file), readFile(fs::path(VELLUMRUN_FIXTURES_DIR) / "export" / golden)) << file;
    }

    // Builds a manager with the export and checks that the effects table lists every effect
    // of the set but the left-out ones; gives how many it lists.
    template <typename Set> std::size_t expectEffectsListed(const std::vector<std::string>& leftOut)
    {
        mount();
        // Constructing a MapScriptManager directly is what runs the export here, so the table is
        // read only after construction.
        const auto manager = std::make_unique<script::MapScriptManager>();
        const std::string table = readFile(EFFECTS_FILE);
        std::size_t listed = 0;
        // For each entry of the set's own table: a left-out name must have no anchor link at all;
        // any other name needs a link whose text is the name and no AddToDictionary error line.
        for (const auto& entry : Set::table().getEntries())
        {
            const std::string name(entry.name);
            if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end())
            {
                EXPECT_EQ(table.find("<a href=\"#" + name + "\">"), std::string::npos) << name;
                continue;
            }
            EXPECT_NE(table.find("<a href=\"#" + name + "\">" + name + "</a>"), std::string::npos) << name;
            EXPECT_EQ(countLogLines("[MS] Error: AddToDictionary cant find: " + name), 0u) << name;
            ++listed;
        }
        return listed;
    }

    // Unsorted on purpose: the tables sort, the dictionary keeps this order. "Return" has no
    // parameters; "SendHint" shares its category with "Timer", the last condition.
    static std::vector<script::DictionaryEntry> smallDictionary()
    {
        // After sorting, the expected order is HasName (Entity) before Timer (General) among
        // conditions, then the effects SendHint (General), ActivateTrigger and Return (Trigger).
        return {
            dictionaryEntry("Timer", true, "General", "Waits for some seconds.",
                            {{"float", "Seconds", "0", "Seconds to wait."}}),
            dictionaryEntry("SendHint", false, "General", "Sends a hint message.",
                            {{"string", "Hint", "", "Message which will be displayed."}}),
            dictionaryEntry("Return", false, "Trigger", "Ends the effects of the trigger."),
            dictionaryEntry(
                "HasName", true, "Entity", "Compares the name of an entity.",
                {{"uint64", "EntityId", "0", "The entity."}, {"string", "Name", "no_name", "The name."}}),
            dictionaryEntry("ActivateTrigger", false, "Trigger", "Activates a trigger.",
                            {{"string", "TriggerName", "", "Name of the trigger."},
                             {"bool", "Active", "true", "true activates, false deactivates."}}),
        };
    }

    DocumentedConditions mConditions;

private:
    fs::path mPreviousFolder;
    DocumentedEffects mEffects;
};

TEST_F(ExportTest, WritesTheCompletionDictionaryInDictionaryOrderEndingWithAlways)
{
    // The output is compared whole, so any change in layout or order shows as a golden mismatch.
    script::documentationDictionary = smallDictionary();
    parser().WriteSublimeDictionary();
    expectGolden(DICTIONARY_FILE, "small_dictionary.txt");
}

TEST_F(ExportTest, WritesBothTablesSortedWithOneHeaderPerCategoryChange)
{
    script::documentationDictionary = smallDictionary();
    // WriteHtmlTables sorts documentationDictionary in place, and the order check below reads it
    // back.
    parser().WriteHtmlTables();
    expectGolden(CONDITIONS_FILE, "small_conditions.html");
    expectGolden(EFFECTS_FILE, "small_effects.html");

    std::vector<std::string> sorted;
    for (const script::DictionaryEntry& entry : script::documentationDictionary)
    {
        sorted.push_back(entry.name);
    }
    EXPECT_EQ(sorted,
              (std::vector<std::string>{"HasName", "Timer", "SendHint", "ActivateTrigger", "Return"}));
}

TEST_F(ExportTest, OrdersConditionsFirstThenByCategoryThenByNameByteForByte)
{
    // The cases pin down operator<: a condition precedes an effect whatever the names; within one
    // kind the category decides, then the name compared byte by byte.
    const auto entry = [](std::string name, bool isCondition, std::string category)
    { return dictionaryEntry(std::move(name), isCondition, std::move(category), ""); };
    struct Case
    {
        script::DictionaryEntry first;
        script::DictionaryEntry second;
    };
    // "GUI" precedes "General" because 'U' (0x55) is below 'e' (0x65). "Zoom" precedes "add", and
    // "Write" precedes "writeComponent...", because uppercase letters sort before lowercase ones.
    const Case cases[] = {
        {entry("Z", true, "Z"), entry("A", false, "A")},
        {entry("Z", true, "A"), entry("A", true, "B")},
        {entry("Z", false, "GUI"), entry("A", false, "General")},
        {entry("Zoom", false, "A"), entry("add", false, "A")},
        {entry("Write", false, "A"), entry("writeComponentPropertyToEntityList", false, "A")},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_TRUE(testCase.first < testCase.second) << testCase.first.name << " " << testCase.second.name;
        // Checking both directions shows the order is strict rather than only that first is not
        // after second.
        EXPECT_FALSE(testCase.second < testCase.first) << testCase.first.name << " " << testCase.second.name;
    }
}

TEST_F(ExportTest, AddsAnEntryFromTheFactoryThatKnowsTheNameAndDropsUnknownNames)
{
    // AddToDictionary is called with documentationMode on, and the mode is switched off before the
    // checks.
    script::documentationMode = true;
    parser().AddToDictionary("TestDayTime");
    parser().AddToDictionary("TestShowText");
    log().clear();
    // The log is cleared just before, so the checks further down see exactly the two messages for
    // an unknown name: the effect factory's and AddToDictionary's own. No entry is added.
    parser().AddToDictionary("NoSuchThing");
    script::documentationMode = false;

    ASSERT_EQ(script::documentationDictionary.size(), 2u);
    const script::DictionaryEntry* condition = findEntry("TestDayTime");
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->isCondition);
    EXPECT_EQ(condition->category, "Environment");
    EXPECT_EQ(condition->description, "Whether it is day.");
    ASSERT_EQ(condition->parameters.size(), 2u);
    EXPECT_EQ(condition->parameters[0].name, "From");
    EXPECT_EQ(condition->parameters[1].type, "bool");
    const script::DictionaryEntry* effect = findEntry("TestShowText");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->isCondition);
    EXPECT_EQ(effect->category, "GUI");
    // Defaults are stored as text, here the string the effect factory passed to getParameter.
    EXPECT_EQ(effect->parameters.at(0).defaultValue, "no_text");

    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Effect of type: NoSuchThing can't be found.",
                                                    "[MS] Error: AddToDictionary cant find: NoSuchThing"}));
}

TEST_F(ExportTest, EveryManagerBuiltWithTheExportRewritesAllThreeFiles)
{
    for (const std::string& file : {DICTIONARY_FILE, CONDITIONS_FILE, EFFECTS_FILE})
    {
        // Each file is pre-filled so that leftover text would show if the export appended to or
        // skipped a file instead of rewriting it.
        std::ofstream(file) << "left over from an earlier export, longer than nothing";
    }
    mount();
    // The manager is constructed directly, not through buildManager; this path runs the export,
    // while the last plain-manager test shows buildManager writes nothing.
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>();

    // documentationMode is back off once construction ends.
    EXPECT_FALSE(script::documentationMode);
    // Every listed name is in the dictionary unless no set knows it yet; the pseudo-condition is not.
    std::size_t unknown = 0;
    for (const std::string& text : logTexts())
    {
        unknown += text.rfind("[MS] Error: AddToDictionary cant find: ", 0) == 0 ? 1 : 0;
    }
    // Entries plus not-found errors must add up to every name the export attempts.
    EXPECT_EQ(script::documentationDictionary.size() + unknown, 268u);
    // Always is written only as the dictionary's closing snippet and is never added as an entry.
    EXPECT_EQ(findEntry("Always"), nullptr);
    const std::string dictionary = readFile(DICTIONARY_FILE);
    EXPECT_EQ(dictionary.find("left over"), std::string::npos);
    // The dictionary file must end with the tab-indented Always() snippet, with its trailing
    // newline.
    EXPECT_TRUE(dictionary.ends_with("\t\t\t\t{\n\t\t\t\t\t\t\"trigger\": \"Always()\",\n"
                                     "\t\t\t\t\t\t\"contents\": \"Always();\"\n\t\t\t\t}\n"));
    for (const std::string& file : {CONDITIONS_FILE, EFFECTS_FILE})
    {
        const std::string table = readFile(file);
        EXPECT_EQ(table.find("left over"), std::string::npos) << file;
        // Each table ends at its closing body tag with nothing after it.
        EXPECT_TRUE(table.ends_with("</body>")) << file;
    }
    // The export runs before the loader says it started.
    EXPECT_FALSE(mConditions.askedAfterLoaderStarted);
    EXPECT_EQ(countLogLines("***** MapscriptManager started succesfully *****"), 1u);

    // The next manager's export replaces the files again.
    manager.reset();
    // With one file deleted and another overwritten, the next construction must produce both
    // tables in full again.
    fs::remove(EFFECTS_FILE);
    std::ofstream(CONDITIONS_FILE) << "left over";
    manager = std::make_unique<script::MapScriptManager>();
    EXPECT_TRUE(readFile(EFFECTS_FILE).ends_with("</body>"));
    EXPECT_TRUE(readFile(CONDITIONS_FILE).ends_with("</body>"));
}

// The returned count covers only entries not in the left-out list, so it must be 76.
TEST_F(ExportTest, TheEffectsTableListsEveryVarekEffect)
{
    // The export's fixed list of names leaves these out.
    EXPECT_EQ(expectEffectsListed<script::ScenarioEffects_Varek>({"PlayAnimationOnClient", "UnregisterUnit",
                                                                  "OpenUrl", "CreateSecondViewport",
                                                                  "SetTextureUVPosition", "DoSthCool"}),
              76u);
}

// Same check for the second set; here the count of listed effects must be 44.
TEST_F(ExportTest, TheEffectsTableListsEveryOndineEffect)
{
    // Scripts use these, but the export's fixed list of names leaves them out.
    EXPECT_EQ(expectEffectsListed<script::ScenarioEffects_Ondine>(
                  {"GetAllEntitiesWithName", "RemoveAllEntitiesWithName", "GetTransform"}),
              44u);
}

TEST_F(ExportTest, AManagerBuiltWithoutTheExportWritesNothing)
{
    mount();
    buildManager();
    // buildManager does not run the export, so none of the three files exists afterwards.
    for (const std::string& file : {DICTIONARY_FILE, CONDITIONS_FILE, EFFECTS_FILE})
    {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    EXPECT_FALSE(script::documentationMode);
    EXPECT_TRUE(script::documentationDictionary.empty());
}

// Every true/false parameter whose documentation explains it, as the export must show it.
struct DescribedFlag
{
    // Condition or effect whose bool parameter is looked up.
    const char* entry;
    // Name of that parameter, matched exactly.
    const char* keyword;
    // Expected description, compared exactly with the dictionary and with the table row.
    const char* description;
};

// Texts are kept exactly as written, spelling and markup included, because both checks are exact
// comparisons; several entries share one text.
const DescribedFlag DESCRIBED_FLAGS[] = {
    // Conditions
    {"IsAnyEntityUnderMouse", "ClearOldList",
     "true=clear the entries of an existing list<br>false = if entityList is already existing, the entity "
     "under mouse will be added"},
    {"IsAnyEntitySelected", "ClearOldList",
     "true=clear the entries of an existing list<br>false = if entityList is already existing, the entity "
     "under mouse will be added"},
    {"IsGameMode", "Endless", "Singleplayer endless mode"},
    {"IsGameMode", "Challenge", "Singleplayer endless mode"},
    {"IsGameMode", "Campaign", "Singleplayer endless mode"},
    {"IsGameMode", "Multiplayer_Coop", "Multiplayer_Coop mode"},
    {"IsGameMode", "Multiplayer_Competive", "Multiplayer competive"},
    {"UnitIsSelected", "AllUnitsFromListMustBeSelected",
     "If false only one unit must be selected for the condition to return true"},
    {"MouseWheelIsMoving", "WheelMovesForward",
     "If true, the condition will be true if it is moved forward, else it will return true if it is moved "
     "backwards"},
    {"MouseWheelIsMoving", "Any Direction",
     "If true, the first parameter is ignored and the condition is true, when the wheel moves in any "
     "direction"},
    {"StringVarMatchsString", "MustMatch",
     "If false, it is enought if the compared string is anywhere inside the stringvar"},
    // Effects
    {"ShowDebuggingGui", "", "true-> gui will be shown\nfalse->gui will be hidden"},
    {"StartScriptedEvent", "", "If true, the supervisor-window will be shown"},
    {"AllowScriptedEventToFinish", "Allow", "true -> event can be finished<br>false->event cant be finished"},
    {"AddEntitiesByEventTagToEntityList", "Clear EntityList First",
     "Set it to true if you want to clear the list before"},
    {"AddGangsterToEvent", "AddToLastEvent", "If true it will be added to the last triggered event"},
    {"SetGangsterFleeing", "Clear Action Plan",
     "Stops the current action and instantly doing the escape action"},
    {"ExecuteVehicleFire", "Person Inside", "If true, a person will be spawned inside which must be rescued"},
    {"ObjectInjure", "Collapse", "If true, the object will lay at the ground"},
    {"CreatePersonThatNeedToBeResucedByDLK", "InjurePerson",
     "If true, the person will be injured after the dlk has rescued it. When the person jumps, it will "
     "always "
     "be injured with broken legs"},
    {"DamageObject", "TrapPersons",
     "If true, you have to use a axe to free one person from a building or the vehicle cutter to free a "
     "person from a vehicle"},
    {"ShowElement", "ShowOrHide", "Show or hide the affected element"},
    {"ShowGuiDocument", "ShowOrHide", "Show or hide the affected element"},
    {"ShowMainMenuGui", "Show", "value which decides if it is shown or hidden"},
    {"ShowMouseCursor", "Show", "value which decides if it is shown or hidden"},
    {"SimulateHotKeyPress", "PressIt", "True to press and false to release"},
    {"ActivateComponent", "ActivateComponent", "true = set active<br>false = set inactive"},
    {"PlayLocalSound", "waitForFinish", "If true you can detach the soundsource by clearing the Actionplan"},
    {"SetBonePosition", "RelativPosition", "True = relativ position and false is the absolute position"},
    {"ForceHelicopterFlying", "Force Flying", "Let it fly"},
    {"SetSimulatingMode", "Enable Simulation", "Let it fly"},
    {"SetMaximumUnitAmount", "AbsoluteAmount",
     "If true, it will set the absolute amount, else it will add the amount to the current one"},
    {"SetLanguage", "force", "If you want to force the language change set it to true"},
    {"UnlockAchievements", "remove lock", "removes the write lock"},
    {"UnlockAchievements", "Tell Steam about progress",
     "set to true if you want to tell steam NOW about your achievements"},
    {"ActivateLayer", "Enable",
     "Set it to true if you want to show the layer and false if you want to hide it"},
    {"StartEvent", "Unlock Win and Loose - Ability",
     "If false - nothing happens, if true, you will be able to win and loose the event. Use this on campaign "
     "scenarios which you want to set winable in freeplay"},
};

// Whether the bytes are well-formed UTF-8 (no stray continuation bytes, no truncated sequences).
bool isUtf8(const std::string& text)
{
    // The lead byte fixes the sequence length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four. Any other lead gives 0 and fails. For example 0xE2 >> 4 is 0xE, so three
    // bytes.
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A sequence that would run past the end counts as truncated.
        if (length == 0 || i + length > text.size())
        {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k)
        {
            // Each following byte must have 10 as its top two bits.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            {
                return false;
            }
        }
        i += length;
    }
    return true;
}

TEST_F(ExportTest, EveryFlagThatExplainsItselfCarriesItsDescriptionIntoTheTables)
{
    mount();
    const auto manager = std::make_unique<script::MapScriptManager>();
    const std::string tables = readFile(CONDITIONS_FILE) + readFile(EFFECTS_FILE);
    for (const DescribedFlag& flag : DESCRIBED_FLAGS)
    {
        // SCOPED_TRACE tags every failure in this iteration with entry and keyword; a failed
        // ASSERT ends the whole test, so the tag shows which flag stopped it.
        SCOPED_TRACE(std::string(flag.entry) + " / " + flag.keyword);
        const script::DictionaryEntry* entry = findEntry(flag.entry);
        ASSERT_NE(entry, nullptr);
        // The parameter must match both type "bool" and name, so a parameter of the same name with
        // another type does not count.
        const auto parameter = std::find_if(entry->parameters.begin(), entry->parameters.end(),
                                            [&flag](const script::ParameterInfo& info)
                                            { return info.type == "bool" && info.name == flag.keyword; });
        ASSERT_NE(parameter, entry->parameters.end());
        EXPECT_EQ(parameter->description, flag.description);
        // The row is matched as exact markup: type, name, the dictionary's default, the
        // description verbatim, then a newline.
        EXPECT_NE(tables.find("<tr><td>bool</td><td>" + std::string(flag.keyword) + "</td><td>" +
                              parameter->defaultValue + "</td><td>" + flag.description + "</td></tr>\n"),
                  std::string::npos);
    }
}

TEST_F(ExportTest, BothTablesDeclareUtf8AndHoldNothingElse)
{
    mount();
    const auto manager = std::make_unique<script::MapScriptManager>();
    for (const std::string& file : {CONDITIONS_FILE, EFFECTS_FILE, DICTIONARY_FILE})
    {
        const std::string content = readFile(file);
        EXPECT_TRUE(isUtf8(content)) << file;
        // The dictionary is plain text and is checked only for valid UTF-8, not for a charset
        // declaration.
        if (file != DICTIONARY_FILE)
        {
            EXPECT_NE(content.find("content = \"text/html;charset=utf-8\""), std::string::npos) << file;
        }
    }
    // The shared-name descriptions spell the section sign in UTF-8.
    EXPECT_NE(readFile(EFFECTS_FILE).find("left out, \xC2\xA7 and the local name"), std::string::npos);
}

} // namespace
