#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

namespace qsf
{

// A span or point of simulated time, kept in whole microseconds so that sums of
// frame times are exact (0.05 s + 0.05 s is 0.1 s).
class Time
{
public:
    static const Time ZERO;

    constexpr Time() = default;

    static constexpr Time fromMicroseconds(std::int64_t microseconds) { return Time(microseconds); }
    static constexpr Time fromMilliseconds(std::int64_t milliseconds) { return Time(milliseconds * 1000); }
    static Time fromSeconds(double seconds)
    {
        return Time(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
    }

    constexpr std::int64_t getMicroseconds() const { return mMicroseconds; }
    constexpr double getSeconds() const { return static_cast<double>(mMicroseconds) / 1e6; }

    constexpr Time operator+(Time other) const { return Time(mMicroseconds + other.mMicroseconds); }
    constexpr Time operator-(Time other) const { return Time(mMicroseconds - other.mMicroseconds); }
    constexpr Time& operator+=(Time other)
    {
        mMicroseconds += other.mMicroseconds;
        return *this;
    }
    constexpr Time& operator-=(Time other)
    {
        mMicroseconds -= other.mMicroseconds;
        return *this;
    }
    constexpr auto operator<=>(const Time&) const = default;

private:
    constexpr explicit Time(std::int64_t microseconds) : mMicroseconds(microseconds) {}

    std::int64_t mMicroseconds = 0;
};

inline constexpr Time Time::ZERO{};

} // namespace qsf
