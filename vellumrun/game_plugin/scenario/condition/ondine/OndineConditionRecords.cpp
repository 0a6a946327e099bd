/*
 * Builds the records of the Ondine conditions from a tokenised script line. Most creators allocate
 * through records::newRecord with a category and a help text, then fill each field from token
 * positions 1 to n with getParameter, giving it a default, a parameter name and a description.
 * Defaults such as "no_list", "no_action" and "no_command" are the markers the check methods treat
 * as not given. OnMousePressed also settles its button index here, at creation, from the host's
 * input system, so the index is fixed from then on.
 */
#include "scenario/condition/ondine/OndineConditionRecords.h"

#include "qsf/Qsf.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/RecordReaders.h"

namespace script::ondine
{

namespace
{

// Help text shared by the entity-list parameters of several records.
const char* const USED_LIST_DESCRIPTION = "The name of the EntityList, which should be used";

// IsAnyEntityUnderMouse and IsAnyEntitySelected read the same two parameters.
template <typename Record>
Record* newPickedEntityRecord(const ConditionTokens& tokens, const char* description)
{
    auto* record = records::newRecord<Record>("Units", description);
    record->entityList = getParameter<std::string>(tokens, 1, "no_list", "EntityList", USED_LIST_DESCRIPTION);
    record->clearOldList = getParameter<bool>(
        tokens, 2, true, "ClearOldList",
        "true=clear the entries of an existing list<br>false = if entityList is already existing, the entity "
        "under mouse will be added");
    return record;
}
} // namespace

Condition* IsCmdButtonClickedCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<IsCmdButtonClickedCondition>(
        "Commands", "Check if Command in new CommandLine is pressed");
    // Token 1, defaulting to "noId"; the check resolves this text anew each time.
    record->cmdButtonId = getParameter<std::string>(
        tokens, 1, "noId", "CmdButtonId",
        "CommandName, which has to be defined in ScenarioComponent for an entity in GuiCommandArray");
    return record;
}

Condition* IsDayTimeCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<IsDayTimeCondition>(
        "Misc", "check, if current time is between lower hour and upper hour and if time is between lower "
                "minute and upper minute");
    // Tokens are read as MinHour, MaxHour, MinMinute, MaxMinute, not in field order. So "IsDayTime
    // 8 17" gives hours 8 to 17 and minutes 0 to 60.
    record->minHour = getParameter<int>(tokens, 1, 0, "MinHour", "lower hour");
    record->maxHour = getParameter<int>(tokens, 2, 24, "MaxHour", "upper hour");
    record->minMinute = getParameter<int>(tokens, 3, 0, "MinMinute", "lower minute");
    record->maxMinute = getParameter<int>(tokens, 4, 60, "MaxMinute", "upper minute");
    return record;
}

Condition* IsEntityExistingCondition::create(const ConditionTokens& tokens)
{
    auto* record =
        records::newRecord<IsEntityExistingCondition>("Units", "Check, if an entity is existing or not");
    record->entityList = getParameter<std::string>(
        tokens, 1, "no_list", "EntityList", "Entity or entityList, which should be checked to be on the map");
    return record;
}

Condition* HasSelectionMouseClickCommandCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<HasSelectionMouseClickCommandCondition>(
        "Commands", "Check if current selected entity has command");
    // Token 1 defaults to "no_command", which HasSelectionMouseClickCommand treats as not given.
    record->command = getParameter<std::string>(
        tokens, 1, "no_command", "Command",
        "CommandName, which has to be defined in ScenarioComponent for an entity in NonGuiCommandArray");
    record->entityList =
        getParameter<std::string>(tokens, 2, "no_list", "EntityList",
                                  "Write all selected entities with the Command in this entityList");
    return record;
}

Condition* OnMousePressedCondition::create(const ConditionTokens& tokens)
{
    auto* record =
        records::newRecord<OnMousePressedCondition>("InputEvents", "Check if certain mouseButton is pressed");
    record->mouseButton = getParameter<std::string>(tokens, 1, "Right", "MouseButton",
                                                    "hich mouseButton should be used.<br>Right, Left");
    // "Right" and "Left" trade places, and then the first button not described with the
    // text is watched: on a mouse of left, right and middle, "Right" watches the right one.
    if (record->mouseButton == "Right")
    {
        record->mouseButton = "Left";
    }
    else if (record->mouseButton == "Left")
    {
        record->mouseButton = "Right";
    }
    // Without a host instance, buttonIndex keeps its initial 0.
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        const std::vector<qsf::InputButton*>& buttons = host->getInputSystem().getMouse().getButtons();
        // When every button's description contains the text, no index is chosen and buttonIndex
        // stays 0.
        for (std::size_t index = 0; index < buttons.size(); ++index)
        {
            if (buttons[index]->getDescription().find(record->mouseButton) == std::string::npos)
            {
                record->buttonIndex = index;
                break;
            }
        }
    }
    return record;
}

Condition* EntityHasComponentCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<EntityHasComponentCondition>(
        "Units", "Check if entity or entityList has certain component");
    record->entityList = getParameter<std::string>(tokens, 1, "no_list", "EntityList",
                                                   "Entity or entityList, which should be checked");
    // Token 2 is the component's name; the check hashes it to look the component up by id.
    record->component = getParameter<std::string>(tokens, 2, "qsf::MetatDataComponent", "Component",
                                                  "Which component should be searched");
    // Token 3 names the list that the matching units are written to.
    record->entityListOut = getParameter<std::string>(tokens, 3, "list_out", "EntityList[out]",
                                                      "All units which meet the criteria");
    return record;
}

Condition* IsAnyEntityUnderMouseCondition::create(const ConditionTokens& tokens)
{
    // This differs from IsAnyEntitySelected only in its help text.
    return newPickedEntityRecord<IsAnyEntityUnderMouseCondition>(
        tokens,
        "Returns true if any entity is under the mouse and write the entity into an entiyList<br>ATTENTION: "
        "terrain is also an entity, Not yet supported in Editor");
}

Condition* IsAnyEntitySelectedCondition::create(const ConditionTokens& tokens)
{
    return newPickedEntityRecord<IsAnyEntitySelectedCondition>(
        tokens,
        "Returns true if any entity is selected and write the entity into an entiyList<br>INFO: terrain "
        "and streets are no entity");
}

Condition* IsActionInPlanCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<IsActionInPlanCondition>(
        "Units", "Returns true if all entities have your action in their actionPlan");
    // The list and action parameters of this record carry empty help texts.
    record->entityList = getParameter<std::string>(tokens, 1, "no_list", "EntityList", "");
    record->actionName = getParameter<std::string>(tokens, 2, "no_action", "ActionName", "");
    return record;
}

Condition* IsCurrentActionCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<IsCurrentActionCondition>(
        "Units", "Return true if all entities have a certain currentAction");
    record->entityList = getParameter<std::string>(tokens, 1, "no_list", "EntityList", USED_LIST_DESCRIPTION);
    // "no_action" is the marker allUnitsHaveAction logs as missing.
    record->actionName =
        getParameter<std::string>(tokens, 2, "no_action", "ActionName", "The action you want to check");
    return record;
}

Condition* IsScenarioActiveCondition::create(const ConditionTokens& tokens)
{
    auto* record =
        records::newRecord<IsScenarioActiveCondition>("General", "Check if a certain scenarioFile is active");
    record->scenarioFile =
        getParameter<std::string>(tokens, 1, "no_file", "ScenarioFile", "The scenarioFile to check");
    return record;
}

Condition* IsVehicleMovingCondition::create(const ConditionTokens& tokens)
{
    // Built with plain new rather than records::newRecord, so this record gets no category or
    // description.
    auto* record = new IsVehicleMovingCondition();
    record->entityList = getParameter<std::string>(tokens, 1, "no_list", "EntityList", "");
    return record;
}

} // namespace script::ondine
