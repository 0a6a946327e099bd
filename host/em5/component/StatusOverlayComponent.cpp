#include "em5/component/StatusOverlayComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

namespace
{
void showBar(const char* what, const qsf::Entity& entity, StatusOverlayComponent::BarType barType)
{
    host::show("OVERLAY", std::string(what) + " bar " + std::to_string(barType) + " on entity " +
                              std::to_string(entity.getId()));
}
} // namespace

void StatusOverlayComponent::showBarOverlay(qsf::Entity& entity, BarType barType, float value)
{
    auto& bars = entity.getOrCreateComponent<StatusOverlayComponent>()->mBars;
    if (bars.count(barType) == 0)
    {
        showBar("show", entity, barType);
    }
    bars[barType] = value;
}

void StatusOverlayComponent::hideBarOverlay(qsf::Entity& entity, BarType barType)
{
    if (entity.getOrCreateComponent<StatusOverlayComponent>()->mBars.erase(barType) != 0)
    {
        showBar("hide", entity, barType);
    }
}

} // namespace em5
