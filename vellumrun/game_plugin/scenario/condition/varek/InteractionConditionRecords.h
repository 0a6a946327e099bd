#pragma once

#include "scenario/runtime/Condition.h"

#include <string>
#include <vector>

// Records of the Varek set's GUI, input, message, command, multiplayer, trigger and
// string-variable conditions. Scripts and the documentation export get them already;
// their tests are not built yet, so the set does not answer them. The two hotkey
// conditions need a keyboard to resolve their key and are not offered yet.

namespace script
{

using ConditionTokens = std::vector<std::string>;

struct GetLanguageCondition : Condition
{
    std::string language;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsDocumentVisibleCondition : Condition
{
    std::string uniqueId;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsPluginLoadedCondition : Condition
{
    std::string pluginName;

    static Condition* create(const ConditionTokens& tokens);
};

struct PlayerHasNameCondition : Condition
{
    std::string playerName;

    static Condition* create(const ConditionTokens& tokens);
};

struct MouseWheelIsMovingCondition : Condition
{
    bool wheelMovesForward = true;
    bool anyDirection = false;
    std::string storeVariable;

    static Condition* create(const ConditionTokens& tokens);
};

struct UnitSelectionChangedCondition : Condition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct UnitSpawnedCondition : Condition
{
    std::string entityList;
    std::string filterName;

    static Condition* create(const ConditionTokens& tokens);
};

struct UseEquipmentActionMessageSendCondition : Condition
{
    std::string message;
    std::string callersList;
    std::string targetsList;

    static Condition* create(const ConditionTokens& tokens);
};

struct EndMouseClickCommandCondition : Condition
{
    std::string commandName;
    std::string priority;

    static Condition* create(const ConditionTokens& tokens);
};

struct StartMouseClickCommandCondition : Condition
{
    std::string mouseIcon;
    std::string commandName;

    static Condition* create(const ConditionTokens& tokens);
};

struct GetLocalPlayerIdCondition : Condition
{
    std::string playerIndex;
    std::string operatorText;

    static Condition* create(const ConditionTokens& tokens);
};

struct ScenarioActivateTriggerMessageArrivedCondition : Condition
{
    std::string myUniqueId;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct StringVarMatchsStringCondition : Condition
{
    std::string stringVar;
    std::string stringToCompare;
    bool mustMatch = false;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
