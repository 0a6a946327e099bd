// The documentation export: a completion dictionary for script authors' text editor
// and HTML tables of every condition and effect, all read from the factories' own
// parameter declarations.
#include "scenario/runtime/ScriptFileParser.h"

#include "plugin/Log.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"

#include "file/ReplacedFile.h"

#include <fcntl.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace script
{

namespace
{

// These files are written relative to the current working directory, because writeExportFile
// passes AT_FDCWD. Each export replaces whatever file a previous export left there.
const char* const SUBLIME_DICTIONARY_FILE = "Vellumrun_Sublime_Complementition_Dictionary.txt";
const char* const CONDITIONS_TABLE_FILE = "Vellumrun_Table_Conditions.html";
const char* const EFFECTS_TABLE_FILE = "Vellumrun_Table_Effects.html";

// Conditions and effects interleaved; the order of the completion dictionary. A few
// names the script language knows are left out on purpose.
const char* const DOCUMENTED_NAMES[] = {
    "PlayerHasName",
    "OnHotkeyPressed",
    "IsDayTime",
    "IsEntityExisting",
    "IsCommandButtonClicked",
    "HasSelectionMouseClickCommand",
    "OnMousePressed",
    "EntityHasComponent",
    "IsAnyEntityUnderMouse",
    "IsAnyEntitySelected",
    "IsActionInPlan",
    "IsCurrentAction",
    "IsScenarioActive",
    "NumberOfActiveEvents",
    "ScenarioEventIsRunning",
    "NewScenarioEventWasTriggered",
    "ScenarioEventIsOfEventtype",
    "HasEntityEventObjective",
    "IsEboxRepaired",
    "IsHotkeyPressed",
    "DistanceToUnit",
    "UnitIsSelected",
    "UnitSelectionChanged",
    "Timer",
    "UnitsInArea",
    "CompareValues",
    "UseEquipmentActionMessageSend",
    "HasEquipment",
    "EntityListHasSize",
    "CurrentActionPriorityMaximum",
    "SquadPersonInValidState",
    "SquadVehicleInValidState",
    "HasName",
    "ChangeMouseIconConditional",
    "IsGameMode",
    "StartMouseClickCommand",
    "EndMouseClickCommand",
    "IsOpenHouse",
    "IsModActive",
    "UnitSpawned",
    "IsAnyEntityInSensorArea",
    "IsUnitInSensorArea",
    "HasParent",
    "ComponentPropertyContainsString",
    "ComponentPropertyMatchsString",
    "CompareComponentPropertyToFloatVariable",
    "ActionPlanIsEmpty",
    "UnlockAchievements",
    "WriteComponentPropertyToStringvar",
    "LogComponentValue",
    "ConvertVariableToStringvar",
    "ConvertStringvarToVariable",
    "SendHint",
    "ShowDebuggingGui",
    "SetPlayerId",
    "ActivateComponent",
    "LightOnOff",
    "SetDayTime",
    "PlayGlobalSound",
    "SetStatusIcon",
    "SetStatusBar",
    "DestroyObject",
    "AddEntityToEntityList",
    "KillPerson",
    "GetSizeOfEntityList",
    "ShowSupervisor",
    "StartScenario",
    "ToggleLight",
    "GetTargetEntity",
    "SetLocalVariableGlobal",
    "SetLocalEntityListGlobal",
    "StopScenario",
    "ChangeMouseIcon",
    "ResetMouseIcon",
    "MoveAction",
    "GetPositionUnderMouse",
    "ExecuteActionWithoutParameters",
    "ClearActionPlan",
    "RemoveAction",
    "GetAllEntitiesWithComponent",
    "GetEntitiesOutOfEntityList",
    "RemoveAllEntitiesWithComponent",
    "SetVariableFromComponent",
    "DoLogEntry",
    "SetStringVariableToValue",
    "LoadMap",
    "PlayLocalSound",
    "PlayAnimation",
    "CreateJsonRoot",
    "WriteJson",
    "AddValueToRoot",
    "AddValueListToRoot",
    "AddValueToValueList",
    "ReadJson",
    "GetValueFromJson",
    "FadeInOut",
    "SetLocalTransform",
    "RemoveAllEntitiesWithoutComponent",
    "ObjectStartBurning",
    "ObjectInjure",
    "StartScriptedEvent",
    "AllowScriptedEventToFinish",
    "CreateObjective",
    "ObjectiveSetCurrentNumber",
    "ObjectiveSetRequiredNumber",
    "AddGangsterToEvent",
    "SetupBurningBuildingWithTrappedPersons",
    "SetupBurningBuildingWithPersonAtWindow",
    "BuildingExplode",
    "ExecuteIndustrialPlantFire",
    "ExecuteVehicleFire",
    "SetGangsterFleeing",
    "AddEntitiesByEventTagToEntityList",
    "SetScriptedScenarioName",
    "SetUniqueIdofNewEvent",
    "AddEventFailConditionBurningObjects",
    "AddEventFailConditionDiedPersons",
    "AddEntitiesToEventObjective",
    "EntityOperationIsDone",
    "DecreaseRequiredNumber",
    "CreatePersonThatNeedToBeResucedByDLK",
    "DamageObject",
    "DamageEbox",
    "UnmountAsset",
    "MountProject",
    "AddDivingSpotToEvent",
    "ActivateTrigger",
    "SetMaximumUnitAmount",
    "DisablePlayerControl",
    "SetVariable",
    "SetVariableRandom",
    "VariableModify",
    "EnableFreeplayEvents",
    "StartEvent",
    "ActivateLayer",
    "SpawnPlayerVehicle",
    "SetTransform",
    "SpawnObject",
    "ShowText",
    "ShowLetterBoxes",
    "ShowSubtitle",
    "SetName",
    "DestroyComponent",
    "SelectUnits",
    "GetEquipment",
    "TurnToAction",
    "CreateComponentById",
    "AddSelectionToEntityIdList",
    "ClearEntityIdList",
    "RemoveInvalidEntitiesFromList",
    "GetEquipmentEntitesFromEntityList",
    "SetMusicLevel",
    "AddUnitsFromTypeToEntityList",
    "PickUnitsFromEntityList",
    "PickClosestUnitsFromEntityList",
    "MoveCameraOnCameraTrack",
    "ShowChoiceDialogue",
    "UseEquipmentAction",
    "PlayLocalSoundWithCustomVolume",
    "EnableFirefighterChangeSuit",
    "SetupOpenHouseForBurning",
    "ShowOpenHouseLayer",
    "CreateComponent",
    "GetEntityChildWithDescription",
    "AddCommand",
    "RemoveCommand",
    "AddFreeplayEventPool",
    "AddEntityToComponentArray",
    "ExecuteCommand",
    "RegisterUnit",
    "LogAllComponentProperties",
    "LogAllComponentsFromEntity",
    "WriteCoreEntityToEntityList",
    "WriteCameraEntityToEntityList",
    "ToggleVariableValue",
    "AppendStringToStringVar",
    "ToggleStringvarValue",
    "CompareEntityListSizes",
    "CompareEntityListSizeWithValue",
    "LoadRmlFile",
    "ConnectButtonToTrigger",
    "BuildString",
    "ShowElement",
    "ShowGuiDocument",
    "SetInnerRML",
    "SetAttribute",
    "AddOrRemoveClass",
    "AddEventListerToExistingGuiElements",
    "IsDocumentVisible",
    "StringVarMatchsString",
    "SetAttributeFromExistingGUI",
    "ShowMouseCursor",
    "SetSirenState",
    "FlagPersonAsDrunk",
    "WriteActionPlanToStringVar",
    "ShowMainMenuGui",
    "AbortVideo",
    "SimulateHotKeyPress",
    "SetPropertyFromComponentByCampReflection",
    "SetComponentProperty",
    "WriteRMLDocument",
    "WriteRMLClientWidthIntoVariable",
    "MouseWheelIsMoving",
    "RotateObject",
    "SetEntityPositionToPositionUnderMouse",
    "SetPlayerControl",
    "GUISync_ReadCallersAndTargetEffect",
    "GUISync_SetCallersAndTargetCondition",
    "Return",
    "SetBoneRotation",
    "SetBonePosition",
    "RotateBone",
    "SetBoneToOrigin",
    "SetBoneScale",
    "ReleaseBone",
    "WriteArrayEntriesIntoTheLog",
    "WriteArrayEntriesIntoEntityList",
    "CanBeTowed",
    "ObjectIsBurning",
    "GetNextEntryFromEntityList",
    "TriggerWaitAction",
    "UnlinkFromParent",
    "MoveToTarget",
    "LinkEntityToParent",
    "TranslateString",
    "writeComponentPropertyToEntityList",
    "SetProperty",
    "ActivateTriggerOnClientSide",
    "GetLocalPlayerId",
    "WriteStringvarToEntityList",
    "ConvertEntityToVariable",
    "IsAnimationCurrentlyPlaying",
    "IsSirenEnabled",
    "OpenDoor",
    "DoorHasState",
    "SetInnerRMLFromExistingGUI",
    "GetLanguage",
    "SetLanguage",
    "PushWaitUntilPropertyIsValueAction",
    "PushSetCampPropertyAction",
    "RemoveEntryFromPropertyArray",
    "AddEntryToPropertyArray",
    "ChangeUnitDepartment",
    "ModifyVehicleStartPersonal",
    "GamepadButtonIsPressed",
    "OnGamepadButtonPressed",
    "GetGamepadInfo",
    "CompareGamepadVendor",
    "GamepadPOVIsPressed",
    "OnGamepadPOVPressed",
    "CompareGamepadAxisValue",
    "GamepadIsActiv",
    "ForceHelicopterFlying",
    "SetSimulatingMode",
    "PrintTriggerInfo",
    "SendCarTowed",
    "ActivateGlobalTrigger",
    "SetUnitPool",
    "SimulateClickAtGUIButton",
    "LogCommands",
    "ProcessGUIEvent",
    "IsPluginLoaded",
    "SetRenderQueueId",
    "ScenarioActivateTriggerMessageArrived",
    "CreateAudioTracker",
    "Editor_CreateUnit",
    "Editor_SetPropertyOverrideFlag",
    "SuppressCloudSync",
};

// One completion object of the dictionary; the last one ends without a comma.
std::string sublimeBlock(const std::string& trigger, const std::string& contents, bool last)
{
    // Trigger and contents are placed between quotes exactly as given. For example,
    // sublimeBlock("Timer(...)", "Timer();", true) ends with "}\n", while a block that is not last
    // ends with "},\n".
    return "\t\t\t\t{\n"
           "\t\t\t\t\t\t\"trigger\": \"" +
           trigger +
           "\",\n"
           "\t\t\t\t\t\t\"contents\": \"" +
           contents + "\"\n" + (last ? "\t\t\t\t}\n" : "\t\t\t\t},\n");
}

// The arguments of the completion: snippet fields whose defaults are quoted inside the
// JSON string, hence the backslashes.
std::string sublimeArguments(const DictionaryEntry& entry)
{
    // Snippet fields are numbered from 1 in the order the factory read its parameters. For a float
    // Seconds defaulting to 5 and a bool Loop defaulting to true, the text is ${1:float Seconds =
    // \"5\"},${2:bool Loop = \"true\"}.
    std::string text;
    int number = 1;
    for (const ParameterInfo& parameter : entry.parameters)
    {
        text += "${" + std::to_string(number++) + ":" + parameter.type + " " + parameter.name + " = \\\"" +
                parameter.defaultValue + "\\\"},";
    }
    // Drops the comma after the last field. An entry with no parameters gives empty text, so its
    // contents read Name();.
    if (!text.empty())
    {
        text.pop_back();
    }
    return text;
}

// The same list for the HTML summary row, with plain quotes and no field numbers: float Seconds =
// "5",bool Loop = "true".
std::string summaryArguments(const DictionaryEntry& entry)
{
    std::string text;
    for (const ParameterInfo& parameter : entry.parameters)
    {
        text += parameter.type + " " + parameter.name + " = \"" + parameter.defaultValue + "\",";
    }
    if (!text.empty())
    {
        text.pop_back();
    }
    return text;
}

// Written at the top of both tables, before their bodies open.
const char* const HTML_HEAD =
    "<!DOCTYPE HTML PUBLIC \" -//W3C//DTD HTML 4.01 Transitional//ENhttp://www.w3.org/TR/html4/loose.dtd\">\n"
    "<html xmlns = \"http://www.w3.org/1999/xhtml\" xml:lang = \"en\" lang = \"en\">\n"
    "<head>\n"
    "<meta http-equiv = \"Content-Type\" content = \"text/html;charset=utf-8\" />\n"
    "<style>\n"
    "tr:nth-child(even) {background-color: #e0e0e0;} table {border - collapse: collapse; border: 1px solid "
    "black;width: 90%;margin-left: 5%;margin-right: 5%;}\n"
    "th, td {padding-left: 15px;padding-top: 15px;text - align: left;}\n"
    "body {\n"
    "font-size: 20px;\n"
    "}\n"
    " </style>\n"
    "</head>\n";

// Each file is written whole or not at all, never into a pipe or device or through a link at
// its name; one that cannot be written is told and the others are written all the same.
void writeExportFile(const char* name, const std::string& text)
{
    // When replaceFile returns false, error holds its reason, which the warning repeats.
    std::string error;
    if (!vellumrun::file::replaceFile(AT_FDCWD, name, text, error))
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING,
                      name << ": " << error << ", the documentation export is not written to it");
    }
}

} // namespace

// Fills the dictionary from the factories themselves: while documentationMode is set, each
// factory's parameter readers add their declarations to the last dictionary entry. The mode is
// cleared before writing, so later parses read tokens again. The completion dictionary is written
// before the tables because WriteHtmlTables sorts the dictionary in place, so writing it first
// keeps the order of DOCUMENTED_NAMES.
void ScriptFileParser::ExportDocumentation() const
{
    // Cleared first, so a second export does not keep the entries of the first.
    documentationDictionary.clear();
    documentationMode = true;
    // Names are added in DOCUMENTED_NAMES order; a name listed twice gets two entries.
    for (const char* name : DOCUMENTED_NAMES)
    {
        AddToDictionary(name);
    }
    documentationMode = false;
    WriteSublimeDictionary();
    WriteHtmlTables();
}

void ScriptFileParser::AddToDictionary(std::string name) const
{
    // The entry is added before any factory runs, because the parameter readers write into the
    // last entry of the dictionary.
    documentationDictionary.emplace_back().name = name;
    DictionaryEntry& entry = documentationDictionary.back();
    // Only the name is passed, because in documentation mode the readers take no tokens.
    // Conditions are tried first, so a name that both sets know is listed as a condition. The
    // record is freed when the if ends.
    if (const std::unique_ptr<Condition> condition(ScenarioConditions::CreateCondition({name})); condition)
    {
        entry.description = condition->description;
        entry.category = condition->category;
        entry.isCondition = true;
        return;
    }
    // Reached only when no condition takes the name; the effect record is freed the same way.
    if (const std::unique_ptr<Effect> effect(ScenarioEffects::CreateEffect({name})); effect)
    {
        entry.description = effect->description;
        entry.category = effect->category;
        entry.isCondition = false;
        return;
    }
    // A name that neither set makes is logged, and its entry is removed along with any
    // declarations recorded into it.
    VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: AddToDictionary cant find: " << name);
    documentationDictionary.pop_back();
}

void ScriptFileParser::WriteSublimeDictionary() const
{
    std::string text;
    for (const DictionaryEntry& entry : documentationDictionary)
    {
        // Each entry becomes a block whose trigger is Name(...) and whose contents call the name
        // with its snippet fields.
        text += sublimeBlock(entry.name + "(...)", entry.name + "(" + sublimeArguments(entry) + ");", false);
    }
    // The constant Always() block comes last, so it is the one written without a trailing comma
    // and every entry block before it ends with one.
    text += sublimeBlock("Always()", "Always();", true);
    writeExportFile(SUBLIME_DICTIONARY_FILE, text);
}

void ScriptFileParser::WriteHtmlTables() const
{
    // The sort is stable, so entries equal under operator< (same kind, category and name) stay in
    // DOCUMENTED_NAMES order. It reorders the shared dictionary, so anything reading it afterwards
    // sees it sorted.
    std::stable_sort(documentationDictionary.begin(), documentationDictionary.end());

    std::ostringstream conditions;
    std::ostringstream effects;
    // Sends each entry to the conditions stream or the effects stream according to its isCondition
    // flag.
    const auto fileOf = [&](const DictionaryEntry& entry) -> std::ostringstream&
    { return entry.isCondition ? conditions : effects; };

    // The head goes into both streams first; both bodies are then built side by side in a single
    // walk over the entries.
    conditions << HTML_HEAD;
    effects << HTML_HEAD;
    // One previous category for both files and both passes.
    std::string previousCategory = "NO_TYPE";

    // Each file opens a table here. A category change closes the current table and opens the next,
    // so a file whose first category differs from the previous one starts with an empty table.
    conditions << "<body><h1>Conditions Summary</h1><table>";
    effects << "<body><h1>Effects Summary</h1><table>";
    // The summary pass lists each entry as one row: the return type, the linked name, its argument
    // list and its description.
    for (const DictionaryEntry& entry : documentationDictionary)
    {
        std::ostringstream& file = fileOf(entry);
        // Sorting keeps each category together within a kind. With categories GUI, GUI, General, a
        // header row goes before the first GUI entry and another before General.
        if (entry.category != previousCategory)
        {
            file << "</table>\n<br><br><table>"
                 << "<tr style=\"background:rgb(206,206,255);\"><td style=\"width:10%\"><h2>Category:</h2> "
                    "</td><td style=\"width:90%\"><h2>"
                 << entry.category << "</h2></td></tr>\n";
        }
        // The name links to the anchor of the same name in the detail part. Names, arguments and
        // descriptions go into the HTML exactly as written.
        file << "<tr><td>void</td><td><a href=\"#" << entry.name << "\">" << entry.name << "</a>("
             << summaryArguments(entry) << ");<br>->" << entry.description << "<br><br>\n</td>";
        previousCategory = entry.category;
    }

    conditions << "</table><br><br><h1>Conditions Detail</h1><br><br>";
    effects << "</table><br><br><h1>Effects Detail</h1><br><br>";
    // The detail pass walks the same sorted entries a second time.
    for (const DictionaryEntry& entry : documentationDictionary)
    {
        std::ostringstream& file = fileOf(entry);
        if (entry.category != previousCategory)
        {
            file << "<br><font color=\"#FF0000\"><b><h2>Current Category: " << entry.category
                 << "</h2></b></font><br><br><br>\n";
        }
        // Every entry gets its own table, opened with the same column header row.
        file << "<table>"
             << "<tr style=\"background:rgb(206,206,255);\"><td "
                "style=\"width:15%\">EffectName/DataType</td><td "
                "style=\"width:10%\">Keywords</td><td style=\"width:10%\">StandartParameter</td><td "
                "style=\"width:65%\">Description</td></tr>\n";
        // The anchor that the summary row links to.
        file << "<tr><td><font color=\"#008000\"><b><a name=\"" << entry.name << "\">" << entry.name
             << "</a></b></font></td><td></td><td></td><td>" << entry.description << "</td></tr>\n";
        // One row per parameter, in the order the factory read them, giving type, name, default
        // and description.
        for (const ParameterInfo& parameter : entry.parameters)
        {
            file << "<tr><td>" << parameter.type << "</td><td>" << parameter.name << "</td><td>"
                 << parameter.defaultValue << "</td><td>" << parameter.description << "</td></tr>\n";
        }
        file << "</table><br><br>\n\n";
        previousCategory = entry.category;
    }

    // Both bodies are closed, and each file is written on its own, the conditions file first.
    conditions << "</body>";
    effects << "</body>";
    writeExportFile(CONDITIONS_TABLE_FILE, conditions.str());
    writeExportFile(EFFECTS_TABLE_FILE, effects.str());
}

} // namespace script
