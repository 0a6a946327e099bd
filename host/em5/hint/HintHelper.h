#pragma once

#include "qsf/time/Time.h"

#include <cstdint>
#include <string>

namespace em5
{

class HintHelper
{
public:
    // Shown by the game's GUI; without one the hint goes nowhere.
    static void showHint(const std::string& text, std::uint32_t argument, qsf::Time time);
    // The supervisor's window with the message of that path, or only its voice; shown as a
    // "[SUPERVISOR]" line by the game's GUI, and nowhere without one.
    static void showSupervisorMessage(const std::string& messagePath, bool audioOnly);
};

} // namespace em5
