#pragma once

#include "em5/freeplay/FreeplayEventFactory.h"

#include <camp/camptype.hpp>

#include <string>

namespace script
{

class ScenarioEvent;

// Makes the freeplay event that scripts drive; refuses while one that no script claimed runs.
class ScenarioEventFactory : public em5::FreeplayEventFactory
{
public:
    static void declareCampClass();

    ScenarioEventFactory();

    em5::FreeplayEvent* tryTriggerEvent() override;
    ScenarioEvent* CreateEventInstance();

    std::string GetEventType() const { return eventType; }
    void SetEventType(std::string text) { eventType = std::move(text); }

    std::string eventType;

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ScenarioEventFactory)
