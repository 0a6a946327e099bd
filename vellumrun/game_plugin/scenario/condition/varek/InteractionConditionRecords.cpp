/*
 * Builds the GUI, input, message, command, multiplayer, trigger and string-variable condition
 * records from a script line's tokens. Each create makes its record through records::newRecord
 * with a category and a description. It then fills each field with getParameter, giving a token
 * position starting at 1, a default, a display name and a help text. Hotkey records go through
 * newHotkeyRecord, which looks the key up once and registers it with the message receiver; the
 * other records keep their texts so the checks can read or resolve them later.
 */
#include "scenario/condition/varek/InteractionConditionRecords.h"

#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/InputControls.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/RecordReaders.h"

#include <optional>

namespace script
{

namespace
{

// Reads "Hotkey" and finds its key; null, making nothing, when the keyboard has no such key.
template <typename Record>
Record* newHotkeyRecord(const ConditionTokens& tokens, const char* description, const char* hotkeyDescription)
{
    // The hotkey text comes from token 1 and falls back to "B" when the line does not give it.
    const std::string hotkey = getParameter<std::string>(tokens, 1, "B", "Hotkey", hotkeyDescription);
    // The key name becomes a position among the keyboard's buttons; the checks later pass that
    // index to keyboardKeyAt, so the lookup by name happens only here.
    const std::optional<std::uint64_t> index = findKeyboardKeyIndex(hotkey);
    if (!index)
    {
        return nullptr;
    }
    auto* record = records::newRecord<Record>("InputEvents", description);
    record->hotkey = hotkey;
    record->keyIndex = *index;
    // keyName is the found button's own name, not the typed text, and that name is what gets
    // registered.
    record->keyName = keyboardKeyAt(*index)->getName();
    // Without a receiver, no registration takes place, but the record is still returned.
    if (gScenarioMessageReciever != nullptr)
    {
        gScenarioMessageReciever->RegisterHotkey(record->keyName);
    }
    return record;
}
} // namespace

// The language is kept as written and resolved on each check; it is then compared for exact
// equality, with "DE" used when token 1 is missing.
Condition* GetLanguageCondition::create(const ConditionTokens& tokens)
{
    auto* record =
        records::newRecord<GetLanguageCondition>("GUI", "Checks if the user has the given language");
    record->language = getParameter<std::string>(tokens, 1, "DE", "Language", "The Language");
    return record;
}

// The id is read with text() at check time, not resolved, so it must match the document id as
// written.
Condition* IsDocumentVisibleCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<IsDocumentVisibleCondition>(
        "GUI", "Returns true if a custom GUI document is visible");
    record->uniqueId = getParameter<std::string>(
        tokens, 1, "UniqueId", "UniqueId", "The Id of the document which is given in the loadrml-effect");
    return record;
}

// The plugin name is resolved on each check against the plugin system's names; "Quernhold" is used
// when token 1 is missing.
Condition* IsPluginLoadedCondition::create(const ConditionTokens& tokens)
{
    auto* record =
        records::newRecord<IsPluginLoadedCondition>("GUI", "Checks if the user has the given language");
    record->pluginName =
        getParameter<std::string>(tokens, 1, "Quernhold", "Pluginname", "The Name of the plugin");
    return record;
}

// At check time this name only has to appear somewhere inside the saved account name.
Condition* PlayerHasNameCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<PlayerHasNameCondition>("GUI", "Checks if Player has an specific name");
    record->playerName = getParameter<std::string>(tokens, 1, "Name", "PlayerName",
                                                   "The name of the player with the given id");
    return record;
}

// Both hotkey records are built by the same helper and differ only in their descriptions; held
// versus newly pressed is decided by the check methods.
Condition* IsHotkeyPressedCondition::create(const ConditionTokens& tokens)
{
    return newHotkeyRecord<IsHotkeyPressedCondition>(
        tokens,
        "Returns true when the button is HOLD (OnHotKeyPressed returns true when the State of the Key "
        "changes "
        "from NotPressed to Pressed - thats a huge difference). Notice that Shortcuts in editor have "
        "priority "
        "which makes some buttons being ignored",
        "the name of a key of the keyboard, like B, Escape, F1 or Numpad0");
}

// Returns null, like IsHotkeyPressed, when the key text names no keyboard button.
Condition* OnHotkeyPressedCondition::create(const ConditionTokens& tokens)
{
    return newHotkeyRecord<OnHotkeyPressedCondition>(
        tokens, "True if the Hotkey is pressed, Will always return false until the hotkey has been released",
        "Single Letters must be uppercase! Examples: \"A\", \"Numpad0\",\"Plus\", \"LeftShift\", \" 8\", "
        "\"Numpad8\").Notice that Shortcuts in editor have priority which makes some buttons being ignored");
}

// Reads three parameters at tokens 1 to 3. anyDirection, when true, makes wheelMovesForward
// irrelevant, and storeVariable names the variable written on every check.
Condition* MouseWheelIsMovingCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<MouseWheelIsMovingCondition>("InputEvents", "");
    record->wheelMovesForward = getParameter<bool>(
        tokens, 1, true, "WheelMovesForward",
        "If true, the condition will be true if it is moved forward, else it will return true if it is moved "
        "backwards");
    record->anyDirection = getParameter<bool>(tokens, 2, false, "Any Direction",
                                              "If true, the first parameter is ignored and the condition is "
                                              "true, when the wheel moves in any direction");
    record->storeVariable = getParameter<std::string>(tokens, 3, "MW_StoreVar", "Mousewheel Store Value",
                                                      "The value of the movement is stored in this variable. "
                                                      "This will be set even if the condition returns "
                                                      "false");
    return record;
}

// The record takes no parameters, so any tokens on the line are ignored.
Condition* UnitSelectionChangedCondition::create(const ConditionTokens&)
{
    return records::newRecord<UnitSelectionChangedCondition>(
        "MessageListener",
        "Listen to events that CAN change the Unit. The unit can change but thats not necessary");
}

// filterName defaults to empty; at check time an empty filter lets every unit that has metadata
// through.
Condition* UnitSpawnedCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<UnitSpawnedCondition>("MessageListener",
                                                            "\tReturns true if at least one unit spawned");
    record->entityList = getParameter<std::string>(
        tokens, 1, "EntitiesToCheck", "EntityList",
        "All units that matched are written to this list. List is cleared before the writting process");
    record->filterName =
        getParameter<std::string>(tokens, 2, "", "FilterName",
                                  "LocalAssetName of the Unit you want filter. You can insert an empty "
                                  "string which disables filtering. "
                                  "In the latest version you can also use the \"orderinfoname\" (like TLF)");
    return record;
}

// Both output lists default to the same text "EntityList(out)". This is why the check empties both
// before filling either.
Condition* UseEquipmentActionMessageSendCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<UseEquipmentActionMessageSendCondition>(
        "MessageListener", "True if we recieved the message (emitted from script::UseEquipmentAction)");
    record->message = getParameter<std::string>(
        tokens, 1, "Message", "Message",
        "The Message we want to recieve. Keep in mind the UseEquipmentAction adds Numbers to show the state "
        "of "
        "the action. An example is \"axe1\" . Where axe would be the \"Base\"-Message from "
        "UseEquipmentAction "
        "and the \"1\" would indicate that the first Animation of this action was finished");
    record->callersList = getParameter<std::string>(tokens, 2, "EntityList(out)", "EntityList (out)",
                                                    "Write a list of all Caller entities (see next entry)");
    record->targetsList = getParameter<std::string>(
        tokens, 3, "EntityList(out)", "EntityList (out)",
        "Writes a list of all TARGETentites which are effected by your action (e.g. you could kill the "
        "targeted tree if the message \"axe1\" arrived)");
    return record;
}

// Priority is kept as text and turned into a number on each check, with "1" as the default. That
// number is what gets passed on while the command is offered.
Condition* EndMouseClickCommandCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<EndMouseClickCommandCondition>(
        "Commands",
        "Checks if the conditions between StartMouseClickCommand and EndMouseClickCommand were true "
        "and only then will allow your Mouseclick event to be executed");
    record->commandName = getParameter<std::string>(tokens, 1, "no_command", "Commandname",
                                                    "Again the commandname (see StartMouseClickCommand)");
    record->priority = getParameter<std::string>(
        tokens, 2, "1", "Priority",
        "Priority of your Command. Should be between 0 and 201. Higher Commands are prefered over Commands "
        "with lower priority");
    return record;
}

// Its default command name "no_command" is the same as EndMouseClickCommand's, so a pair written
// without names refers to the same command.
Condition* StartMouseClickCommandCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<StartMouseClickCommandCondition>(
        "Commands", "Setup a MouseClick command. Should be the first trigger of your trigger");
    record->commandName = getParameter<std::string>(tokens, 1, "no_command", "Command_Name",
                                                    "Name of the Command that shall be executed <-> must be "
                                                    "inside the script::ScenarioCommandableComponent "
                                                    "of the entity which shall execute it");
    record->mouseIcon = getParameter<std::string>(tokens, 2, "no_icon", "MouseIcon",
                                                  "Mouse Icon, see default.rml from didazuder5");
    return record;
}

// Defaults are player index "0" and operator "==", so a line without parameters tests for the
// first player.
Condition* GetLocalPlayerIdCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<GetLocalPlayerIdCondition>(
        "Multiplayer", "Checks if the playerindex matchs (RealPlayerId %Operator% PlayerIndex)");
    record->playerIndex =
        getParameter<std::string>(tokens, 1, "0", "PlayerIndex", "0 = Player 1; 1 = Player 2...");
    record->operatorText = getParameter<std::string>(tokens, 2, "==", "Operator", "");
    return record;
}

// The id is resolved at check time and used to pick out only those trigger messages that carry it.
Condition* ScenarioActivateTriggerMessageArrivedCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<ScenarioActivateTriggerMessageArrivedCondition>(
        "Trigger", "Let you manipulate a trigger state with a message from qsf_message system");
    record->myUniqueId =
        getParameter<std::string>(tokens, 1, "GUID", "My_Unique_Id",
                                  "This is a simple filter. Only messages with this GUID are listen");
    record->entityListOut =
        getParameter<std::string>(tokens, 2, "MyUnitList", "EntityListOut",
                                  "This gives you a list of entities which triggered the effect");
    return record;
}

// With mustMatch false (the default), it is enough for the compared string to appear anywhere
// inside the variable.
Condition* StringVarMatchsStringCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<StringVarMatchsStringCondition>(
        "StringVar", "Checks if a stringvar matchs (or contains) a given string");
    record->stringVar =
        getParameter<std::string>(tokens, 1, "StringVar", "StringVar", "The StringVar that shall be checked");
    record->stringToCompare = getParameter<std::string>(tokens, 2, "Compared_String", "StringToCompare",
                                                        "The string against we check the stringvar");
    record->mustMatch =
        getParameter<bool>(tokens, 3, false, "MustMatch",
                           "If false, it is enought if the compared string is anywhere inside the stringvar");
    return record;
}

} // namespace script
