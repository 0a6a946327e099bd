/*
 * Shows switches of both light components through one helper, as a [LIGHT] line such as "light 12
 * on" or "glow 12 off" with the entity's id, called from each class's onActiveChanged.
 */
#include "qsf/game/LightControllerComponent.h"

#include "qsf/compositing/MaterialLightAnimationComponent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

namespace
{
void showLight(const char* what, const Component& component, bool active)
{
    host::show("LIGHT",
               std::string(what) + " " + std::to_string(component.getEntityId()) + (active ? " on" : " off"));
}
} // namespace

void game::LightControllerComponent::onActiveChanged(bool active)
{
    showLight("light", *this, active);
}

void compositing::MaterialLightAnimationComponent::onActiveChanged(bool active)
{
    showLight("glow", *this, active);
}

} // namespace qsf
