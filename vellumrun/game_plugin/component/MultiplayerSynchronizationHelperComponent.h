#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Carries one component property that multiplayer keeps in step. Its properties and behaviour are not built
// yet.
class MultiplayerSynchronizationHelperComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    // The type of the synchronised value.
    enum Types
    {
        BOOL = 0,
        STRING = 1,
        FLOAT = 2,
        UINT64 = 3
    };
    // Declared at its place in install, not added to the plug-in.
    static void declareTypesEnum();

    static void declareCampClass();

    explicit MultiplayerSynchronizationHelperComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MultiplayerSynchronizationHelperComponent)
CAMP_TYPE(script::MultiplayerSynchronizationHelperComponent::Types)
