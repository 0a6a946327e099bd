#include "qsf/game/Command.h"

#include "qsf/base/StringHashManager.h"

#include <algorithm>

namespace qsf::game
{

CommandManager::CommandManager() = default;
CommandManager::~CommandManager() = default;

Command& CommandManager::addCommand(std::unique_ptr<Command> command)
{
    const std::uint32_t commandId = command->getId();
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
