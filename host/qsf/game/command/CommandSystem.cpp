/*
 * On startup, builds one command of each reflected class that derives from Command, passing it the
 * manager, and hands each to the manager; shutdown drops them all.
 */
#include "qsf/game/command/CommandSystem.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

namespace qsf::game
{

namespace
{

bool derivesFrom(const camp::Class& candidate, const camp::Class& base)
{
    for (std::size_t index = 0; index < candidate.baseCount(); ++index)
    {
        const camp::Class& direct = candidate.base(index);
        // Walks every base recursively; a class is not counted as deriving from itself, so Command
        // itself is never made.
        if (direct == base || derivesFrom(direct, base))
        {
            return true;
        }
    }
    return false;
}

} // namespace

void CommandSystem::startup()
{
    const camp::Class& commandClass = camp::classByType<Command>();
    for (std::size_t index = 0; index < camp::classCount(); ++index)
    {
        const camp::Class& candidate = camp::classByIndex(index);
        if (!derivesFrom(candidate, commandClass))
        {
            continue;
        }
        // A class without a constructor from the manager is no command the game can make.
        const camp::UserObject made = candidate.construct(camp::Args(&mCommandManager));
        if (made != camp::UserObject::nothing)
        {
            // The manager takes ownership of the made object; one whose id matches an earlier
            // command replaces it.
            mCommandManager.addCommand(std::unique_ptr<Command>(&made.get<Command>()));
        }
    }
}

void CommandSystem::shutdown()
{
    mCommandManager.removeCommands();
}

} // namespace qsf::game
