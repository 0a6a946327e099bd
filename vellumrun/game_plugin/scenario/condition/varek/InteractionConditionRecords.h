#pragma once

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <cstdint>
#include <string>
#include <vector>

// Records of the Varek set's GUI, input, message, command, multiplayer, trigger and
// string-variable conditions. Texts are kept as written and resolved each time the
// condition is checked; a hotkey is resolved once, when its record is made.

namespace script
{

using ConditionTokens = std::vector<std::string>;

struct GetLanguageCondition : Condition
{
    Parameter language;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsDocumentVisibleCondition : Condition
{
    Parameter uniqueId;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsPluginLoadedCondition : Condition
{
    Parameter pluginName;

    static Condition* create(const ConditionTokens& tokens);
};

struct PlayerHasNameCondition : Condition
{
    Parameter playerName;

    static Condition* create(const ConditionTokens& tokens);
};

// The key found for the "Hotkey" text among the keyboard's buttons when the record was
// made; no record is made for a text that names no key.
struct IsHotkeyPressedCondition : Condition
{
    std::string hotkey;
    std::string keyName;
    std::uint64_t keyIndex = 0;

    static Condition* create(const ConditionTokens& tokens);
};

struct OnHotkeyPressedCondition : IsHotkeyPressedCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct MouseWheelIsMovingCondition : Condition
{
    bool wheelMovesForward = true;
    bool anyDirection = false;
    Parameter storeVariable;

    static Condition* create(const ConditionTokens& tokens);
};

struct UnitSelectionChangedCondition : Condition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct UnitSpawnedCondition : Condition
{
    Parameter entityList;
    Parameter filterName;

    static Condition* create(const ConditionTokens& tokens);
};

struct UseEquipmentActionMessageSendCondition : Condition
{
    Parameter message;
    Parameter callersList;
    Parameter targetsList;

    static Condition* create(const ConditionTokens& tokens);
};

struct EndMouseClickCommandCondition : Condition
{
    Parameter commandName;
    Parameter priority;

    static Condition* create(const ConditionTokens& tokens);
};

struct StartMouseClickCommandCondition : Condition
{
    Parameter mouseIcon;
    Parameter commandName;

    static Condition* create(const ConditionTokens& tokens);
};

struct GetLocalPlayerIdCondition : Condition
{
    Parameter playerIndex;
    Parameter operatorText;

    static Condition* create(const ConditionTokens& tokens);
};

struct ScenarioActivateTriggerMessageArrivedCondition : Condition
{
    Parameter myUniqueId;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct StringVarMatchsStringCondition : Condition
{
    Parameter stringVar;
    Parameter stringToCompare;
    bool mustMatch = false;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
