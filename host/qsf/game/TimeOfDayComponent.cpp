/*
 * Sets and reads the map clock: setTime shows the new time, getSecondOfDay folds any time into one
 * day, and getTimeText prints the unfolded span.
 */
#include "qsf/game/TimeOfDayComponent.h"

#include "shown/ShownEvents.h"

#include <cstdio>
#include <cstdlib>

namespace qsf::game
{

void TimeOfDayComponent::setTime(const Time& time)
{
    mTime = time;
    host::show("TIME", "time of day: set to " + getTimeText());
}

std::uint32_t TimeOfDayComponent::getSecondOfDay() const
{
    constexpr long long DAY = 24 * 3600;
    long long seconds = mTime.getMicroseconds() / 1000000;
    // Integer division rounds toward zero, so a negative time with a fraction steps down one more
    // second: -0.5 s becomes -1.
    if (mTime.getMicroseconds() < 0 && mTime.getMicroseconds() % 1000000 != 0)
    {
        --seconds;
    }
    // Adding a day after the remainder wraps negatives: -1 s gives 86399, which is 23:59:59.
    return static_cast<std::uint32_t>((seconds % DAY + DAY) % DAY);
}

std::string TimeOfDayComponent::getTimeText() const
{
    const long long total = std::llabs(mTime.getMicroseconds()) / 1000000;
    char text[48];
    std::snprintf(text, sizeof(text), "%s%02lld:%02lld:%02lld", mTime.getMicroseconds() < 0 ? "-" : "",
                  total / 3600, total / 60 % 60, total % 60);
    return text;
}

} // namespace qsf::game
