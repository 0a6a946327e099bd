#pragma once

#include <cstdint>

namespace em5
{

// The overlay of bars and icons above an entity. Only the value sets so far.
class StatusOverlayComponent
{
public:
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
};

} // namespace em5
