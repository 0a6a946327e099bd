/*
 * Each report to Steam adds one to its count and each lock change stores the flag; both show a
 * [SETTINGS] line.
 */
#include "qsf/game/AchievementSystem.h"

#include "shown/ShownEvents.h"

#include <string>

namespace qsf::game
{

void SteamApiRuntimeLinking::tellSteamAboutAllAchievements()
{
    ++mTimesTold;
    host::show("SETTINGS", "achievements: told Steam");
}

void AchievementSystem::setWriteLock(bool locked)
{
    mWriteLocked = locked;
    host::show("SETTINGS", std::string("achievements write lock: ") + (locked ? "on" : "off"));
}

} // namespace qsf::game
