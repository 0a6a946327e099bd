#pragma once

#include "qsf/message/MessageProxy.h"

namespace script
{

// Creates the script debugger window, hidden, when a game has started and deletes it
// when the game shuts down.
class DebuggerWindowLifecycle
{
public:
    // Becomes the singleton and registers its messages unless one already exists.
    DebuggerWindowLifecycle();
    ~DebuggerWindowLifecycle();
    DebuggerWindowLifecycle(const DebuggerWindowLifecycle&) = delete;
    DebuggerWindowLifecycle& operator=(const DebuggerWindowLifecycle&) = delete;

    void OnGameStartupFinished(const qsf::MessageParameters& parameters);
    void OnGameShutdownStarting(const qsf::MessageParameters& parameters);

private:
    qsf::MessageProxy gameStartupFinishedProxy;
    qsf::MessageProxy gameShutdownStartingProxy;
};

// The current lifecycle listener; null while none exists.
extern DebuggerWindowLifecycle* gDebuggerWindowLifecycle;

} // namespace script
