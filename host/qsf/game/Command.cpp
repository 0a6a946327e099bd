/*
 * Holds the game's commands as owned objects in a vector searched by id, beside a list of host
 * command names that have no object; ids are string hashes of names, so a name is known either
 * way.
 */
#include "qsf/game/Command.h"

#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"

#include <algorithm>

namespace qsf::game
{

CommandManager::CommandManager()
    : mCommandNames{"em5::ExtinguishWithCannonCommand", "em5::ExtinguishWithHoseCommand",
                    "em5::DLKExtinguishCommand", "em5::ExtinguishWithExtinguisherCommand"}
{
}

CommandManager::~CommandManager() = default;

std::optional<std::uint32_t> CommandManager::getCommandIdByName(const std::string& name) const
{
    const std::uint32_t id = StringHash(name).getHash();
    // A name counts if it is listed or if a held command has its hash as id.
    if (std::find(mCommandNames.begin(), mCommandNames.end(), name) == mCommandNames.end() &&
        getById(id) == nullptr)
    {
        return std::nullopt;
    }
    return id;
}

Command& CommandManager::addCommand(std::unique_ptr<Command> command)
{
    const std::uint32_t commandId = command->getId();
    // Any held command with the same id is dropped first, so each id is held at most once and the
    // returned reference is the new command.
    std::erase_if(mCommands, [commandId](const auto& held) { return held->getId() == commandId; });
    return *mCommands.emplace_back(std::move(command));
}

Command* CommandManager::getById(std::uint32_t commandId) const
{
    const auto found = std::find_if(mCommands.begin(), mCommands.end(),
                                    [commandId](const auto& held) { return held->getId() == commandId; });
    return found != mCommands.end() ? found->get() : nullptr;
}

std::string Command::getName() const
{
    const std::string* name = StringHashManager::getStringByHash(mCommandId);
    return name != nullptr ? *name : std::string();
}

} // namespace qsf::game
