#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Sends the values of its helpers through the multiplayer data cache. Its properties and behaviour are not
// built yet.
class MultiplayerSynchronizationMasterComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit MultiplayerSynchronizationMasterComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MultiplayerSynchronizationMasterComponent)
