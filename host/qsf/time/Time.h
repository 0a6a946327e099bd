#pragma once

#include <algorithm>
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

    // Each replaces its own part of the time (whole hours, the minutes below the hour,
    // the seconds below the minute), as a clock is set; a fraction lands in the smaller units.
    void setHours(float hours) { replacePart(HOUR, 0, hours); }
    void setMinutes(float minutes) { replacePart(MINUTE, HOUR, minutes); }
    void setSeconds(float seconds) { replacePart(SECOND, MINUTE, seconds); }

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
    static constexpr std::int64_t SECOND = 1000000;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;

    // The part of one unit below the next larger one (none above hours) becomes `count` units.
    void replacePart(std::int64_t unit, std::int64_t larger, float count)
    {
        const std::int64_t below = larger == 0 ? mMicroseconds : mMicroseconds % larger;
        const std::int64_t part = below - below % unit;
        // Clamped far inside the range, so any number a script gives stays defined.
        const double wanted =
            std::isnan(count) ? 0.0 : static_cast<double>(count) * static_cast<double>(unit);
        const double LIMIT = 1e15;
        mMicroseconds += std::llround(std::clamp(wanted, -LIMIT, LIMIT)) - part;
    }

    constexpr explicit Time(std::int64_t microseconds) : mMicroseconds(microseconds) {}

    std::int64_t mMicroseconds = 0;
};

inline constexpr Time Time::ZERO{};

} // namespace qsf
