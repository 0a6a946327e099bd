#pragma once

#include "qsf/base/UniqueInstance.h"
#include "qsf/game/Command.h"

namespace qsf::game
{

class CommandSystem
{
public:
    CommandManager& getCommandManager() { return mCommandManager; }

    // Creates one command of every class declared to camp on qsf::game::Command that is
    // made with the command manager, as the game does once the plug-ins are installed.
    void startup();
    // Destroys the commands; their code may be a plug-in's, which goes after this.
    void shutdown();

private:
    CommandManager mCommandManager;
};

// The game-logic module; it exists as long as the host.
class Plugin : public UniqueInstance<Plugin>
{
public:
    CommandSystem& getCommandSystem() { return mCommandSystem; }

private:
    CommandSystem mCommandSystem;
};

} // namespace qsf::game
