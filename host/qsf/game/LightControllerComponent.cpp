#include "qsf/game/LightControllerComponent.h"

#include "qsf/compositing/MaterialLightAnimationComponent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

namespace
{
void switchLight(const char* what, Component& component, bool active)
{
    if (active == component.isActive())
    {
        return;
    }
    component.Component::setActive(active);
    host::show("LIGHT",
               std::string(what) + " " + std::to_string(component.getEntityId()) + (active ? " on" : " off"));
}
} // namespace

void game::LightControllerComponent::setActive(bool active)
{
    switchLight("light", *this, active);
}

void compositing::MaterialLightAnimationComponent::setActive(bool active)
{
    switchLight("glow", *this, active);
}

} // namespace qsf
