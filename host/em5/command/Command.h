#pragma once

#include "em5/command/CommandContext.h"
#include "qsf/game/Command.h"
#include "qsf/map/Entity.h"

#include <cstdint>
#include <string>

namespace em5
{

// A command a player gives to units: whether it is offered, whether a caller and a
// context suit it, and what it does, with the priority and icons the game shows for it.
// The stand-in's answers are true and it does nothing.
class Command : public qsf::game::Command
{
public:
    struct IconSettings
    {
        bool mShowAsGuiButton = false;
        std::string mButtonIconPath;
        std::string mMouseIconName;
        std::string mTooltip;
    };

    using qsf::game::Command::Command;

    std::uint32_t getPriority() const { return mPriority; }
    const IconSettings& getIconSettings() const { return mIconSettings; }
    // Whether the game marks the command's target under the mouse.
    virtual bool highlightTarget() const { return true; }

    virtual bool checkAvailable() { return true; }
    virtual bool checkCaller(qsf::Entity& caller)
    {
        (void)caller;
        return true;
    }
    virtual bool checkContext(const CommandContext& context)
    {
        (void)context;
        return true;
    }
    virtual void execute(const CommandContext& context) { (void)context; }

protected:
    std::uint32_t mPriority = 0;
    IconSettings mIconSettings;
};

} // namespace em5
