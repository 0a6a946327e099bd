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
};

} // namespace em5
