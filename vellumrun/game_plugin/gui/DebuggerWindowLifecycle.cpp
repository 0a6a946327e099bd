/*
 * Ties the script debugger window to the game's life: when the game reports its startup finished,
 * the window is created on the game's GUI context, hidden and given its script list, and when
 * shutdown begins it is deleted. Only the first instance registers for these messages and becomes
 * gDebuggerWindowLifecycle; any later one stays inert and, when destroyed, leaves both globals
 * alone.
 */
#include "gui/DebuggerWindowLifecycle.h"

#include "gui/DebuggerWindow.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/message/Messages.h"

#include <boost/bind/bind.hpp>

namespace script
{

DebuggerWindowLifecycle* gDebuggerWindowLifecycle = nullptr;

DebuggerWindowLifecycle::DebuggerWindowLifecycle()
{
    // A second instance returns here without registering, so each message is handled once.
    if (gDebuggerWindowLifecycle != nullptr)
    {
        return;
    }
    gDebuggerWindowLifecycle = this;
    using boost::placeholders::_1;
    gameStartupFinishedProxy.registerAt(
        qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED),
        boost::bind(&DebuggerWindowLifecycle::OnGameStartupFinished, this, _1));
    gameShutdownStartingProxy.registerAt(
        qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING),
        boost::bind(&DebuggerWindowLifecycle::OnGameShutdownStarting, this, _1));
}

DebuggerWindowLifecycle::~DebuggerWindowLifecycle()
{
    if (gDebuggerWindowLifecycle == this)
    {
        gDebuggerWindowLifecycle = nullptr;
        // A plug-in shut down without the game's shut-down leaves no window behind.
        delete gDebuggerWindow;
        gDebuggerWindow = nullptr;
    }
}

void DebuggerWindowLifecycle::OnGameStartupFinished(const qsf::MessageParameters&)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        return;
    }
    // CreateInstance keeps an existing window, so a repeated startup message reuses it.
    DebuggerWindow::CreateInstance(gui->getGuiContext());
    // Hidden until asked for, with its script list already filled.
    gDebuggerWindow->hide();
    gDebuggerWindow->UpdateScriptList();
}

void DebuggerWindowLifecycle::OnGameShutdownStarting(const qsf::MessageParameters&)
{
    // Deleting null does nothing, so a shutdown with no window is fine.
    delete gDebuggerWindow;
    gDebuggerWindow = nullptr;
}

} // namespace script
