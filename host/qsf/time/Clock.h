#pragma once

#include <cstdint>

namespace qsf
{

// Counts the simulation's signals (steps); the multiplayer data cache applies what it
// received for a step when the clock reaches it.
class Clock
{
public:
    std::uint32_t getSignalCounter() const { return mSignalCounter; }
    void setSignalCounter(std::uint32_t counter) { mSignalCounter = counter; }
    void signal() { ++mSignalCounter; }

private:
    std::uint32_t mSignalCounter = 0;
};

} // namespace qsf
