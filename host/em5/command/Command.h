#pragma once

#include "em5/command/CommandContext.h"
#include "qsf/game/Command.h"
#include "qsf/map/Entity.h"

#include <cstdint>

namespace em5
{

// A command a player gives to units: whether it is offered, whether a caller and a
// context suit it, and what it does. The stand-in's answers are true and it does nothing.
class Command : public qsf::game::Command
{
public:
    using qsf::game::Command::Command;

    virtual bool checkAvailable() { return true; }
    virtual bool checkCaller(qsf::Entity& caller)
    {
        (void)caller;
        return true;
    }
    virtual bool checkContext(const CommandContext& context)
    {
        (void)context;
        return true;
    }
    virtual void execute(const CommandContext& context) { (void)context; }
};

} // namespace em5
