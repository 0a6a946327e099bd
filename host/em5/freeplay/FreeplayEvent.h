#pragma once

#include <camp/camptype.hpp>

namespace em5
{

class FreeplayEvent
{
public:
    FreeplayEvent() = default;
    virtual ~FreeplayEvent() = default;
    FreeplayEvent(const FreeplayEvent&) = delete;
    FreeplayEvent& operator=(const FreeplayEvent&) = delete;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEvent)
