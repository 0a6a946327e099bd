#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Gives a unit the scripted commands of the command bar. Its properties and behaviour are not built yet.
class ScenarioCommandableComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit ScenarioCommandableComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ScenarioCommandableComponent)
