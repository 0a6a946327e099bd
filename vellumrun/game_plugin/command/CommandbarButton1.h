#pragma once

#include <cstdint>

namespace script
{

// A button of the command bar. Only its id exists: the class is never declared to
// the host.
class CommandbarButton1
{
public:
    static const std::uint32_t COMMAND_ID;
};

} // namespace script
