/*
 * Checks the Varek condition set's factory: which names it turns into conditions and with what
 * category, that other names yield null, and what parameter lists and descriptions a created
 * condition records in documentation mode. The documentation tests switch the global
 * documentationMode flag on and push a dictionary entry named after the condition before creating
 * it. They then read that entry back, switch the flag off and clear the dictionary so later tests
 * start clean.
 */
#include "ConditionsFixture.h"

#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/Trigger.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace conditions_testing
{
namespace
{

class VarekTableTest : public ConditionsFixture
{
};

// The set's GUI, input, message, command and multiplayer names with their categories.
const std::pair<const char*, const char*> INTERACTION_CONDITIONS[] = {
    {"GetLanguage", "GUI"},
    {"IsDocumentVisible", "GUI"},
    {"IsPluginLoaded", "GUI"},
    {"PlayerHasName", "GUI"},
    {"IsHotkeyPressed", "InputEvents"},
    {"OnHotkeyPressed", "InputEvents"},
    {"MouseWheelIsMoving", "InputEvents"},
    {"UnitSelectionChanged", "MessageListener"},
    {"UnitSpawned", "MessageListener"},
    {"UseEquipmentActionMessageSend", "MessageListener"},
    {"EndMouseClickCommand", "Commands"},
    {"StartMouseClickCommand", "Commands"},
    {"GetLocalPlayerId", "Multiplayer"},
    {"ScenarioActivateTriggerMessageArrived", "Trigger"},
    {"StringVarMatchsString", "StringVar"},
};

// Each table name must yield a condition whose name equals the requested one and whose category
// matches the table.
TEST_F(VarekTableTest, TheInteractionConditionsAreOfferedToScripts)
{
    for (const auto& [name, category] : INTERACTION_CONDITIONS)
    {
        // The unique_ptr owns each created condition, so every loop pass deletes its own.
        const std::unique_ptr<script::Condition> record(
            script::ScenarioConditions_Varek::CreateCondition({name}));
        // ASSERT ends the test at the first null, and the streamed name shows which entry failed.
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->name, name);
        EXPECT_EQ(record->category, category) << name;
    }
    // The log is checked only once all names are created, so a warning from any one creation fails
    // the test.
    EXPECT_TRUE(logTexts().empty());
}

// "Timer" is a set name (see the description test), so "timer" shows the match is case-sensitive
// and "Timer " shows no trimming; the empty string is covered too.
TEST_F(VarekTableTest, ForeignAndMisspelledNamesAreNotTheSets)
{
    for (const char* name : {"timer", "Timer ", "SetVariable", "Always", ""})
    {
        EXPECT_EQ(script::ScenarioConditions_Varek::CreateCondition({name}), nullptr) << name;
        // A default Condition with only its name set goes through the fixture's check, which must
        // give 2 for every one of these names.
        script::Condition record;
        record.name = name;
        EXPECT_EQ(check(record), 2u) << name;
    }
}

// Pairs are (type, name) and must match in declaration order, including names with spaces and
// brackets such as "EntityList[out]".
TEST_F(VarekTableTest, DocumentationListsParametersInParameterOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    const Case cases[] = {
        {"CurrentActionPriorityMaximum",
         {{"string", "EntityList"}, {"string", "EntityListOut"}, {"string", "CompareValue"}}},
        {"UnitsInArea",
         {{"uint64", "CenterUnit"},
          {"int", "Number"},
          {"float", "Range"},
          {"string", "LocalAssetName of counted units"},
          {"string", "Operator"},
          {"string", "EntityList[out]"}}},
        {"IsGameMode",
         {{"bool", "Endless"},
          {"bool", "Challenge"},
          {"bool", "Campaign"},
          {"bool", "Multiplayer_Coop"},
          {"bool", "Multiplayer_Competive"}}},
        {"StartMouseClickCommand", {{"string", "Command_Name"}, {"string", "MouseIcon"}}},
    };
    script::documentationMode = true;
    for (const Case& c : cases)
    {
        // Cleared per case so that back() is the entry pushed for this condition; the test reads
        // the declared parameters from that last entry.
        script::documentationDictionary.clear();
        script::documentationDictionary.emplace_back().name = c.name;
        const auto record = create({c.name});
        ASSERT_NE(record, nullptr) << c.name;
        std::vector<std::pair<std::string, std::string>> declared;
        for (const script::ParameterInfo& parameter : script::documentationDictionary.back().parameters)
        {
            declared.emplace_back(parameter.type, parameter.name);
        }
        EXPECT_EQ(declared, c.parameters) << c.name;
    }
    script::documentationMode = false;
    script::documentationDictionary.clear();
}

// Descriptions are compared exactly: the escaped quotes and leading tabs must survive, and
// MouseWheelIsMoving must give an empty description.
TEST_F(VarekTableTest, DescriptionsAreKeptByteForByte)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Timer", "returns true if the Trigger was at least \"active\" since the given time"},
        {"SquadVehicleInValidState",
         "\tTrue if at least one entity is a valid vehicle and belongs to the player"},
        {"UnitSpawned", "\tReturns true if at least one unit spawned"},
        {"MouseWheelIsMoving", ""},
    };
    script::documentationMode = true;
    for (const auto& [name, description] : cases)
    {
        // Entries pile up during this test and are cleared only once at the end; each create still
        // finds its own entry last.
        script::documentationDictionary.emplace_back().name = name;
        EXPECT_EQ(create({name})->description, description) << name;
    }
    script::documentationMode = false;
    script::documentationDictionary.clear();
}

} // namespace
} // namespace conditions_testing
