/*
 * Keeps an electricity box's defect flag and shows breaks and repairs as "[EBOX]" lines. It asks
 * the owning entity whether it burns.
 */
#include "em5/component/EboxComponent.h"

#include "em5/game/EntityHelper.h"
#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

bool EboxComponent::isBurning() const
{
    // A prototype that is not an entity counts as not burning.
    const auto* entity = dynamic_cast<const qsf::Entity*>(getPrototype());
    return entity != nullptr && EntityHelper(*entity).isBurning();
}

void EboxComponent::setEboxIntact()
{
    mDefect = false;
    host::show("EBOX", "repaired on entity " + std::to_string(getEntityId()));
}

void EboxComponent::setEboxDefectiveWithGaping(float gapeChance, float gapeRadius)
{
    mDefect = true;
    (void)gapeChance;
    (void)gapeRadius;
    host::show("EBOX", "broken on entity " + std::to_string(getEntityId()));
}

} // namespace em5
