/*
 * Tracks, per trigger, which press conditions last saw their control down, so a press counts only
 * once, on the update it goes down.
 */
#include "scenario/condition/ControlsSeenDown.h"

#include <algorithm>

namespace script
{

bool ControlsSeenDown::wentDown(const Condition& record, bool down)
{
    const auto found = std::find(records.begin(), records.end(), &record);
    const bool wasDown = found != records.end();
    if (down && !wasDown)
    {
        records.push_back(&record);
    }
    else if (!down && wasDown)
    {
        *found = records.back();
        records.pop_back();
    }
    return down && !wasDown;
}

} // namespace script
