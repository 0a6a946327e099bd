/*
 * Tests the Varek effect vocabulary end to end through the shared fixture. The VAREK table drives
 * most tests: its order must match the factory table, its categories the created records, and its
 * token strings the documentation listing. Further tests check exact name matching, verbatim
 * descriptions, positional argument reading with defaults, and the log lines written when
 * arguments can't be read. BUILT splits the names that ExecuteEffect handles from those that
 * should reach the runtime's not-found line. Return and PrintTriggerInfo are left out of BUILT and
 * checked on their own.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"

#include "scenario/effect/varek/GuiTextEffects.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/effect/varek/TriggerControlEffects.h"
#include "scenario/effect/varek/VariableEffects.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ScenarioEffects.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using VarekVocabularyTest = EffectsFixture;

using effects_testing::Vocabulary;

// One entry per effect: name, category, and the parameter token string compared exactly with
// listParameters' rendering. Each token is a type letter, a colon, the parameter name, '=' and the
// default, with tokens joined by '|'. An empty string means no parameters. Entries must stay in
// factory order, because the first test compares them index by index. Names with spaces, "<br>",
// brackets or a leading space, and categories such as "EntityList" next to "EntityLists", or the
// empty ones, must be kept exactly as the code writes them.
const std::vector<Vocabulary> VAREK = {
    {"SetTransform", "Units",
     "s:EntityList=empty_list|b:.SetPosition=true|s:Position=0 0 0|b:SetRotation=false|s:.Rotation=0 0 "
     "0|s:CopyTransformationFromUnit="},
    {"EnableFreeplayEvents", "Events", "b:Enable=true"},
    {"Return", "ScriptControl", ""},
    {"StartEvent", "Events", "s:Event Definition=EventDefinition|b:Unlock Win and Loose - Ability=false"},
    {"ActivateTrigger", "Vellumrun", "s:Trigger Name=Trigger_1|b:Enable=false"},
    {"ActivateGlobalTrigger", "Vellumrun", "s:Trigger Name=Trigger_1|b:Enable=false"},
    {"PrintTriggerInfo", "Vellumrun", ""},
    {"SetVariableRandom", "Variables", "s:MinValue=0|s:MaxValue=1|s:Variable=var|b:Round=true"},
    {"VariableModify", "Variables", "s:Value1=0|s:Operation=+|s:Value2=0|s:Result=var|b:Round=true"},
    {"SetVariable", "Variables", "s:Variable=var|s:value=0"},
    {"SpawnPlayerVehicle", "Units",
     "s:OrderInfo=DLK|s:Spawnpoint Id=SpawnpointUnit|b:Spawn with "
     "Crew=true|s:EntityListOut=no_list|s:Player=0|"
     "s:mUserData=556677"},
    {"SpawnObject", "Units",
     "s:LocalAssetName=LocalAssetNotFound|s:AddToEntityList=|b:.SetPosition=true|s:Position=0 0 "
     "0|b:SetRotation=true|s:.Rotation=0 0 0|s:SpawnPointUnit="},
    {"ActivateLayer", "General", "b:Enable=true|s:Layername=unknown_layer"},
    {"PickUnitsFromEntityList", "EntityLists",
     "s:EntityList=no_list|s:NewEntityList=no_list|b:ClearNewListBefore=true|s:MaxNumber=1|s:Range=9999999"},
    {"PickClosestUnitsFromEntityList", "EntityLists",
     "s:EntityList=no_list|s:NewEntityList=no_list|b:ClearNewList=true|s:MaxNumber=1|s:Center "
     "Unit=empty_list"},
    {"SetMaximumUnitAmount", "Units", "s:EM5 OrderInfo=DLK|s:Number=5|b:AbsoluteAmount=true|s:PlayerId=0"},
    {"SetName", "Units", "s:UnitName=Standart|s:EntityList=no_list"},
    {"ClearEntityIdList", "EntityLists", "s:EntityList=no_list|b:Delete the list=false"},
    {"AddSelectionToEntityIdList", "EntityLists", "s:EntityList=no_list|b:Delete old entities=false"},
    {"AddUnitsFromTypeToEntityList", "EntityLists",
     "s:EntityList[out]=no_list|s:UnitType=PlayerVehicle|b:Delete old "
     "entities=false|s:MaxNumber=1|u:CenterUnit=18446744073709551615|s:Radius=200"},
    {"SelectUnits", "Units",
     "s:EntityList=no_list|b:true = only one unit out of entityList will be selected<br>false = all entities "
     "out of entityList will be selected=true"},
    {"DestroyComponent", "Components", "s:EntityList=no_list|s:ComponentName=em5::MoveToDespawnComponent"},
    {"ShowText", "GUI",
     "s:ElementId=big_text|s:Message=ERROR MESSAGE IS "
     "MISSING|f:FadeTime=7|f:Effect=1|f:TotalTime=7|s:Style=|s:ActivateTrigger="},
    {"ShowLetterBoxes", "GUI", "b:Enable=false"},
    {"ShowSubtitle", "GUI",
     "b:Enable=false|s:Text=ERROR TEXT|s:Text Style=|s:Picture Source=|s:Picture Style="},
    {"RemoveInvalidEntitiesFromList", "EntityLists", "s:EntityList=no_list"},
    {"WriteActionPlanToStringVar", "Actions", "s:EntityList=no_list|s:Stringvar=Actionplan"},
    {"DisablePlayerControl", "GUI", "b:Enable=false"},
    {"ShowChoiceDialogue", "GUI",
     "s:Headline=no_headline|s:Text=no_text|s:Button1_name=no_buttonname|s:Trigger_of_Button_1=Trigger1|s:"
     "Button2_name=no_buttonname|s:Trigger_of_Button_2=Trigger2"},
    {"MoveCameraOnCameraTrack", "General",
     "s:EntityList=no_list|s:Times=0 1|s:Rotation=0 "
     "0|s:PositionOffsetY=20|s:StandartRotation=0|s:Roll=-40"},
    {"UseEquipmentAction", "Actions",
     "s:EntityList Caller=no_list|s:EntityList Target=no_list|s:Animation (Local Asset "
     "Name)=no_Animation|s:Specific_Message=no_message|s:MaxDistance=10|b:Unit shall Move to "
     "Target=true|s: TargetPointProvider=em5::EnterVehicleTargetPointProvider|s:TotalAnimationTime=0"},
    {"GetEquipment", "Actions",
     "s:EntityList Caller=no_list|s:Equipment=no_equipment|s:Equipment Local Asset "
     "Name=no_equipment_local_asset_name|b:Equipment must be gained from vehicle=true"},
    {"GetEquipmentEntitesFromEntityList", "EntityLists",
     "s:EntityList Units=no_list|s:EntityListEquipment[out]=no_list"},
    {"TurnToAction", "Actions",
     "s:EntityList Caller=no_list|s:EntityList Target=no_list|b:Rotate Reverse=false"},
    {"SetMusicLevel", "General", "s:MusicLevel=1"},
    {"PlayLocalSoundWithCustomVolume", "Actions",
     "s:EntityList Caller=no_list|s:Audio File=|b:WaitForFinish=true|b:Play in loop=false|s:Volume=1|s:"
     "Reference Distance=5|s:Max Distance=50"},
    {"EnableFirefighterChangeSuit", "Misc", "b:Enable=false"},
    {"SetupOpenHouseForBurning", "OpenHouse", "s:EntityList Caller=no_list"},
    {"ShowOpenHouseLayer", "OpenHouse", "s:EntityList Caller=no_list|s:Layer=0"},
    {"GetEntityChildWithDescription", "EntityLists",
     "s:EntityList Caller=no_list|s:EntityList "
     "Out=no_list|s:Description=no_descriotion|b:ClearListBefore=true"},
    {"CreateComponent", "Components", "s:EntityList Caller=no_list|s:Component=no_Component"},
    {"AddCommand", "Units", "s:EntityList Caller=no_list|s:CommandName=no_Command"},
    {"AddEntityToComponentArray", "Units",
     "s:EntityList "
     "Caller=no_list|s:ComponentName=no_Component|s:ArrayName=no_Array|s:EntityListChilds=no_list"},
    {"RemoveCommand", "Units", "s:EntityList Caller=no_list|s:CommandName=no_Command"},
    {"AddFreeplayEventPool", "Events", "s:Evenpool=em5/em5_eventpool/worldevents/MY_CUSTOM_WORLDEVENTPOOL"},
    {"ExecuteCommand", "Units",
     "s:CommandName=no_list|s:EntityList Caller=no_list|s:EntityList Target=no_list|s:Position=0 0 "
     "0|b:Automatism=false|s:Can Be Executed=MyVar"},
    {"RegisterUnit", "Units", "s:EntityList=no_list|s:OrderInfo=no_info|b:SpawnWithCrew=false"},
    {"RotateObject", "Units", "s:EntityList=no_list|s:RotationVector=0 1 0"},
    {"SetEntityPositionToPositionUnderMouse", "Units", "s:EntityList=no_list|s:Precision=no_list"},
    {"SetPlayerControl", "GUI",
     "i:HideMenu=-1|i:Input Blocked=-1|i:InputCameraMoveBlocked=-1|i:Disable Camera Control=-1|i:Show "
     "Cursor=-1|i:InputCameraZoomBlocked=-1"},
    {"GetNextEntryFromEntityList", "EntityList",
     "s:EntityList=no_list|s:index=index_var|s:EntityListOUT=no_list"},
    {"TriggerWaitAction", "Actions",
     "s:EntityList=no_list|s:Waittime=3|s:Insertion Mode=APPEND_TO_BACK|s:Priority=200|b:Clear Action "
     "Plan=false"},
    {"UnlinkFromParent", "Units", "s:EntityList=no_list"},
    {"MoveToTarget", "Actions",
     "s:EntityList=no_list|s:TargetEntity=no_list|s:Insertion "
     "Mode=APPEND_TO_BACK|s:Priority=200|b:RotateAtTargetPosition=false|s:MovementMode=MOVEMENT_MODE_PLAYER_"
     "VEHICLE_ON_EMERGENCY_OPERATIONS|b:Clear Action Plan=false"},
    {"LinkEntityToParent", "Units", "s:EntityList[Childs]=no_list|s:ParentEntity=no_list"},
    {"TranslateString", "GUI",
     "s:StringWhichShallBeTranslated=svar(my_value)|s:Translation_Context=infotexts|s:Output_as_stringvar="
     "stringvar_out"},
    {"PlayAnimationOnClient", "Multiplayer",
     "s:EntityList=no_list|s:LocalAssetNameofTheAnimation=Animationname|b:Play Reverse=false|b:Play "
     "Looped=false|s:Blend Time=0"},
    {"WriteStringvarToEntityList", "Convertfunctions", "s:EntityList=no_list|s:stringvar=stringvar"},
    {"FlagPersonAsDrunk", "Units", "s:EntityList=no_list|b:IsDrunken=true"},
    {"SetSirenState", "Units", "s:EntityList=no_list|b:SirenState=true|b:ToggleSiren=false"},
    {"ConvertEntityToVariable", "Variables", "s:EntityList=no_list|s:Index=0|s:variablename=myvar"},
    {"OpenDoor", "Units", "s:EntityList=no_list|b:OpenTheDoor=true"},
    {"UnregisterUnit", "Units", "s:EntityList=no_list|s:OrderInfo=RTW|s:PlayerId=0"},
    {"SetRenderQueueId", "Units",
     "s:EntityList=no_list|b:(not functional) Apply On Childs=true|s:NewValue=0"},
    {"LogCommands", "Units", "s:EntityList=no_list|s:OrderInfo=UsedListName|s:PlayerId=UnUsedListName"},
    {"OpenUrl", "", "s:Url=Url"},
    {"PushWaitUntilPropertyIsValueAction", "Units",
     "s:EntityList Caller=no_list|s:ComponentName=qsf::MeshComponent|s:PropertyName=Mesh|s:Value=my_wanted_"
     "value"},
    {"PushSetCampPropertyAction", "Units",
     "s:EntityList Caller=no_list|s:ComponentName=qsf::MeshComponent|s:PropertyName=Mesh|s:Value=my_wanted_"
     "value"},
    {"ChangeUnitDepartment", "Units", "s:Ordername=no_list|s:Department=fire"},
    {"ModifyVehicleStartPersonal", "Units",
     "s:VehicleOrderInfo=RTW|s:PersonOrderInfo=Firefighter|s:New Number of Personal=1|s:Number of Seats=-1"},
    {"SetUnitPool", "Units", "s:UnitPool=tutorial_unitpool"},
    {"MountProject", "Units", "s:ProjectName=em20|s:Success Indicator Variable=my_var_1"},
    {"UnmountAsset", "Units", "s:Global Asset Ids=my number"},
    {"SetLanguage", "Units", "s:Language=de|b:force=true"},
    {"CreateSecondViewport", "", "s:EntityList=no_list"},
    {"UnlockAchievements", "General", "b:remove lock=true|b:Tell Steam about progress=false"},
    {"ForceHelicopterFlying", "Units", "s:EntityList=no_list|b:Force Flying=true"},
    {"SetSimulatingMode", "General", "b:Enable Simulation=true"},
    {"SetTextureUVPosition", "Textures", "s:EntityList=no_list|s:new U value=0.0|s:new V value=0.0"},
    {"DoSthCool", "Ogre Mesh", "s:EntityList=no_list"},
    {"SendCarTowed", "Cobblemarsh", "s:EntityList=no_list"},
    {"SuppressCloudSync", "Gui", ""},
};

// Names for which ScenarioEffects_Varek::ExecuteEffect is expected to return true. Every other
// VAREK name is expected to return false and to log exactly one not-found line when run. A VAREK
// name missing here therefore flips both expectations in the not-built test. Return and
// PrintTriggerInfo are left out on purpose, since that test skips them.
const std::set<std::string> BUILT = {
    "EnableFreeplayEvents", "StartEvent", "AddFreeplayEventPool", "ActivateTrigger", "ActivateGlobalTrigger",
    "SetVariable", "SetVariableRandom", "VariableModify", "ConvertEntityToVariable",
    "WriteStringvarToEntityList",
    // Entity lists
    "PickUnitsFromEntityList", "PickClosestUnitsFromEntityList", "ClearEntityIdList",
    "AddSelectionToEntityIdList", "AddUnitsFromTypeToEntityList", "RemoveInvalidEntitiesFromList",
    "GetEquipmentEntitesFromEntityList", "GetEntityChildWithDescription", "GetNextEntryFromEntityList",
    "SelectUnits",
    // Placement and spawning
    "SetTransform", "SpawnPlayerVehicle", "SpawnObject", "RotateObject",
    "SetEntityPositionToPositionUnderMouse", "LinkEntityToParent", "UnlinkFromParent", "SetName",
    // Components and OpenHouses
    "DestroyComponent", "CreateComponent", "AddEntityToComponentArray", "SetupOpenHouseForBurning",
    "ShowOpenHouseLayer",
    // GUI texts and player control
    "ShowText", "ShowLetterBoxes", "ShowSubtitle", "ShowChoiceDialogue", "DisablePlayerControl",
    "SetPlayerControl", "TranslateString",
    // Actions
    "WriteActionPlanToStringVar", "UseEquipmentAction", "GetEquipment", "TurnToAction",
    "PlayLocalSoundWithCustomVolume", "TriggerWaitAction", "MoveToTarget",
    "PushWaitUntilPropertyIsValueAction", "PushSetCampPropertyAction",
    // Units and commands
    "RegisterUnit", "UnregisterUnit", "SetMaximumUnitAmount", "ChangeUnitDepartment",
    "ModifyVehicleStartPersonal", "SetUnitPool", "AddCommand", "RemoveCommand", "ExecuteCommand",
    "LogCommands",
    // Camera track
    "MoveCameraOnCameraTrack",
    // Vehicles, persons, rendering and others
    "FlagPersonAsDrunk", "ForceHelicopterFlying", "PlayAnimationOnClient", "SuppressCloudSync",
    "SetRenderQueueId", "SetTextureUVPosition", "DoSthCool", "CreateSecondViewport", "OpenUrl",
    "SetSirenState", "OpenDoor", "SendCarTowed", "EnableFirefighterChangeSuit",
    // Projects, language and game settings
    "MountProject", "UnmountAsset", "SetLanguage", "UnlockAchievements", "SetMusicLevel", "SetSimulatingMode",
    "ActivateLayer"};

// Documents one effect through the shared template and hands back the created record through
// `record`. The caller owns that record and must delete it, which the tests do with unique_ptr. A
// null record means the name was not created.
script::DictionaryEntry document(const std::string& name, script::Effect*& record)
{
    return effects_testing::document<script::ScenarioEffects_Varek>(name, record);
}

// Checks the factory table against VAREK position by position, then creates each effect from its
// name alone and compares the record's name and category.
TEST_F(VarekVocabularyTest, FactoryKnowsEveryNameInOrderWithCategory)
{
    const auto& entries = script::ScenarioEffects_Varek::table().getEntries();
    // The size is asserted before the loop so that entries[index] and VAREK[index] both stay in
    // range.
    ASSERT_EQ(entries.size(), VAREK.size());
    for (std::size_t index = 0; index < VAREK.size(); ++index)
    {
        const Vocabulary& effect = VAREK[index];
        EXPECT_EQ(entries[index].name, effect.name);
        // Only the name is passed, so every parameter takes its default. That is why ShowText
        // warns here: with the default times of 7, 2*7=14 exceeds 7.
        script::Effect* record = create({effect.name});
        // ASSERT rather than EXPECT, so the test stops before the record is dereferenced on the
        // next lines.
        ASSERT_NE(record, nullptr) << effect.name;
        EXPECT_EQ(record->name, effect.name);
        EXPECT_EQ(record->category, effect.category) << effect.name;
    }
    // Only ShowText says anything at creation: its default times fail its own check.
    EXPECT_EQ(infoLines(), std::vector<std::string>{
                               "ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it"});
}

// Names that differ only in case or by surrounding spaces must be rejected both at creation and at
// execution.
TEST_F(VarekVocabularyTest, NamesMatchOnlyExactly)
{
    for (const std::string name :
         {"activateTrigger", "ACTIVATETRIGGER", "SetVariable ", " SetVariable", "Setvariable"})
    {
        EXPECT_EQ(script::ScenarioEffects_Varek::CreateEffect({name}), nullptr) << name;
        // A plain base Effect carries only the name, so ExecuteEffect can decide by the name
        // alone. It must return false for each near miss.
        script::Effect record;
        record.name = name;
        EXPECT_FALSE(script::ScenarioEffects_Varek(handler).ExecuteEffect(&record)) << name;
    }
    // An empty argument list has no name token at all, and must also give null.
    EXPECT_EQ(script::ScenarioEffects_Varek::CreateEffect({}), nullptr);
}

// Effects whose bool parameters may carry a description. For every other effect, the documentation
// test expects each bool parameter's description to be empty.
const std::set<std::string> DESCRIBED_FLAG_EFFECTS = {
    "StartEvent",         "ActivateLayer",         "SetMaximumUnitAmount", "SetLanguage",
    "UnlockAchievements", "ForceHelicopterFlying", "SetSimulatingMode"};

// Documents every VAREK effect, sums parameter counts by type across all of them, checks the rule
// on flag descriptions, and compares each listing with the table's token string.
TEST_F(VarekVocabularyTest, DocumentationListsEveryParameterInTokenOrder)
{
    std::map<std::string, int> countsByType;
    for (const Vocabulary& effect : VAREK)
    {
        script::Effect* record = nullptr;
        const script::DictionaryEntry entry = document(effect.name, record);
        ASSERT_NE(record, nullptr) << effect.name;
        // Ownership is taken right after the null check, so each record is freed at the end of its
        // iteration even when a later EXPECT fails.
        std::unique_ptr<script::Effect> owned(record);
        const effects_testing::ParameterListing listing = effects_testing::listParameters(entry);
        // The totals add up over all effects; they are checked against fixed numbers after the
        // loop.
        for (const auto& [type, count] : listing.countsByType)
        {
            countsByType[type] += count;
        }
        // Flags are described only where they explain themselves (the export's own test lists those).
        for (const script::ParameterInfo& parameter : entry.parameters)
        {
            if (parameter.type == "bool" && !DESCRIBED_FLAG_EFFECTS.contains(effect.name))
            {
                EXPECT_EQ(parameter.description, "") << effect.name << ' ' << parameter.name;
            }
        }
        // The listing must match VAREK character for character, so token order follows the order
        // of the documented parameters.
        EXPECT_EQ(listing.parameters, effect.parameters) << effect.name;
    }
    // These totals are the sums over every VAREK token string. Adding, removing or retyping a
    // parameter means updating both that effect's entry and the matching total here.
    EXPECT_EQ(countsByType["string"], 184);
    EXPECT_EQ(countsByType["bool"], 46);
    EXPECT_EQ(countsByType["int"], 6);
    EXPECT_EQ(countsByType["float"], 3);
    EXPECT_EQ(countsByType["uint64"], 1);
    // ShowText checks its arguments at creation, but never while documenting.
    EXPECT_EQ(countLogLines("ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it"), 0u);
}

// Effect descriptions must come back byte for byte, keeping leading tabs and spaces, repeated
// words, spelling, and texts that don't match the effect's name. Several effects are expected to
// have an empty description.
TEST_F(VarekVocabularyTest, DescriptionsAreReproducedAsWritten)
{
    struct Case
    {
        std::string name;
        std::string description;
    };
    const std::vector<Case> cases = {
        {"Return",
         "When reached - no more effects get called from this trigger see other programming languages"},
        {"ActivateGlobalTrigger", "Sets the trigger status to active or not active by its global name "
                                  "(modname(1) + scenariofilepath(2) + "
                                  "triggername(3) e.g. \"Feuerwehr Brindlemoor\"(1) "
                                  "\"On_Game_Start.scenario\"(2) \"/Setup_Events\"(3) -> "
                                  "\"Feuerwehr Brindlemoor/On_Game_Start.scenario/Setup_Events\")"},
        {"PrintTriggerInfo", "Prints the triggerinfo (local name, global name (used for hashing- see "
                             "ActivateGlobalTrigger) and the hash"},
        {"VariableModify", "Sets a variable as result of an operation (e.g. var = value1 + value2)"},
        {"ConvertEntityToVariable", "Converts a entity from a entitylist to float variable"},
        {"DisablePlayerControl",
         " Blocks the PlayerInput, hides the IngameHUD (if possible). If the parameter \"Enable\" is false "
         "false, "
         "the playerinput wont be blocked anymore and the IngameHud will be set to visible"},
        {"SetupOpenHouseForBurning", "\tComfort function which lets you prepare a OpenHouse for a Burning "
                                     "situation. The openhouse mainunit "
                                     "gets it's selectable component destroyed and the maindoor's bulletbox "
                                     "is set to active (so units cant "
                                     "enter)"},
        {"AddCommand", "\tAdds a Command to the unit (see em5::CommandableComponent)"},
        {"RemoveCommand", "\tRemove a Command of the given unit (see em5::CommandableComponent)"},
        {"SetLanguage", "Mount a project like em20years or a mod"},
        {"SetUnitPool", "Changes the number and/or the units of the start personal"},
        {"WriteStringvarToEntityList", ""},
        {"UnregisterUnit", ""},
        {"LogCommands", ""},
        {"OpenUrl", ""},
        {"CreateSecondViewport", ""},
        {"MoveToTarget", ""},
        {"SetTextureUVPosition", ""},
    };
    for (const Case& c : cases)
    {
        // The record is created with default arguments only; the description doesn't depend on
        // them.
        const script::Effect* record = create({c.name});
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->description, c.description) << c.name;
    }
}

// Parameter descriptions are collected in documentation order, one string per parameter. Each
// case's vector length therefore equals the effect's parameter count. For example, VariableModify
// has five parameters, the last being the Round flag with an empty description.
TEST_F(VarekVocabularyTest, ParameterDescriptionsKeepTheirOddities)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> descriptions;
    };
    const std::vector<Case> cases = {
        {"VariableModify",
         {"left operand: number or numeric-variable name", "\t+,-,*,: (use : instead of / )",
          "right operand: number or numeric-variable name",
          "name of the numeric variable that receives the result", ""}},
        {"WriteStringvarToEntityList", {"", ""}},
        {"GetNextEntryFromEntityList", {"", "", ""}},
        {"TriggerWaitAction", {"", "", "", "", ""}},
        {"UnregisterUnit", {"", "", ""}},
        {"LogCommands", {"", "", ""}},
        {"RemoveCommand", {"", ""}},
        {"SetName", {"Unit we want to rename", "The name we want to give"}},
        {"StartEvent",
         {"Example: StandardEvents/Sabotage",
          "If false - nothing happens, if true, you will be able to win and loose the event. Use this on "
          "campaign scenarios which you want to set winable in freeplay"}},
        {"ShowOpenHouseLayer",
         {"Sets the inserted layer as current layer (if possible)",
          "the first layer is 0, the second layer is 1 and so on."}},
    };
    for (const Case& c : cases)
    {
        script::Effect* record = nullptr;
        const script::DictionaryEntry entry = document(c.name, record);
        // The record is only owned so that it gets freed; the test reads the documentation entry
        // alone.
        std::unique_ptr<script::Effect> owned(record);
        std::vector<std::string> descriptions;
        for (const script::ParameterInfo& parameter : entry.parameters)
        {
            descriptions.push_back(parameter.description);
        }
        EXPECT_EQ(descriptions, c.descriptions) << c.name;
    }
}

// Arguments after the name fill parameters in order. Missing ones take their defaults and extra
// ones are dropped.
TEST_F(VarekVocabularyTest, ArgumentsArePositionalWithDefaultsAndExtrasIgnored)
{
    // Eight tokens: the name, the five parameters, and two extras "x" and "y" that must not affect
    // any field. "false" is read into roundResult.
    auto* modify = dynamic_cast<script::varek::VariableModifyEffect*>(
        create({"VariableModify", "a", "-", "b", "r", "false", "x", "y"}));
    ASSERT_NE(modify, nullptr);
    EXPECT_EQ(modify->value1, "a");
    EXPECT_EQ(modify->operation, "-");
    EXPECT_EQ(modify->value2, "b");
    EXPECT_EQ(modify->result, "r");
    EXPECT_FALSE(modify->roundResult);

    // Only MinValue is given. The rest must equal the VAREK defaults: MaxValue 1, Variable "var",
    // Round true. Values are kept as text, so minValue is the string "3".
    auto* random = dynamic_cast<script::varek::SetVariableRandomEffect*>(create({"SetVariableRandom", "3"}));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->minValue, "3");
    EXPECT_EQ(random->maxValue, "1");
    EXPECT_EQ(random->variable, "var");
    EXPECT_TRUE(random->roundResult);

    // Five arguments: the style and the trigger name keep their empty defaults.
    auto* text = dynamic_cast<script::varek::ShowTextEffect*>(
        create({"ShowText", "headline", "Hello", "1.5", "0", "10"}));
    // With FadeTime 1.5 and TotalTime 10, 2*1.5=3 does not exceed 10, so the creation check stays
    // silent, as the last line confirms.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->elementId, "headline");
    EXPECT_EQ(text->message, "Hello");
    EXPECT_FLOAT_EQ(text->fadeTime, 1.5f);
    // The Effect argument "0" gives mode 0.
    EXPECT_EQ(text->effectMode, 0);
    EXPECT_FLOAT_EQ(text->totalTime, 10.0f);
    EXPECT_EQ(text->style, "");
    EXPECT_EQ(text->activateTrigger, "");
    EXPECT_EQ(countLogLines("ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it"), 0u);
}

// Arguments that fail to read leave the field at its default, and the reader logs a line for each.
TEST_F(VarekVocabularyTest, UnreadableArgumentsGiveDefaultsWithTheReadersLines)
{
    // "True" with a capital T is not read as a bool. Enable keeps its default false, and the line
    // quotes the rejected text between bars.
    auto* activate =
        dynamic_cast<script::varek::ActivateTriggerEffect*>(create({"ActivateGlobalTrigger", "T", "True"}));
    ASSERT_NE(activate, nullptr);
    EXPECT_FALSE(activate->enable);
    EXPECT_EQ(infoLines(), std::vector<std::string>{"Boolvalue: Enable cant be read.|True|"});

    // The log is cleared so that only ShowText's lines are compared below.
    log().clear();
    // "fast" and "1e40" can't be read as floats and fall back to 7. "nan" for Effect writes no
    // line, as the expected list shows.
    auto* text =
        dynamic_cast<script::varek::ShowTextEffect*>(create({"ShowText", "id", "m", "fast", "nan", "1e40"}));
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->fadeTime, 7.0f);
    EXPECT_FLOAT_EQ(text->totalTime, 7.0f);
    // A float that is no number still gives a defined mode.
    EXPECT_EQ(text->effectMode, 0);
    // Each failure first echoes the rejected text, then the cast line naming the property and the
    // fallback. The creation check comes last, because 2*7=14 exceeds the fallback TotalTime of 7.
    const std::vector<std::string> expected = {
        "fast",
        "Cant cast your property: FadeTime. Using 7.",
        "1e40",
        "Cant cast your property: TotalTime. Using 7.",
        "ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it",
    };
    EXPECT_EQ(infoLines(), expected);
}

// For each effect, ExecuteEffect must return true exactly for BUILT names. Running the record
// through the fixture must then log one not-found line for an unbuilt effect and none for a built
// one.
TEST_F(VarekVocabularyTest, EffectsNotBuiltYetReachTheRuntimesNotFoundLine)
{
    for (const Vocabulary& effect : VAREK)
    {
        // These two are created as plain Effect records and are checked by the next test instead.
        if (effect.name == "Return" || effect.name == "PrintTriggerInfo")
        {
            continue;
        }
        // The first clear drops earlier output; the second, after creation, drops creation lines
        // such as ShowText's warning, so only execution output is counted.
        log().clear();
        script::Effect* record = create({effect.name});
        ASSERT_NE(record, nullptr);
        log().clear();
        EXPECT_EQ(script::ScenarioEffects_Varek(handler).ExecuteEffect(record), BUILT.count(effect.name) == 1)
            << effect.name;
        // The record is run through the fixture's runtime path, and that path's log is what the
        // not-found count below checks.
        run(std::vector<script::Effect*>{record});
        const std::string notFound = "[MS] Error: Effect " + effect.name + " was not found";
        EXPECT_EQ(countLogLines(notFound), BUILT.count(effect.name) == 1 ? 0u : 1u) << effect.name;
    }
}

// Return and PrintTriggerInfo must come out of the factory as the base Effect type itself, and
// this class's ExecuteEffect must decline them.
TEST_F(VarekVocabularyTest, ReturnAndPrintTriggerInfoRunOnlyAsBuiltIns)
{
    for (const std::string name : {"Return", "PrintTriggerInfo"})
    {
        script::Effect* record = create({name});
        ASSERT_NE(record, nullptr);
        // typeid on the dereferenced pointer gives the dynamic type, so equality rules out any
        // subclass.
        EXPECT_EQ(typeid(*record), typeid(script::Effect)) << name;
        EXPECT_FALSE(script::ScenarioEffects_Varek(handler).ExecuteEffect(record)) << name;
    }
    // In contrast, ActivateGlobalTrigger is created as the concrete ActivateTriggerEffect, the
    // same type the unreadable-argument test casts it to.
    auto* global = create({"ActivateGlobalTrigger"});
    EXPECT_NE(dynamic_cast<script::varek::ActivateTriggerEffect*>(global), nullptr);
}

} // namespace
