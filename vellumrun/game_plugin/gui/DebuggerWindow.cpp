/*
 * Runs the script debugger window. CreateInstance makes the one global window and hooks it as
 * click listener to the in-game main menu's reload and show buttons. A GUI debug job redraws one
 * of two views while the window is visible. The first is the selected map script's triggers with
 * its handler's variables. The second is the per-player log histories from a component on the main
 * map's core entity. Clicks inside the window reach processEvent by their markup event value,
 * while clicks on the menu buttons reach ProcessEvent. A reload swaps the global MapScriptManager
 * for a new one once no script run is active.
 */
#include "gui/DebuggerWindow.h"

#include "component/MP_LOG_COMPONENT.h"
#include "multiplayer/Peers.h"
#include "plugin/Log.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptRun.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/map/MapHelper.h"
#include "qsf/Qsf.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/renderer/mesh/MeshComponent.h"

#include "Rocket/Core/Element.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace script
{

DebuggerWindow* gDebuggerWindow = nullptr;

namespace
{

constexpr const char* DEBUGGER_FILE = "em5/gui/debug/debug_ms_window.rml";
// Main-menu element ids that get this window as click listener; ProcessEvent also accepts the same
// ids with a 2 suffix.
constexpr const char* MENU_BUTTONS[] = {"reload_scripts", "show_ms_debug"};
// Used when the update_time element's text does not parse; without that element the job keeps its
// registered interval.
constexpr float DEFAULT_UPDATE_SECONDS = 0.5f;

// Script texts become text and attribute values of the window's markup, never markup.
std::string escaped(std::string_view text)
{
    // Escapes per character, e.g. a<b&c becomes a&lt;b&amp;c. Single quotes pass unchanged because
    // the generated attributes are all double-quoted.
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

em5::IngameHud* ingameHud()
{
    // Null before the GUI singleton exists, and CreateInstance then skips the menu hooks.
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    return gui != nullptr ? gui->getIngameHud() : nullptr;
}

// The class a condition of an unfolded trigger shows: those that held, the first that
// failed, the rest not reached.
const char* conditionClass(std::size_t index, const Trigger& trigger)
{
    // The count is read as a signed 32-bit value so it compares with the index as a number. For
    // example, with 2 held and 3 required, indexes 0 and 1 are active, 2 fails and any later ones
    // are inactive; once held reaches required, none fails.
    const auto held = static_cast<std::int64_t>(static_cast<std::int32_t>(trigger.trueConditionCount));
    const auto position = static_cast<std::int64_t>(index);
    if (position < held)
    {
        return "active";
    }
    if (position == held && held < trigger.requiredConditionCount)
    {
        return "fail";
    }
    return "inactive";
}

void appendTrigger(std::ostringstream& text, const Trigger& trigger, const std::string& unfolded)
{
    const std::string name = escaped(trigger.name);
    // The span id is the escaped trigger name, which a click returns as the triggerinfo target and
    // processEvent stores as selectedTrigger.
    text << "<span id=\"" << name << "\" onclick=\"triggerinfo\" class=\""
         << (trigger.active ? "active script" : "inactive script") << "\">" << name
         << " Last Time Active: " << static_cast<float>(trigger.lastFiredTime.getSeconds())
         << " True Conditions/Required Conditions (" << static_cast<std::int32_t>(trigger.trueConditionCount)
         << "/" << trigger.requiredConditionCount << ") " << (trigger.looped ? " Looped: true" : "")
         << "</span><br/>";
    // Only the trigger whose name equals the unfolded name lists its conditions and effects; "-1"
    // unfolds none unless a trigger bears that name.
    if (trigger.name != unfolded)
    {
        return;
    }
    text << "<div style=\"padding-left: 15px;\"><span>Conditions:<br/>";
    for (std::size_t index = 0; index < trigger.conditions.size(); ++index)
    {
        text << "<span style=\"padding-left: 15px;\" class=\"" << conditionClass(index, trigger) << "\">"
             << escaped(trigger.conditions[index]->name.str()) << "</span><br/>";
    }
    text << "Effects:<br/>";
    for (const Effect* effect : trigger.effects)
    {
        text << "<span style=\"padding-left: 15px;\">" << escaped(effect->name.str()) << "</span><br/>";
    }
    text << "</span></div>";
}

std::string variablesText(const ScenarioHandler& handler)
{
    std::ostringstream text;
    text << "Varibales: <br/><br/>";
    for (const auto& [name, value] : handler.numericVariables.entries())
    {
        text << escaped(name.str()) << ": " << value << "<br/>";
    }
    text << "<br/><br/> StringVaribales: <br/><br/>";
    for (const auto& [name, value] : handler.stringVariables.entries())
    {
        text << escaped(name.str()) << ": " << escaped(value);
    }
    text << "<br/><br/> EntityLists: <br/><br/>";
    for (const auto& [name, ids] : handler.entityLists.entries())
    {
        text << escaped(name.str()) << ": ";
        for (std::size_t index = 0; index < ids.size(); ++index)
        {
            // Each id is a clickable span whose id is the numeric entity id, which processEvent
            // parses back to select and fly to that entity.
            text << (index > 0 ? " | " : "") << "<span onclick=\"entityselected\" id=\"" << ids[index]
                 << "\" class=\"script\">" << ids[index] << "</span>";
        }
        text << "<br/><br/>";
    }
    return text.str();
}

std::string historyText(const char* heading, const std::vector<std::string>& history)
{
    std::string text = heading;
    for (const std::string& line : history)
    {
        text += escaped(line) + "<br/>";
    }
    return text;
}

// Replaces the manager by a new one that loads every script again, and starts the game's
// scripts. The old scripts stop at once; while one of them runs (its effect may have set
// off the reload) the replacement waits for that run to end, so the script's handler and
// records are not pulled away under it.
void reloadAllScripts()
{
    // Static across calls: while a replacement waits, further reload clicks are ignored, so only
    // one new manager is ever queued.
    static bool pending = false;
    if (pending)
    {
        return;
    }
    if (gMapScriptManager != nullptr)
    {
        for (MapScript* record : gMapScriptManager->mapScripts)
        {
            if (record->handler != nullptr)
            {
                // Stopped at once so the old scripts do no more work during the wait.
                record->handler->Stop();
            }
        }
    }
    pending = true;
    ScriptRun::WhenNoneRuns(
        []
        {
            pending = false;
            // The old manager is deleted and the global cleared before the new manager registers
            // itself, so the global never points at a deleted manager.
            delete gMapScriptManager;
            gMapScriptManager = nullptr;
            (new MapScriptManager())->OnGameStartupFinished(); // stores itself as the global manager
        });
}

} // namespace

void DebuggerWindow::CreateInstance(qsf::GuiContext& context)
{
    // The window is created only once, but the menu hooks are tried again on every call. ListenTo
    // skips buttons already hooked, so a call made before the HUD exists can be followed by one
    // that hooks them.
    if (gDebuggerWindow == nullptr)
    {
        gDebuggerWindow = new DebuggerWindow(context);
    }
    em5::IngameHud* hud = ingameHud();
    if (hud == nullptr)
    {
        return;
    }
    for (const char* buttonId : MENU_BUTTONS)
    {
        gDebuggerWindow->ListenTo(hud->getIngameMainMenuWindow()->findElementById(buttonId));
    }
}

DebuggerWindow::DebuggerWindow(qsf::GuiContext& context) : qsf::GuiDocument(context)
{
    // After a failed load no job is registered, so the window never refreshes.
    if (!loadByFilename(DEBUGGER_FILE))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "DebuggerWindow: cant loat the file \"DebuggerWindow\"");
        return;
    }
    using boost::placeholders::_1;
    updateJobProxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                              boost::bind(&DebuggerWindow::UpdateTriggerInfo, this, _1),
                              qsf::jobs::JobConfiguration(2));
    if (const Rocket::Core::Element* interval = findElementById("update_time"); interval != nullptr)
    {
        // The interval comes from the update_time element's text, e.g. "0.25" refreshes every
        // quarter second.
        std::istringstream text(interval->GetInnerRML());
        float seconds = DEFAULT_UPDATE_SECONDS;
        if (!(text >> seconds))
        {
            // A failed extraction can leave seconds at 0, so the default is restored.
            seconds = DEFAULT_UPDATE_SECONDS;
        }
        updateJobProxy.changeTimeBetweenCalls(qsf::Time::fromSeconds(seconds));
    }
}

DebuggerWindow::~DebuggerWindow()
{
    // Copies: each removal clears its entry.
    const std::vector<Rocket::Core::Element*> buttons = mMenuButtons;
    for (Rocket::Core::Element* button : buttons)
    {
        // Buttons that OnDetach has nulled are skipped.
        if (button != nullptr)
        {
            button->RemoveEventListener("click", this, false);
        }
    }
    // Unregistered before unload so no tick writes into an unloaded document.
    updateJobProxy.unregister();
    unload();
}

void DebuggerWindow::ListenTo(Rocket::Core::Element* button)
{
    // Once per button, however often a game start asks.
    if (button == nullptr ||
        std::find(mMenuButtons.begin(), mMenuButtons.end(), button) != mMenuButtons.end())
    {
        return;
    }
    // Added as a non-capturing click listener. The list lets the destructor remove it again and
    // OnDetach null it.
    button->AddEventListener("click", this, false);
    mMenuButtons.push_back(button);
}

void DebuggerWindow::OnDetach(Rocket::Core::Element* element)
{
    // Nulled rather than erased, so the destructor never calls into a detached element and
    // ListenTo can add it again.
    std::replace(mMenuButtons.begin(), mMenuButtons.end(), element,
                 static_cast<Rocket::Core::Element*>(nullptr));
}

void DebuggerWindow::SetText(const char* elementId, const std::string& rml)
{
    if (Rocket::Core::Element* element = findElementById(elementId); element != nullptr)
    {
        element->SetInnerRML(rml);
    }
}

void DebuggerWindow::SetStyle(const char* elementId, const std::string& style)
{
    if (Rocket::Core::Element* element = findElementById(elementId); element != nullptr)
    {
        element->SetAttribute("style", style);
    }
}

void DebuggerWindow::UpdateScriptList()
{
    std::ostringstream text;
    text << "Active Mapscripts<br/><br/>";
    if (gMapScriptManager != nullptr)
    {
        const std::vector<MapScript*>& records = gMapScriptManager->mapScripts;
        // The span id is the record's index in mapScripts, and processEvent stores it as
        // selectedScript. Records without a handler are skipped, but the remaining entries keep
        // their real indexes.
        for (std::size_t index = 0; index < records.size(); ++index)
        {
            if (records[index]->handler == nullptr)
            {
                continue;
            }
            std::error_code ignored;
            // The error_code overload does not throw; on failure it returns an empty path, which
            // is listed as an empty name.
            const std::filesystem::path path = std::filesystem::absolute(records[index]->fullPath, ignored);
            text << "<span class=\"script\" onclick=\"script\" id=\"" << index << "\">"
                 << escaped(path.string()) << "</span><br/>";
        }
    }
    SetText("debug_text", text.str());
}

void DebuggerWindow::UpdateTriggerInfo(const qsf::JobArguments&)
{
    // While hidden, each tick does nothing.
    if (!isVisible())
    {
        return;
    }
    if (showPlayerLogs)
    {
        UpdatePlayerLogs();
        return;
    }
    // selectedScript starts where the header sets it and may no longer be valid after a reload
    // shrinks the list, so it is bounds-checked on every tick.
    if (gMapScriptManager == nullptr || selectedScript < 0 ||
        static_cast<std::size_t>(selectedScript) >= gMapScriptManager->mapScripts.size())
    {
        return;
    }
    const MapScript& record = *gMapScriptManager->mapScripts[static_cast<std::size_t>(selectedScript)];
    if (record.script == nullptr)
    {
        return;
    }
    std::ostringstream triggers;
    for (const Trigger& trigger : record.script->triggers)
    {
        appendTrigger(triggers, trigger, selectedTrigger);
    }
    SetText("debug_text2", triggers.str());
    // The trigger list is drawn even for a script without a handler; the variables need one.
    if (record.handler != nullptr)
    {
        SetText("debug_text3", variablesText(*record.handler));
    }
}

void DebuggerWindow::UpdatePlayerLogs()
{
    if (!showPlayerLogs)
    {
        return;
    }
    qsf::Qsf* host = qsf::Qsf::instance();
    qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    const MP_LOG_COMPONENT* logs = core != nullptr ? core->getComponent<MP_LOG_COMPONENT>() : nullptr;
    if (logs == nullptr)
    {
        return;
    }
    // Index 4 is the mixed history and 0 to 3 are players 1 to 4.
    SetText("log_player_all", historyText("Mixed Player Log: <br/><br/>", logs->GetHistory(4)));
    SetText("log_player1", historyText("Player 1 Log: <br/><br/>", logs->GetHistory(0)));
    SetText("log_player2", historyText("Player 2 Log: <br/><br/>", logs->GetHistory(1)));
    SetText("log_player3", historyText("Player 3 Log: <br/><br/>", logs->GetHistory(2)));
    SetText("log_player4", historyText("Player 4 Log: <br/><br/>", logs->GetHistory(3)));
}

void DebuggerWindow::ShowDebugTab()
{
    // The flag makes the next tick draw logs instead of triggers.
    showPlayerLogs = false;
    for (const char* text : {"debug_text", "debug_text2", "debug_text3"})
    {
        SetStyle(text, "display:inline;");
    }
    for (const char* column : {"log_player1", "log_player_all", "log_player3", "log_player4", "log_player2"})
    {
        SetStyle(column, "display:none;");
    }
}

void DebuggerWindow::ShowPlayerLogTab()
{
    showPlayerLogs = true;
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    const int playerCount = players != nullptr ? static_cast<int>(players->getAllPlayers().size()) : 0;
    // Columns split 100% among the players plus the mixed log. For example, 3 players give
    // columnWidth 25 and width 24%; player 1 keeps its default left, players 2 and 3 sit at 26%
    // and 51%, and the mixed column at 76%.
    const int columnWidth = 100 / (playerCount + 1);
    float left = 0.0f;
    for (const char* text : {"debug_text", "debug_text2", "debug_text3"})
    {
        SetStyle(text, "display:none;");
    }
    const std::string width = "width:" + std::to_string(columnWidth - 1) + "%;";
    const auto nextLeft = [&left, columnWidth]
    {
        left += static_cast<float>(columnWidth);
        return "left:" + std::to_string(static_cast<int>(left) + 1) + "%;";
    };
    SetStyle("log_player1", "display:inline;");
    SetStyle("log_player1", width);
    const char* const others[] = {"log_player2", "log_player3", "log_player4"};
    // Only the columns for players 2 to 4 that exist are shown; the others keep the style an
    // earlier call left them.
    for (int index = 0; index < 3 && index + 2 <= playerCount; ++index)
    {
        SetStyle(others[index], "display:inline;");
        SetStyle(others[index], width);
        SetStyle(others[index], nextLeft());
    }
    SetStyle("log_player_all", "display:inline;");
    SetStyle("log_player_all", nextLeft());
    SetStyle("log_player_all", width);
}

void DebuggerWindow::processEvent(const std::string& value, Rocket::Core::Event& event)
{
    const std::string targetId = event.GetTargetElement()->GetId();
    if (value == "entityselected")
    {
        em5::SelectionManager* selection = gameSelectionManager();
        if (selection == nullptr)
        {
            return;
        }
        std::uint64_t entityId = ~std::uint64_t(0);
        std::istringstream(targetId) >> entityId;
        qsf::Entity* entity = findMainMapEntity(entityId);
        if (entity == nullptr)
        {
            return;
        }
        // The selection is replaced only for selectable entities, while the camera flies to any
        // entity with a mesh, so an entity can be shown without being selected.
        if (entity->getComponent<qsf::game::SelectableComponent>() != nullptr)
        {
            selection->clearSelection();
            selection->addIdToSelection(entityId);
        }
        if (entity->getComponent<qsf::MeshComponent>() != nullptr)
        {
            em5::MapHelper::flyCameraToEntity(*entity, multiplayer::localPlayerOfGame(), true);
        }
    }
    else if (value == "close")
    {
        hide();
    }
    else if (value == "script")
    {
        std::int32_t index = 0;
        if (std::istringstream(targetId) >> index)
        {
            // A non-numeric id keeps the earlier script; either way the unfolded trigger resets to
            // "-1".
            selectedScript = index;
        }
        selectedTrigger = "-1";
    }
    else if (value == "triggerinfo")
    {
        // Clicking the unfolded trigger folds it again, and clicking another trigger unfolds that
        // one instead.
        selectedTrigger = selectedTrigger == targetId ? "-1" : targetId;
    }
    else if (value == "debug")
    {
        ShowDebugTab();
    }
    else if (value == "MP_Logger")
    {
        ShowPlayerLogTab();
    }
}

void DebuggerWindow::ProcessEvent(Rocket::Core::Event& event)
{
    const std::string targetId = event.GetTargetElement()->GetId();
    // Matches the menu buttons by id.
    if (targetId == "reload_scripts" || targetId == "reload_scripts2")
    {
        reloadAllScripts();
    }
    if (targetId == "show_ms_debug" || targetId == "show_ms_debug2")
    {
        show();
    }
}

} // namespace script
