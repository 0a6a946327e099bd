#pragma once

#include "qsf/base/UniqueInstance.h"
#include "qsf/game/Command.h"

namespace qsf::game
{

class CommandSystem
{
public:
    CommandManager& getCommandManager() { return mCommandManager; }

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
