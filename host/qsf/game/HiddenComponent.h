#pragma once

#include "qsf/map/Entity.h"

#include <cstdint>

namespace qsf::game
{

// Hides entities for a reason (the hidden type). The stand-in's entities hold one hidden
// flag (qsf::Entity::setHidden), whatever the reason.
class HiddenComponent
{
public:
    enum HiddenType : std::uint32_t
    {
        HIDDENTYPE_DEFAULT = 0
    };

    static void setHidden(Entity& entity, bool hidden, HiddenType hiddenType = HIDDENTYPE_DEFAULT)
    {
        (void)hiddenType;
        entity.setHidden(hidden);
    }
};

} // namespace qsf::game
