#pragma once

#include "em5/command/Command.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace script
{

// Offers a unit the scripted mouse-click command of the highest priority that the
// unit may use, and reports its use to the scripts: on this peer as the message
// "script::CommandUsed", or to the client of the player that owns the unit.
class MouseClickDummyCommand : public em5::Command
{
public:
    static const std::uint32_t COMMAND_ID;

    // The mouse-click command chosen by the last context check that succeeded.
    std::string commandName;

    static void declareCampClass();

    explicit MouseClickDummyCommand(qsf::game::CommandManager* commandManager);

    bool checkAvailable() override { return true; }
    bool checkCaller(qsf::Entity& caller) override;
    bool checkContext(const em5::CommandContext& context) override;
    void execute(const em5::CommandContext& context) override;
    bool highlightTarget() const override { return false; }

    CAMP_RTTI()

protected:
    MouseClickDummyCommand(qsf::game::CommandManager* commandManager, std::uint32_t commandId);
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MouseClickDummyCommand)
