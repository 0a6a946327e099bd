#pragma once

#include "em5/freeplay/FreeplayEventFactory.h"

#include <camp/camptype.hpp>

namespace script
{

// Makes the freeplay event that scripts drive. Its properties and behaviour are not built yet.
class ScenarioEventFactory : public em5::FreeplayEventFactory
{
public:
    static void declareCampClass();

    ScenarioEventFactory();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ScenarioEventFactory)
