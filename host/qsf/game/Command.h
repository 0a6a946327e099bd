#pragma once

#include <camp/camptype.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qsf::game
{

class Command;

// The commands the game knows, by id (the string hash of a command's name), and the names
// of host commands that have no object here.
class CommandManager
{
public:
    // With the host's extinguishing commands.
    CommandManager();
    ~CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    void addCommandName(const std::string& name) { mCommandNames.push_back(name); }
    // Null when the host has no command of that name, neither by name nor as an object.
    std::optional<std::uint32_t> getCommandIdByName(const std::string& name) const;

    // Replaces a command of the same id.
    Command& addCommand(std::unique_ptr<Command> command);
    void removeCommands() { mCommands.clear(); }
    // Null for an unknown id.
    Command* getById(std::uint32_t commandId) const;
    const std::vector<std::unique_ptr<Command>>& getCommands() const { return mCommands; }
    template <typename T> T* getCommandById(std::uint32_t commandId) const
    {
        return dynamic_cast<T*>(getById(commandId));
    }

private:
    std::vector<std::string> mCommandNames;
    std::vector<std::unique_ptr<Command>> mCommands;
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
    // The name registered for the id with the host's string hashes; empty when none is.
    std::string getName() const;

    CAMP_RTTI()

private:
    CommandManager* mCommandManager;
    std::uint32_t mCommandId;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::CommandManager)
CAMP_TYPE_NONCOPYABLE(qsf::game::Command)
