#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// Gives the entity a visible mesh. The stand-in has no meshes: the component only marks the
// entities a player can see.
class MeshComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MeshComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MeshComponent)
