#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf::game
{

// Lets the player select its entity.
class SelectableComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::SelectableComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::SelectableComponent)
