/*
 * Keeps one global command bar. CreateInstance builds it once, and UpdateButtons fills its eight
 * slots from a commandable component's action-bar commands. processEvent turns a click into the
 * command name stored in selectedCommand. Button ids are the strings "1" to "8", the slot index
 * plus one, and both methods use this same mapping. A click reads the commands again from the
 * single selected entity's component, so the shown icons match the recorded command only while
 * that entity stays selected.
 */
#include "gui/CommandLine.h"

#include "component/ScenarioCommandableComponent.h"
#include "plugin/Log.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/game/Game.h"

#include "Rocket/Core/Element.h"

#include <cstdint>

namespace script
{

CommandLine* gCommandLine = nullptr;

namespace
{

constexpr const char* COMMAND_BAR_FILE = "em5/gui/ingamehud/cmd_gui.rml";
// Commands after the eighth never get a button.
constexpr std::size_t BUTTON_COUNT = 8;
// Pixels per button; the container width is the command count times this, e.g. 3 commands give
// 231px.
constexpr std::size_t BUTTON_WIDTH = 77;

// The commandable component of the one selected entity; null unless exactly one is selected.
ScenarioCommandableComponent* singleSelectedCommandable()
{
    // Null when there is no selection manager or when zero or several entities are selected, so a
    // click during a multi-selection records nothing.
    em5::SelectionManager* selection = gameSelectionManager();
    if (selection == nullptr || selection->getSelectionSize() != 1)
    {
        return nullptr;
    }
    qsf::Entity* entity = findMainMapEntity(selection->getSelectedId());
    return entity != nullptr ? entity->getComponent<ScenarioCommandableComponent>() : nullptr;
}

} // namespace

void CommandLine::CreateInstance(qsf::GuiContext& context)
{
    // A second call keeps the existing bar and ignores the new context.
    if (gCommandLine != nullptr)
    {
        return;
    }
    gCommandLine = new CommandLine(context);
    VELLUMRUN_LOG(qsf::LOG_INFO, "new CommandLine is " << reinterpret_cast<std::uintptr_t>(gCommandLine)
                                                       << "with the size of " << BUTTON_COUNT);
}

CommandLine::CommandLine(qsf::GuiContext& context) : qsf::GuiDocument(context)
{
    // A failed load is only logged and the object still exists; its element lookups then find
    // nothing, so UpdateButtons returns early.
    if (!loadByFilename(COMMAND_BAR_FILE))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "CommandLine::CommandLine: cant load " << COMMAND_BAR_FILE);
    }
}

CommandLine::~CommandLine()
{
    unload();
}

void CommandLine::UpdateButtons(ScenarioCommandableComponent& component)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Update Buttons");
    // Cleared first so a command picked for the previous unit does not survive, even when the
    // container is missing.
    selectedCommand.clear();
    Rocket::Core::Element* buttons = findElementById("cmdButtons");
    if (buttons == nullptr)
    {
        return;
    }
    // A copy: showing a button tells nothing that could change the unit's list, but
    // the bar must not depend on it.
    const std::vector<std::string> commands = component.actionBarCommands;
    buttons->SetAttribute("style", "width: " + std::to_string(commands.size() * BUTTON_WIDTH) + "px;");
    for (std::size_t index = 0; index < BUTTON_COUNT; ++index)
    {
        const std::string buttonId = std::to_string(index + 1);
        // Slots past the command count are hidden so no buttons from an earlier unit remain
        // visible; their old icon sources are left unchanged.
        ShowButton(buttonId, index < commands.size());
        if (index < commands.size())
        {
            SetButtonIcon(buttonId, commands[index]);
        }
    }
}

void CommandLine::ShowButton(std::string buttonId, bool show)
{
    if (Rocket::Core::Element* button = findElementById(buttonId); button != nullptr)
    {
        button->SetAttribute("style", show ? "display:inline;" : "display:none;");
    }
}

void CommandLine::SetButtonIcon(std::string buttonId, std::string commandName)
{
    if (Rocket::Core::Element* button = findElementById(buttonId); button != nullptr)
    {
        // The icon file is named after the command, e.g. a command "Extinguish" loads
        // Extinguish.dds from the action-bar icon folder.
        button->SetAttribute("src", "../asset/icons_actionbar/" + commandName + ".dds");
    }
}

void CommandLine::processEvent(const std::string& value, Rocket::Core::Event& event)
{
    // Handled before the click filter, so this value acts for any event type. buttonsVisible flips
    // only after the container is found, so a missing container leaves the state unchanged.
    if (value == "EnableDisable")
    {
        Rocket::Core::Element* buttons = findElementById("cmdButtons");
        if (buttons == nullptr)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "cmdButtons was not found");
            return;
        }
        buttons->SetAttribute("style", buttonsVisible ? "display:none;" : "display:inline-block;");
        buttonsVisible = !buttonsVisible;
        return;
    }
    if (event.GetType() != "click")
    {
        return;
    }
    // Commands come from the entity selected at click time, not from the component last passed to
    // UpdateButtons.
    const ScenarioCommandableComponent* component = singleSelectedCommandable();
    if (component == nullptr)
    {
        return;
    }
    const std::string& targetId = event.GetTargetElement()->GetId();
    // For an id such as "5" on a unit with four commands nothing matches, and selectedCommand
    // keeps its earlier value.
    for (std::size_t index = 0; index < BUTTON_COUNT; ++index)
    {
        if (targetId == std::to_string(index + 1) && index < component->actionBarCommands.size())
        {
            selectedCommand = component->actionBarCommands[index];
        }
    }
    // Logs the current value, which may be empty or an earlier pick.
    VELLUMRUN_LOG(qsf::LOG_INFO, selectedCommand);
}

} // namespace script
