#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <string>

namespace qsf::game
{

// The map's clock, held by its core entity. Setting it is shown as "[TIME] ...".
class TimeOfDayComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::TimeOfDayComponent");

    using Component::Component;

    const Time& getTime() const { return mTime; }
    void setTime(const Time& time);
    // The clock's hour (0 to 23) and minute (0 to 59): a time past a day, or below zero,
    // shows what a clock would.
    std::uint32_t getHour() const { return getSecondOfDay() / 3600; }
    std::uint32_t getMinute() const { return getSecondOfDay() / 60 % 60; }
    // "hh:mm:ss", with a minus sign before a time below zero; hours may pass 23.
    std::string getTimeText() const;

    CAMP_RTTI()

private:
    std::uint32_t getSecondOfDay() const;

    Time mTime = Time::fromSeconds(12 * 3600);
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::TimeOfDayComponent)
