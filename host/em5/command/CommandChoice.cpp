/*
 * Turns player input into commands for the selected units. A right click builds a player context
 * for each unit, aimed at the entity under the mouse; chooseCommand picks the best passing command
 * and giveCommand shows a line and executes it. buttonCommands lists the buttons the command
 * window may offer, and giveCommandFromButton runs one of them, untargeted, for each selected unit
 * that lists it and passes the checks.
 */
#include "em5/command/CommandChoice.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/map/RayMapQuery.h"
#include "qsf/Qsf.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <string>

namespace em5
{

namespace
{

// A command without a name is shown by its id instead, so each [COMMAND] line names something.
std::string nameOf(const Command& command)
{
    const std::string name = command.getName();
    return name.empty() ? std::to_string(command.getId()) : name;
}

// Null without the GUI application; otherwise the entity, if any, that the main map's ray query
// finds under the GUI's normalized mouse position.
qsf::Entity* entityUnderMouse()
{
    ZavudavorEda* gui = ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        return nullptr;
    }
    RayMapQueryResponse response(0);
    RayMapQuery(qsf::Qsf::instance()->getMainMap())
        .getEntityUnderNormalizedMousePosition(gui->getGuiContext().getNormalizedMouseCursorPosition(),
                                               response);
    return response.entity;
}

// Calls `give` for each selected unit with the selected units, each looked up anew since a
// command may change the map or the selection; false when no unit was selected.
template <typename Give> bool forEachSelectedUnit(Give give)
{
    // The ids are taken before any command runs, so units selected later get nothing, and units
    // deselected meanwhile are skipped by the lookup below.
    std::vector<std::uint64_t> unitIds;
    for (const qsf::Entity* unit : selectedUnits())
    {
        unitIds.push_back(unit->getId());
    }
    for (const std::uint64_t unitId : unitIds)
    {
        const std::vector<qsf::Entity*> units = selectedUnits();
        const auto unit =
            std::find_if(units.begin(), units.end(),
                         [unitId](const qsf::Entity* entity) { return entity->getId() == unitId; });
        if (unit != units.end())
        {
            give(**unit, units);
        }
    }
    return !unitIds.empty();
}

} // namespace

std::vector<qsf::Entity*> selectedUnits()
{
    std::vector<qsf::Entity*> units;
    Game* game = Game::getInstance();
    qsf::Qsf* host = qsf::Qsf::instance();
    if (game == nullptr || game->getSelectionManager() == nullptr || host == nullptr)
    {
        return units;
    }
    for (const std::uint64_t id : game->getSelectionManager()->getSelectedIdSet())
    {
        qsf::Entity* entity = host->getMainMap().getEntityById(id);
        // Ids that no longer name an entity, and entities without a commandable component, are
        // dropped, so every returned unit has that component.
        if (entity != nullptr && entity->getComponent<CommandableComponent>() != nullptr)
        {
            units.push_back(entity);
        }
    }
    return units;
}

CommandContext playerCommandContext(qsf::Entity& caller, const std::vector<qsf::Entity*>& callers,
                                    qsf::Entity* target)
{
    CommandContext context;
    context.mCaller = &caller;
    context.mCallers = callers;
    context.mTargetEntity = target;
    context.mPlayerCommand = true;
    return context;
}

// The caller is checked for null first, and each check runs only if the previous one passed, so
// checkContext never sees a caller that checkCaller rejected.
bool passesChecks(Command& command, const CommandContext& context)
{
    return context.mCaller != nullptr && command.checkAvailable() && command.checkCaller(*context.mCaller) &&
           command.checkContext(context);
}

Command* chooseCommand(const CommandContext& context)
{
    const auto* commandable =
        context.mCaller != nullptr ? context.mCaller->getComponent<CommandableComponent>() : nullptr;
    qsf::Qsf* host = qsf::Qsf::instance();
    if (commandable == nullptr || host == nullptr)
    {
        return nullptr;
    }
    Command* chosen = nullptr;
    // A copy: a check may change the unit's commands.
    const std::vector<std::uint32_t> commandIds = commandable->getCommandIds();
    for (const std::uint32_t commandId : commandIds)
    {
        Command* command = host->getCommandManager().getCommandById<Command>(commandId);
        // Strictly greater, so for priorities 2, 5, 5 in list order the first 5 is chosen and the
        // second never replaces it.
        if (command != nullptr && passesChecks(*command, context) &&
            (chosen == nullptr || command->getPriority() > chosen->getPriority()))
        {
            chosen = command;
        }
    }
    return chosen;
}

void giveCommand(Command& command, const CommandContext& context, std::string_view how)
{
    // The caller must not be null here. A line reads like: right click: <name> by entity 12 at
    // entity 30.
    std::string line =
        std::string(how) + ": " + nameOf(command) + " by entity " + std::to_string(context.mCaller->getId());
    if (context.mTargetEntity != nullptr)
    {
        line += " at entity " + std::to_string(context.mTargetEntity->getId());
    }
    host::show("COMMAND", line);
    // Shown before executing, so the [COMMAND] line comes ahead of anything execute shows.
    command.execute(context);
}

void giveCommandsOnRightClick()
{
    const bool anySelected = forEachSelectedUnit(
        [](qsf::Entity& unit, const std::vector<qsf::Entity*>& units)
        {
            const CommandContext context = playerCommandContext(unit, units, entityUnderMouse());
            // Chosen and executed together: a command keeps what its last check found.
            if (Command* command = chooseCommand(context); command != nullptr)
            {
                // The cursor over the target showed the chosen command's icon when it has one.
                const std::string& icon = command->getIconSettings().mMouseIconName;
                // The cursor changes only for a non-empty icon; an empty one leaves the previous
                // cursor as it was rather than resetting it to the default.
                if (ZavudavorEda* gui = ZavudavorEda::getInstance(); gui != nullptr && !icon.empty())
                {
                    gui->setMouseCursor(icon);
                }
                giveCommand(*command, context, "right click");
            }
            else
            {
                // Each unit that found no command gets its own line; the line below is only for an
                // empty selection.
                host::show("COMMAND", "right click: no command for entity " + std::to_string(unit.getId()));
            }
        });
    if (!anySelected)
    {
        host::show("COMMAND", "right click: no unit selected");
    }
}

// Only availability and the caller are checked here, never checkContext; giveCommandFromButton
// checks the context on the click.
std::vector<Command*> buttonCommands()
{
    std::vector<Command*> buttons;
    for (qsf::Entity* unit : selectedUnits())
    {
        // The component and the host are both present here: selectedUnits returns only units with
        // the component, and returns none without a host.
        for (const std::uint32_t commandId : unit->getComponent<CommandableComponent>()->getCommandIds())
        {
            Command* command = qsf::Qsf::instance()->getCommandManager().getCommandById<Command>(commandId);
            // The find keeps each command once, at the place of the first unit whose caller check
            // it passes.
            if (command != nullptr && command->getIconSettings().mShowAsGuiButton &&
                std::find(buttons.begin(), buttons.end(), command) == buttons.end() &&
                command->checkAvailable() && command->checkCaller(*unit))
            {
                buttons.push_back(command);
            }
        }
    }
    return buttons;
}

void giveCommandFromButton(std::uint32_t commandId)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    Command* command =
        host != nullptr ? host->getCommandManager().getCommandById<Command>(commandId) : nullptr;
    if (command == nullptr)
    {
        return;
    }
    bool given = false;
    forEachSelectedUnit(
        [&](qsf::Entity& unit, const std::vector<qsf::Entity*>& units)
        {
            const std::vector<std::uint32_t>& listed =
                unit.getComponent<CommandableComponent>()->getCommandIds();
            const CommandContext context = playerCommandContext(unit, units, nullptr);
            if (std::find(listed.begin(), listed.end(), commandId) != listed.end() &&
                passesChecks(*command, context))
            {
                giveCommand(*command, context, "button");
                given = true;
            }
        });
    if (!given)
    {
        host::show("COMMAND", "button: " + nameOf(*command) + " fits no selected unit");
    }
}

} // namespace em5
