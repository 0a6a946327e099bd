#pragma once

#include "em5/freeplay/FreeplayEvent.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// A freeplay event driven by scripts. Its properties and behaviour are not built yet.
class ScenarioEvent : public em5::FreeplayEvent
{
public:
    static const std::uint32_t FREEPLAY_EVENT_ID;

    static void declareCampClass();

    ScenarioEvent();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ScenarioEvent)
