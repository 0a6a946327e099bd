#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// A house of several floors whose layers can be shown one by one. Its properties and behaviour are not built
// yet.
class OpenHouseComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit OpenHouseComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::OpenHouseComponent)
