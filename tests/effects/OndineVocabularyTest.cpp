/*
 * Checks the Ondine effect set against a table of its vocabulary: each effect's name, its category
 * and its parameter string, plus the set of names whose handlers run. The shared vocabulary
 * helpers take this table and the set type. This file adds lookups in the Varek and
 * components-and-variables sets, near-miss spellings, documentation texts, and the positional
 * parsing of a few effects into their fields. The table's order is the order the tests compare
 * against, so an entry moves only when the set's own order changes.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"

#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/ondine/JsonEffects.h"
#include "scenario/effect/ondine/MapAndTimeEffects.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/effect/ondine/UnitStateEffects.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/DocumentationDictionary.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using effects_testing::Vocabulary;
using OndineVocabularyTest = effects_testing::VocabularyFixture;
using Set = script::ScenarioEffects_Ondine;

// Each record holds a name, a category (empty for three effects) and a parameter string. The
// string's fields are joined by '|' and each takes the form letter:Name=default. ResetMouseIcon
// has no parameters, so its string is empty. Keep each string as it stands, spelling included,
// since the tests pass this table to their comparisons unchanged.
const std::vector<Vocabulary> NAMES = {
    {"CreateJsonRoot", "JSON", "s:Property Tree Root=no_root"},
    {"WriteJson", "JSON", "s:Property Tree Root=no_root|s:JsonFile=no_file"},
    {"AddValueToRoot", "JSON", "s:Property Tree Root=no_root|s:Variable=no_var|s:Value="},
    {"AddValueListToRoot", "JSON", "s:Property Tree Root=no_root|s:Variable=no_var|s:ValueList=no_list"},
    {"AddValueToValueList", "JSON", "s:ValueList=no_list|s:Value=no_value"},
    {"ReadJson", "JSON", "s:Property Tree Root=no_root|s:FileName=no_file"},
    {"GetValueFromJson", "JSON",
     "s:Property Tree "
     "Root=no_root|s:Variable=no_var|s:SaveVariable=no_var|s:DatatType=std::string|b:isList=false"},
    {"AddEntityToEntityList", "EntityLists",
     "s:EntityList_WhichShouldBeAdded=no_list|s:EntityList_WhichIsIncreased=no_list"},
    {"GetSizeOfEntityList", "EntityLists", "s:EntityList=no_list|s:EntityCountVar=no_var"},
    {"SetLocalEntityListGlobal", "EntityLists", "s:LocalEntiyList=no_list|s:GlobalEntiyList=no_listG"},
    {"GetAllEntitiesWithComponent", "EntityLists",
     "s:EntityList=no_list|s:ComponentName=no_component|b:ClearList=true"},
    {"GetEntitiesOutOfEntityList", "EntityLists", "s:EntityList=no_list|i:Number=-1"},
    {"RemoveAllEntitiesWithComponent", "EntityLists", "s:EntityList=no_list|s:ComponentName=no_component"},
    {"RemoveAllEntitiesWithoutComponent", "EntityLists", "s:EntityList=no_list|s:Component=no_comp"},
    {"GetAllEntitiesWithName", "", "s:EntityList=no_list|s:EntityName=no_name|b:ClearListBefore=true"},
    {"RemoveAllEntitiesWithName", "", "s:EntityList=no_list|s:EntityName=no_name"},
    {"SetLocalVariableGlobal", "Variables", "s:LocalVariable=no_var|s:GlobalVariable=no_varG"},
    {"SetStringVariableToValue", "StringVar", "s:Variable=no_var|s:Value="},
    {"SetVariableFromComponent", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Variable=no_var|s:Value=no_value"},
    {"SetDayTime", "General", "f:Hour=12|f:Minute=0|f:Second=0"},
    {"DoLogEntry", "General", "s:SeverityLevel=INFO|s:Message=No Message inside"},
    {"LoadMap", "General", "s:LocalAssetName of Map=no_asset"},
    {"GetPositionUnderMouse", "General", "s:PositionVariable=no_var"},
    {"StartScenario", "Vellumrun", "s:ScenarioFile=no_file"},
    {"StopScenario", "Vellumrun", "s:ScenrarioFile=no_file"},
    {"SetPlayerId", "Units", "s:EntityList=empty_list|s:PlayerId=0"},
    {"LightOnOff", "Units", "s:EntityList=empty_list|s:LightType=BLUELIGHT|b:ActivateLights=true"},
    {"ToggleLight", "Units", "s:EntityList=no_list|s:LightType=BLUELIGHT"},
    {"SetStatusIcon", "Units", "s:EntityList=no_list|s:StatusIcon=STATUS_ICON_ARSONIST|b:Active=true"},
    {"SetStatusBar", "Units", "s:EntityList=no_list|s:BarType=BAR_TYPE_FIRE|s:Progress=1.0|b:Active=true"},
    {"DestroyObject", "Units", "s:EntityList=no_list"},
    {"KillPerson", "Units", "s:EntityList=no_list|b:AddToLastEvent=true"},
    {"GetTargetEntity", "Units", "s:EntityVariable=no_var"},
    {"FadeInOut", "Units", "s:EntityList=no_list|b:FadeIn=true|s:Time=1.0|b:DeleteOwner=false"},
    {"SetLocalTransform", "Units",
     "s:EntityList=no_list|s:ParentEntity=no_list|b:SetPosition=true|s:Position=0 0 0|b:SetRotation=true|"
     "s:Rotation=0 0 0"},
    {"GetTransform", "", "s:EntityList=no_list|s:PositionVariable=no_var|s:RotationVariable=no_var"},
    {"ActivateComponent", "Components",
     "s:Component=no_component|s:EntityList=empty_list|b:ActivateComponent=true"},
    {"PlayGlobalSound", "Actions", "s:GlobalSoundFile=no_file"},
    {"MoveAction", "Actions",
     "s:EntityList=no_list|s:InsertionMode=APPEND_TO_BACK|i:Priority=100|s:Position=0 0 0|s:Rotation=0 0 0|"
     "s:MovementMode=MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS|b:ClearListBefore=true"},
    {"ExecuteActionWithoutParameters", "Actions",
     "s:EntityList=no_list|s:ActionName=no_action|s:InsertionMode=APPEND_TO_BACK|i:Priority=100|"
     "b:ClearListBefore=true"},
    {"ClearActionPlan", "Actions", "s:EntityList=no_list"},
    {"RemoveAction", "Actions", "s:EntityList=no_list|s:ActionName=no_action"},
    {"PlayLocalSound", "Actions",
     "s:EntityList=no_list|s:Audiofile=no_file|b:Loop=false|b:waitForFinish=false"},
    {"PlayAnimation", "Actions",
     "s:EntityList=no_list|s:Animation=no_animation|b:waitForFinish=false|b:Loop=false|b:Reverse=false|"
     "s:BlendTime=0"},
    {"ShowSupervisor", "GUI", "s:MessagPath=no_string|b:AudioOnly=false"},
    {"ChangeMouseIcon", "GUI", "s:MouseIcon=no_icon"},
    {"ResetMouseIcon", "GUI", ""},
};

// The names whose handlers run; the others come with their records only.
const std::set<std::string> BUILT = {"CreateJsonRoot",
                                     "WriteJson",
                                     "AddValueToRoot",
                                     "AddValueListToRoot",
                                     "AddValueToValueList",
                                     "ReadJson",
                                     "GetValueFromJson",
                                     "AddEntityToEntityList",
                                     "GetSizeOfEntityList",
                                     "SetLocalEntityListGlobal",
                                     "GetAllEntitiesWithComponent",
                                     "GetEntitiesOutOfEntityList",
                                     "RemoveAllEntitiesWithComponent",
                                     "RemoveAllEntitiesWithoutComponent",
                                     "GetAllEntitiesWithName",
                                     "RemoveAllEntitiesWithName",
                                     "SetLocalVariableGlobal",
                                     "SetStringVariableToValue",
                                     "SetVariableFromComponent",
                                     "SetDayTime",
                                     "DoLogEntry",
                                     "LoadMap",
                                     "GetPositionUnderMouse",
                                     "StartScenario",
                                     "StopScenario",
                                     "SetPlayerId",
                                     "LightOnOff",
                                     "ToggleLight",
                                     "SetStatusIcon",
                                     "SetStatusBar",
                                     "DestroyObject",
                                     "KillPerson",
                                     "FadeInOut",
                                     "SetLocalTransform",
                                     "GetTransform",
                                     "ActivateComponent",
                                     "PlayGlobalSound",
                                     "MoveAction",
                                     "ExecuteActionWithoutParameters",
                                     "ClearActionPlan",
                                     "RemoveAction",
                                     "PlayLocalSound",
                                     "PlayAnimation",
                                     "ShowSupervisor",
                                     "ChangeMouseIcon",
                                     "ResetMouseIcon",
                                     "GetTargetEntity"};

// The names must belong to this set alone. Lookup must also be exact: a change of case, a trailing
// blank, a dropped letter and an added letter each yield nullptr.
TEST_F(OndineVocabularyTest, EveryNameIsTheSetsOwnInOrderWithItsCategory)
{
    // The helper is given the whole table, so the order of the entries and their categories are
    // part of what this test checks.
    effects_testing::expectVocabulary<Set>(NAMES);
    // Asked before it, the Varek set never takes an Ondine name; nor does a later set.
    for (const Vocabulary& effect : NAMES)
    {
        // A single token holding just the name is enough for a set to accept or refuse it.
        EXPECT_EQ(script::ScenarioEffects_Varek::CreateEffect({effect.name}), nullptr) << effect.name;
        EXPECT_EQ(script::ComponentsAndVariablesEffects::CreateEffect({effect.name}), nullptr) << effect.name;
    }
    // Each near miss differs from a real name by one small edit: lower case, a trailing space, a
    // missing letter, or an extra trailing letter.
    for (const std::string name : {"createjsonroot", "CreateJsonRoot ", "Getransform", "StopScenarios"})
    {
        EXPECT_EQ(Set::CreateEffect({name}), nullptr) << name;
    }
    // Refusing names writes nothing to the log, whichever set is asked.
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(OndineVocabularyTest, DocumentationListsEveryParameterInDeclarationOrder)
{
    // This uses the same table, so a parameter added to the set must also be added to its string,
    // at the same position.
    effects_testing::expectDocumentedParameters<Set>(NAMES);
}

TEST_F(OndineVocabularyTest, DescriptionsAreReproducedAsWritten)
{
    // Each entry is a name, its description and one text per parameter in declaration order. An
    // empty text stands where the record gives none, and ResetMouseIcon has an empty list because
    // it takes no parameters. The three effects with an empty category also have empty
    // descriptions here.
    effects_testing::expectDocumentedTexts<Set>({
        {"CreateJsonRoot",
         "Create a new object of boost::property_tree::ptree,<br>It is required to write or read a json - "
         "file",
         {"the name of the script's JSON tree, as written"}},
        {"AddValueToValueList",
         "add a certain value to a valueList, not existing valueLists are created,<br>a valueList can "
         "contain an "
         "endless count of values",
         {"the name of the value list", "the text to add (string variables replaced)"}},
        {"GetEntitiesOutOfEntityList",
         "Give you a random number of entities to an entityList out of an existing entityList",
         {"the list to thin out (ids or name); the result keeps that name",
          "how many entries to keep at random"}},
        {"GetAllEntitiesWithName", "", {"", "", ""}},
        {"RemoveAllEntitiesWithName", "", {"", ""}},
        {"GetTransform", "", {"", "", ""}},
        {"SetPlayerId",
         "Set the PlayerId",
         {"the units: ids or an entity-list name", "PlayerId - Notice Player1 is 0, Player 2 is 1..."}},
        {"ActivateComponent",
         "Activates/deactivates a component",
         {"Which component should be affected", "EntityList or entity, which should be affected",
          "true = set active<br>false = set inactive"}},
        {"SetStatusIcon",
         "show or hide a status icon",
         {"", "the host's icon name, e.g. STATUS_ICON_ATTACKED", ""}},
        {"SetLocalTransform",
         "attache an entity or an entylist to a parent entity and set the transform relative to the parent "
         "(see "
         "LinkComponent)",
         {"the entities to link", "the parent, an id or entity-list name; its first id counts", "",
          "local position \"x y z\" relative to the parent", "",
          "local rotation \"x y z\", Euler angles in degrees"}},
        {"PlayAnimation",
         "The caller will perform an animtion",
         {"the entities that play the animation",
          "the animation asset's name, e.g. em5/skeleton/default/male_cheer", "", "", "",
          "Must be greater or equal 0"}},
        {"ResetMouseIcon", "Reset the mouseIcon to normal mouseIcon", {}},
    });
    // The two light effects describe their light type alike, BLINKEROFF included.
    script::Effect* onOff = nullptr;
    // document fills the pointer with the effect it built while writing the entry.
    script::Effect* toggle = nullptr;
    const script::DictionaryEntry onOffEntry = effects_testing::document<Set>("LightOnOff", onOff);
    const script::DictionaryEntry toggleEntry = effects_testing::document<Set>("ToggleLight", toggle);
    // The unique_ptrs delete both effects when the test ends, even when an EXPECT fails, because
    // EXPECT does not return.
    std::unique_ptr<script::Effect> ownedOnOff(onOff);
    std::unique_ptr<script::Effect> ownedToggle(toggle);
    // Index 1 is LightType, the second field in both strings. at() throws if an entry has fewer
    // than two parameters, which fails the test instead of reading past the end.
    EXPECT_EQ(onOffEntry.parameters.at(1).description, toggleEntry.parameters.at(1).description);
    EXPECT_NE(toggleEntry.parameters.at(1).description.find("BLINKEROFF"), std::string::npos);
}

// create takes the effect name followed by one token per parameter in declaration order. The tests
// cast the result to its concrete type to read the parsed fields.
TEST_F(OndineVocabularyTest, ArgumentsArePositionalAndFieldsFollowTheirTokens)
{
    // A fourth token, beyond WriteJson's two parameters, does not stop the effect from being
    // created.
    auto* write =
        dynamic_cast<script::ondine::WriteJsonEffect*>(create({"WriteJson", "tree", "out.json", "extra"}));
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->root, "tree");
    EXPECT_EQ(write->jsonFile, "out.json");

    // The tokens map in order to the root, the variable, SaveVariable, DatatType and isList. So
    // "target" lands in saveVariable, "uint64" in dataType, and "true" sets the flag against its
    // default of false.
    auto* get = dynamic_cast<script::ondine::GetValueFromJsonEffect*>(
        create({"GetValueFromJson", "tree", "a.b", "target", "uint64", "true"}));
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->dataType, "uint64");
    EXPECT_EQ(get->saveVariable, "target");
    EXPECT_TRUE(get->isList);

    // Only the hour is given, so minute keeps the default 0 from the record f:Minute=0.
    auto* time = dynamic_cast<script::ondine::SetDayTimeEffect*>(create({"SetDayTime", "13"}));
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->hour, 13.0f);
    EXPECT_FLOAT_EQ(time->minute, 0.0f);

    // Unlike most effects in this set, ActivateComponent takes the component before the entity
    // list.
    auto* activate = dynamic_cast<script::ondine::ActivateComponentEffect*>(
        create({"ActivateComponent", "c", "1 2", "false"}));
    ASSERT_NE(activate, nullptr);
    EXPECT_EQ(activate->component, "c");
    // The list text "1 2" is stored as written; it is not split into ids when the effect is
    // created.
    EXPECT_EQ(activate->entityList, "1 2");
    EXPECT_FALSE(activate->activate);
}

TEST_F(OndineVocabularyTest, EffectsNotBuiltYetReachTheRuntimesNotFoundLine)
{
    // BUILT holds all 47 names in NAMES, so every effect in the table is passed as one whose
    // handler runs.
    expectOnlyBuiltNamesRun<Set>(NAMES, BUILT);
}

} // namespace
