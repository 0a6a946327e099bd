#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// A passer-by walking off the map to go; switching it off keeps the entity. The
// stand-in keeps only the active flag.
class MoveToDespawnComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::MoveToDespawnComponent");

    using qsf::Component::Component;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::MoveToDespawnComponent)
