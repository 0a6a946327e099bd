#include "gui/DebuggerWindowLifecycle.h"

#include "em5/message/Messages.h"

#include <boost/bind/bind.hpp>

namespace script
{

DebuggerWindowLifecycle* gDebuggerWindowLifecycle = nullptr;

DebuggerWindowLifecycle::DebuggerWindowLifecycle()
{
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
    }
}

void DebuggerWindowLifecycle::OnGameStartupFinished(const qsf::MessageParameters&) {}

void DebuggerWindowLifecycle::OnGameShutdownStarting(const qsf::MessageParameters&) {}

} // namespace script
