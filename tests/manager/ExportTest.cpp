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

const std::string DICTIONARY_FILE = "Vellumrun_Sublime_Complementition_Dictionary.txt";
const std::string CONDITIONS_FILE = "Vellumrun_Table_Conditions.html";
const std::string EFFECTS_FILE = "Vellumrun_Table_Effects.html";

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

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
    bool ExecuteEffect(script::Effect*, std::uint32_t) override { return false; }
};

// The export writes into the process's working directory: the test works in its own folder.
class ExportTest : public manager_testing::ManagerFixture
{
protected:
    ExportTest() : mPreviousFolder(fs::current_path())
    {
        fs::current_path(temporaryFolder());
        script::ScriptFileParser::CreateInstance();
        script::gAppendedConditionSet = &mConditions;
        script::gAppendedEffectSet = &mEffects;
    }
    ~ExportTest() override
    {
        script::gAppendedConditionSet = nullptr;
        script::gAppendedEffectSet = nullptr;
        script::documentationDictionary.clear();
        destroyManager();
        delete script::gScriptFileParser;
        script::gScriptFileParser = nullptr;
        fs::current_path(mPreviousFolder);
    }

    const script::ScriptFileParser& parser() { return *script::gScriptFileParser; }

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
        EXPECT_EQ(readFile(file), readFile(fs::path(VELLUMRUN_FIXTURES_DIR) / "export" / golden)) << file;
    }

    // Builds a manager with the export and checks that the effects table lists every effect
    // of the set but the left-out ones; gives how many it lists.
    template <typename Set> std::size_t expectEffectsListed(const std::vector<std::string>& leftOut)
    {
        mount();
        const auto manager = std::make_unique<script::MapScriptManager>();
        const std::string table = readFile(EFFECTS_FILE);
        std::size_t listed = 0;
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
    script::documentationDictionary = smallDictionary();
    parser().WriteSublimeDictionary();
    expectGolden(DICTIONARY_FILE, "small_dictionary.txt");
}

TEST_F(ExportTest, WritesBothTablesSortedWithOneHeaderPerCategoryChange)
{
    script::documentationDictionary = smallDictionary();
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
    const auto entry = [](std::string name, bool isCondition, std::string category)
    { return dictionaryEntry(std::move(name), isCondition, std::move(category), ""); };
    struct Case
    {
        script::DictionaryEntry first;
        script::DictionaryEntry second;
    };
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
        EXPECT_FALSE(testCase.second < testCase.first) << testCase.first.name << " " << testCase.second.name;
    }
}

TEST_F(ExportTest, AddsAnEntryFromTheFactoryThatKnowsTheNameAndDropsUnknownNames)
{
    script::documentationMode = true;
    parser().AddToDictionary("TestDayTime");
    parser().AddToDictionary("TestShowText");
    log().clear();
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
    EXPECT_EQ(effect->parameters.at(0).defaultValue, "no_text");

    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Effect of type: NoSuchThing can't be found.",
                                                    "[MS] Error: AddToDictionary cant find: NoSuchThing"}));
}

TEST_F(ExportTest, EveryManagerBuiltWithTheExportRewritesAllThreeFiles)
{
    for (const std::string& file : {DICTIONARY_FILE, CONDITIONS_FILE, EFFECTS_FILE})
    {
        std::ofstream(file) << "left over from an earlier export, longer than nothing";
    }
    mount();
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>();

    EXPECT_FALSE(script::documentationMode);
    // Every listed name is in the dictionary unless no set knows it yet; the pseudo-condition is not.
    std::size_t unknown = 0;
    for (const std::string& text : logTexts())
    {
        unknown += text.rfind("[MS] Error: AddToDictionary cant find: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(script::documentationDictionary.size() + unknown, 268u);
    EXPECT_EQ(findEntry("Always"), nullptr);
    const std::string dictionary = readFile(DICTIONARY_FILE);
    EXPECT_EQ(dictionary.find("left over"), std::string::npos);
    EXPECT_TRUE(dictionary.ends_with("\t\t\t\t{\n\t\t\t\t\t\t\"trigger\": \"Always()\",\n"
                                     "\t\t\t\t\t\t\"contents\": \"Always();\"\n\t\t\t\t}\n"));
    for (const std::string& file : {CONDITIONS_FILE, EFFECTS_FILE})
    {
        const std::string table = readFile(file);
        EXPECT_EQ(table.find("left over"), std::string::npos) << file;
        EXPECT_TRUE(table.ends_with("</body>")) << file;
    }
    // The export runs before the loader says it started.
    EXPECT_FALSE(mConditions.askedAfterLoaderStarted);
    EXPECT_EQ(countLogLines("***** MapscriptManager started succesfully *****"), 1u);

    // The next manager's export replaces the files again.
    manager.reset();
    fs::remove(EFFECTS_FILE);
    std::ofstream(CONDITIONS_FILE) << "left over";
    manager = std::make_unique<script::MapScriptManager>();
    EXPECT_TRUE(readFile(EFFECTS_FILE).ends_with("</body>"));
    EXPECT_TRUE(readFile(CONDITIONS_FILE).ends_with("</body>"));
}

TEST_F(ExportTest, TheEffectsTableListsEveryVarekEffect)
{
    // The export's fixed list of names leaves these out.
    EXPECT_EQ(expectEffectsListed<script::ScenarioEffects_Varek>({"PlayAnimationOnClient", "UnregisterUnit",
                                                                  "OpenUrl", "CreateSecondViewport",
                                                                  "SetTextureUVPosition", "DoSthCool"}),
              76u);
}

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
    for (const std::string& file : {DICTIONARY_FILE, CONDITIONS_FILE, EFFECTS_FILE})
    {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    EXPECT_FALSE(script::documentationMode);
    EXPECT_TRUE(script::documentationDictionary.empty());
}

} // namespace
