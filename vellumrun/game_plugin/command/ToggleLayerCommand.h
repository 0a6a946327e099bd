#pragma once

#include "em5/command/Command.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Switches a multi-floor house to its next floor; a button of the house's commands.
class ToggleLayerCommand : public em5::Command
{
public:
    static const std::uint32_t COMMAND_ID;

    static void declareCampClass();

    explicit ToggleLayerCommand(qsf::game::CommandManager* commandManager);

    bool checkAvailable() override { return true; }
    bool checkCaller(qsf::Entity&) override { return true; }
    bool checkContext(const em5::CommandContext& context) override;
    void execute(const em5::CommandContext& context) override;

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ToggleLayerCommand)
