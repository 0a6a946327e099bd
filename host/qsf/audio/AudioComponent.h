#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// A sound source on an entity; the stand-in plays nothing, its presence is what counts.
class AudioComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::AudioComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::AudioComponent)
