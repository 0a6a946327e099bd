#pragma once

namespace qsf::game
{

// The link to the Steam client; the stand-in counts what it was told.
class SteamApiRuntimeLinking
{
public:
    void tellSteamAboutAllAchievements();
    int getTimesTold() const { return mTimesTold; }

private:
    int mTimesTold = 0;
};

// The player's achievements; while write-locked, progress is not recorded. Changes
// are shown as [SETTINGS] lines.
class AchievementSystem
{
public:
    bool isWriteLocked() const { return mWriteLocked; }
    void setWriteLock(bool locked);
    SteamApiRuntimeLinking* getSteamApiRuntimeLinking() { return &mSteam; }

private:
    bool mWriteLocked = true;
    SteamApiRuntimeLinking mSteam;
};

} // namespace qsf::game
