#pragma once

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include <string>

namespace script
{

class ScenarioCommandableComponent;

// The command bar of a selected commandable unit: up to eight buttons, one per
// action-bar command of the unit. A click records the command's name for the
// scripts that wait for it.
class CommandLine : public qsf::GuiDocument
{
public:
    // The command whose button was clicked last; empty when none is waiting.
    std::string selectedCommand;
    // The state of the bar's show-and-hide toggle.
    bool buttonsVisible = true;

    static void CreateInstance(qsf::GuiContext& context);

    // Loads the bar's document without showing it.
    explicit CommandLine(qsf::GuiContext& context);
    ~CommandLine() override;

    void UpdateButtons(ScenarioCommandableComponent& component);
    void ShowButton(std::string buttonId, bool show);
    void SetButtonIcon(std::string buttonId, std::string commandName);

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
};

// The bar of the running game; null while there is none.
extern CommandLine* gCommandLine;

} // namespace script
