#pragma once

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/job/JobProxy.h"

#include "Rocket/Core/EventListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

// The script debugger: the running scripts, the triggers of one with their state,
// the conditions and effects of one trigger, the script's variables and entity lists,
// and on a second tab the multiplayer logs. It also listens to the in-game main menu's
// buttons that reload all scripts and show the window.
class DebuggerWindow : public qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    qsf::JobProxy updateJobProxy;
    // Index into the manager's script records; -1 shows none.
    std::int32_t selectedScript = -1;
    // The trigger whose conditions and effects are unfolded; "-1" unfolds none.
    std::string selectedTrigger = "-1";
    bool showPlayerLogs = false;

    // Creates the window unless it exists, and listens to the in-game main menu's buttons.
    static void CreateInstance(qsf::GuiContext& context);

    explicit DebuggerWindow(qsf::GuiContext& context);
    ~DebuggerWindow() override;

    void UpdateScriptList();
    void UpdateTriggerInfo(const qsf::JobArguments& arguments);
    void UpdatePlayerLogs();
    void ShowDebugTab();
    void ShowPlayerLogTab();

    bool onPreShow() override { return true; }
    void onPostShow() override {}
    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& event) override;
    void OnDetach(Rocket::Core::Element* element) override;

private:
    void ListenTo(Rocket::Core::Element* button);
    // Sets the element's inner markup when it exists.
    void SetText(const char* elementId, const std::string& rml);
    // Sets the element's style when it exists.
    void SetStyle(const char* elementId, const std::string& style);

    // The main-menu buttons the window listens to; each cleared when it goes.
    std::vector<Rocket::Core::Element*> mMenuButtons;
};

// The window of the running game; null while there is none.
extern DebuggerWindow* gDebuggerWindow;

} // namespace script
