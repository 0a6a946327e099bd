/*
 * Stores the music level and maximum volume and counts track changes, showing each call as a
 * [MUSIC] line.
 */
#include "qsf/audio/DynamicMusicCompositorComponent.h"

#include "shown/ShownEvents.h"

#include <sstream>

namespace qsf
{

void DynamicMusicCompositorComponent::setMusicLevel(int level)
{
    mMusicLevel = level;
    host::show("MUSIC", "level " + std::to_string(level));
}

void DynamicMusicCompositorComponent::setMaxMusicVolume(float volume)
{
    mMaxMusicVolume = volume;
    // A stream formats the float instead of std::to_string, which always gives six decimals.
    std::ostringstream line;
    line << "maximum volume " << volume;
    host::show("MUSIC", line.str());
}

void DynamicMusicCompositorComponent::changeMusicTrack()
{
    ++mTrackChanges;
    host::show("MUSIC", "new track of level " + std::to_string(mMusicLevel));
}

} // namespace qsf
