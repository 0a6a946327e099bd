#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Entity.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace em5
{

// The overlay of bars and icons above an entity. A bar or icon that appears or goes is
// shown as an "[OVERLAY]" line; a shown bar's value changes silently.
class StatusOverlayComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::StatusOverlayComponent");

    using qsf::Component::Component;
    enum BarType : std::uint32_t
    {
        BAR_TYPE_FIRE = 0,
        BAR_TYPE_HEALTH = 1,
        BAR_TYPE_SMALL_HEALTH = 2,
        BAR_TYPE_LIFE = 3,
        BAR_TYPE_DEATH = 4,
        BAR_TYPE_PROGRESS = 5,
        _BAR_COUNT = 6
    };

    // 13 is not used.
    enum StatusIconType : std::uint32_t
    {
        STATUS_ICON_ARSONIST = 0,
        STATUS_ICON_ATTACKED = 1,
        STATUS_ICON_BOMB = 2,
        STATUS_ICON_CHEMICAL_CONTAMINATION = 3,
        STATUS_ICON_CONDITION_RESCUE_AXE = 4,
        STATUS_ICON_CONDITION_RESCUE_DLK = 5,
        STATUS_ICON_CONDITION_RESCUE_HELI = 6,
        STATUS_ICON_DEAD = 7,
        STATUS_ICON_DEFECT = 8,
        STATUS_ICON_DEFECT_VEHICLE = 9,
        STATUS_ICON_EVENT_VARIOUS = 10,
        STATUS_ICON_FANATIC = 11,
        STATUS_ICON_GAPER = 12,
        STATUS_ICON_GANGSTER_IN_VEHICLE = 14,
        STATUS_ICON_GUNFIRE = 15,
        STATUS_ICON_HEAT_HAZARD = 16,
        STATUS_ICON_INFECTED = 17,
        STATUS_ICON_NPC = 18,
        STATUS_ICON_POSSIBLY_INFECTED = 19,
        STATUS_ICON_POSSIBLY_INFECTED_BUILDING = 20,
        STATUS_ICON_SEARCH = 21,
        STATUS_ICON_SEARCH_VARIOUS = 22,
        STATUS_ICON_RADIOACTIVE_CONTAMINATION = 23,
        STATUS_ICON_BIOLOGICAL_CONTAMINATION = 24,
        STATUS_ICON_SICK = 25,
        STATUS_ICON_SICK_CONTAGIOUS = 26,
        STATUS_ICON_SMOKE_POISONING = 27,
        STATUS_ICON_STAKE = 28,
        STATUS_ICON_TREE = 29,
        STATUS_ICON_WARBLERTWEET = 30,
        STATUS_ICON_WELL = 31,
        STATUS_ICON_WITCH = 32,
        STATUS_ICON_WRENCH = 33,
        _STATUS_ICON_COUNT = 34
    };

    // On the entity's overlay, made when missing.
    static void showBarOverlay(qsf::Entity& entity, BarType barType, float value);
    static void hideBarOverlay(qsf::Entity& entity, BarType barType);

    // On the entity's overlay, made when missing; shows or hides the icon.
    static void showIcon(qsf::Entity& entity, StatusIconType icon, bool show);
    bool isIconShown(StatusIconType icon) const { return mIcons.count(icon) != 0; }

    // The value of a shown bar; none while it is hidden.
    std::optional<float> getBarValue(BarType barType) const
    {
        const auto found = mBars.find(barType);
        return found != mBars.end() ? std::optional<float>(found->second) : std::nullopt;
    }

    CAMP_RTTI()

private:
    std::map<BarType, float> mBars;
    std::set<StatusIconType> mIcons;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::StatusOverlayComponent)
