#pragma once

#include <camp/camptype.hpp>

#include <cstdint>

namespace qsf::game
{

class CommandManager
{
public:
    CommandManager() = default;
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;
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
