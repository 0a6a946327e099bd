#pragma once

#include <string>

namespace script
{

// One scripted mouse-click command in the manager's list; at most one per name.
struct MouseClickCommandState
{
    // 0 while the command is not in use.
    float priority = 0.0f;
    std::string mouseIcon;
    std::string commandName;
    bool armed = false;
};

} // namespace script
