#pragma once

#include <camp/camptype.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qsf::game
{

// Knows the host's commands by name; a command's id is the string hash of its name.
class CommandManager
{
public:
    // With the host's extinguishing commands.
    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    void addCommandName(const std::string& name) { mCommandNames.push_back(name); }
    // Null when the host has no command of that name.
    std::optional<std::uint32_t> getCommandIdByName(const std::string& name) const;

private:
    std::vector<std::string> mCommandNames;
};

class Command
{
public:
    Command(CommandManager* commandManager, std::uint32_t commandId)
        : mCommandManager(commandManager), mCommandId(commandId)
    {
    }
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    CommandManager* getCommandManager() const { return mCommandManager; }
    std::uint32_t getId() const { return mCommandId; }

    CAMP_RTTI()

private:
    CommandManager* mCommandManager;
    std::uint32_t mCommandId;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::CommandManager)
CAMP_TYPE_NONCOPYABLE(qsf::game::Command)
