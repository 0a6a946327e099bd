// The two ends of a mouse-click command trigger: StartMouseClickCommand and
// EndMouseClickCommand. Command names and icons are used as written.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScriptManager.h"

namespace script
{

namespace
{
void setCommandState(const Parameter& command, float priority, const std::string& icon, bool armed)
{
    if (gMapScriptManager != nullptr)
    {
        gMapScriptManager->SetMouseClickCommandState(command.text(), priority, icon, armed);
    }
}
} // namespace

bool ScenarioConditions_Varek::StartMouseClickCommand(StartMouseClickCommandCondition& record,
                                                      const ConditionContext&)
{
    setCommandState(record.commandName, 0.0f, record.mouseIcon.text(), false);
    return true;
}

bool ScenarioConditions_Varek::EndMouseClickCommand(EndMouseClickCommandCondition& record,
                                                    const ConditionContext&)
{
    // Reached only while the trigger can still fire: that is when the command is offered.
    setCommandState(record.commandName, record.priority.number(*handler), "", true);
    if (gScenarioMessageReciever == nullptr ||
        !gScenarioMessageReciever->ConsumeCommandUsed(record.commandName.text()))
    {
        return false;
    }
    setCommandState(record.commandName, 0.0f, "", true);
    return true;
}

} // namespace script
