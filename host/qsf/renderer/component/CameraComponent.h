#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

class Map;

// Makes its entity a camera; where it looks from is the entity's transform.
class CameraComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::CameraComponent");

    using Component::Component;

    // The first camera of the map, in entity order; null when it has none.
    static CameraComponent* findFirst(const Map& map);

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::CameraComponent)
