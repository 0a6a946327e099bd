/*
 * Keeps the bars and icons above an entity in that entity's own overlay component, which the
 * static helpers create on first use. Only appearances and removals are shown as "[OVERLAY]"
 * lines, naming the bar or icon by its enum number.
 */
#include "em5/component/StatusOverlayComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

namespace
{
// what: "show bar", "hide icon", ...
void showChange(const char* what, const qsf::Entity& entity, std::uint32_t number)
{
    host::show("OVERLAY", std::string(what) + " " + std::to_string(number) + " on entity " +
                              std::to_string(entity.getId()));
}
} // namespace

void StatusOverlayComponent::showBarOverlay(qsf::Entity& entity, BarType barType, float value)
{
    auto& bars = entity.getOrCreateComponent<StatusOverlayComponent>()->mBars;
    // A bar already shown just gets its new value, silently.
    if (bars.count(barType) == 0)
    {
        showChange("show bar", entity, barType);
    }
    bars[barType] = value;
}

void StatusOverlayComponent::hideBarOverlay(qsf::Entity& entity, BarType barType)
{
    // Hiding also creates the component when missing; hiding a bar that is absent shows nothing.
    if (entity.getOrCreateComponent<StatusOverlayComponent>()->mBars.erase(barType) != 0)
    {
        showChange("hide bar", entity, barType);
    }
}

void StatusOverlayComponent::showIcon(qsf::Entity& entity, StatusIconType icon, bool show)
{
    auto& icons = entity.getOrCreateComponent<StatusOverlayComponent>()->mIcons;
    // insert's second and erase's count tell whether the set really changed, so repeated show or
    // hide calls stay silent.
    const bool changed = show ? icons.insert(icon).second : icons.erase(icon) != 0;
    if (changed)
    {
        showChange(show ? "show icon" : "hide icon", entity, icon);
    }
}

} // namespace em5
