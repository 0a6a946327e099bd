#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf::ai
{

// Finds the entity's ways over the map; the stand-in keeps only the active flag.
class NavigationComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::ai::NavigationComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf::ai

CAMP_TYPE_NONCOPYABLE(qsf::ai::NavigationComponent)
