#include "ConditionsFixture.h"

#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/Trigger.h"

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

// The names whose records the set makes but whose tests are not built yet.
const std::pair<const char*, const char*> RECORDS_WITHOUT_TEST[] = {
    {"GetLanguage", "GUI"},
    {"IsDocumentVisible", "GUI"},
    {"IsPluginLoaded", "GUI"},
    {"PlayerHasName", "GUI"},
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

TEST_F(VarekTableTest, ConditionsWithoutATestYetAreDocumentedButNotOfferedToScripts)
{
    // A record no set answers would count as holding, so scripts cannot use them yet.
    for (const auto& [name, category] : RECORDS_WITHOUT_TEST)
    {
        EXPECT_EQ(script::ScenarioConditions_Varek::CreateCondition({name}), nullptr) << name;
    }
    EXPECT_TRUE(logTexts().empty());

    script::documentationMode = true;
    for (const auto& [name, category] : RECORDS_WITHOUT_TEST)
    {
        script::documentationDictionary.emplace_back().name = name;
        const auto record = create({name});
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->name, name);
        EXPECT_EQ(record->category, category) << name;
        EXPECT_EQ(check(*record), 2u) << name;
    }
    script::documentationMode = false;
    script::documentationDictionary.clear();
}

TEST_F(VarekTableTest, TheHotkeyConditionsAreNotOfferedWithoutAKeyboard)
{
    for (const char* name : {"IsHotkeyPressed", "OnHotkeyPressed"})
    {
        EXPECT_EQ(create({name, "B"}), nullptr);
        EXPECT_EQ(script::ScenarioConditions_Varek::CreateCondition({name}), nullptr);
    }
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"[MS] Error: Condition IsHotkeyPressed was not found",
                                                    "[MS] Error: Condition OnHotkeyPressed was not found"}));
}

TEST_F(VarekTableTest, ForeignAndMisspelledNamesAreNotTheSets)
{
    for (const char* name : {"timer", "Timer ", "SetVariable", "Always", ""})
    {
        EXPECT_EQ(script::ScenarioConditions_Varek::CreateCondition({name}), nullptr) << name;
        script::Condition record;
        record.name = name;
        EXPECT_EQ(check(record), 2u) << name;
    }
}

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
        script::documentationDictionary.emplace_back().name = name;
        EXPECT_EQ(create({name})->description, description) << name;
    }
    script::documentationMode = false;
    script::documentationDictionary.clear();
}

} // namespace
} // namespace conditions_testing
