#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// A log that travels between the peers of a multiplayer session. Its properties and behaviour are not built
// yet.
class MP_LOG_COMPONENT : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit MP_LOG_COMPONENT(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MP_LOG_COMPONENT)
