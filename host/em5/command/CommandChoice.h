#pragma once

#include "em5/command/Command.h"
#include "em5/command/CommandContext.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace em5
{

// How the game gives the player's commands: a unit may use the commands its
// em5::CommandableComponent lists, and a command runs only when it is available,
// takes the unit as caller and fits the context. Each command given is shown as a
// [COMMAND] line.

// The selected entities of the main map that are units, in id order; none without a game.
std::vector<qsf::Entity*> selectedUnits();

// The player's command context for one of the units.
CommandContext playerCommandContext(qsf::Entity& caller, const std::vector<qsf::Entity*>& callers,
                                    qsf::Entity* target);

bool passesChecks(Command& command, const CommandContext& context);

// Of the caller's commands that pass their checks, the one of the highest priority (the
// earlier of the caller's list on a tie); null when none passes. A command may set its
// priority in its checks, so each is read right after them.
Command* chooseCommand(const CommandContext& context);

// Shows the command given, by what ("right click", "button"), and executes it.
void giveCommand(Command& command, const CommandContext& context, std::string_view how);

// A right click on the map (the right mouse button going down in a game): each selected
// unit gets its chosen command, aimed at the entity under the mouse; a command with a mouse
// icon shows it as the mouse cursor first.
void giveCommandsOnRightClick();

// The commands of the selected units that show as a button of the command window and are
// available to one of them at least, in the order of the units and their lists.
std::vector<Command*> buttonCommands();

// A click on a command's button: each selected unit that lists the command gets it, when
// it passes its checks without a target.
void giveCommandFromButton(std::uint32_t commandId);

} // namespace em5
