#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// What marks an entity as ground rather than an object: the terrain and the streets.
// They carry no state of their own in the stand-in.
class TerrainComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::TerrainComponent");
    using Component::Component;
    CAMP_RTTI()
};

class StreetCrossingComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::StreetCrossingComponent");
    using Component::Component;
    CAMP_RTTI()
};

class StreetSectionComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::StreetSectionComponent");
    using Component::Component;
    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::TerrainComponent)
CAMP_TYPE_NONCOPYABLE(qsf::StreetCrossingComponent)
CAMP_TYPE_NONCOPYABLE(qsf::StreetSectionComponent)
