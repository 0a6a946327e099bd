#pragma once

namespace em5
{

// What a command is executed with. The stand-in keeps one flag: whether the player gave
// the command (an automatism of a unit leaves it clear).
class CommandContext
{
public:
    bool mPlayerCommand = false;
};

} // namespace em5
