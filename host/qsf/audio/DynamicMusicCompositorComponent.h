#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// The map's music, held by its core entity: a level (how intense), a maximum volume,
// and track changes. Each call is shown as a [MUSIC] line.
class DynamicMusicCompositorComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::DynamicMusicCompositorComponent");

    using Component::Component;

    int getMusicLevel() const { return mMusicLevel; }
    void setMusicLevel(int level);
    float getMaxMusicVolume() const { return mMaxMusicVolume; }
    void setMaxMusicVolume(float volume);
    // Starts a track of the current level.
    void changeMusicTrack();
    int getTrackChanges() const { return mTrackChanges; }

    CAMP_RTTI()

private:
    int mMusicLevel = 1;
    float mMaxMusicVolume = 1.0f;
    int mTrackChanges = 0;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::DynamicMusicCompositorComponent)
