#pragma once

#include "qsf/map/Entity.h"

#include <cstdint>
#include <string>

namespace em5
{

// One sound of the game: set it up, play it, and stop or let it go. Destroying the proxy
// leaves a sound playing; stop() ends it.
class AudioProxy
{
public:
    void setSource(const std::string& file) { mFile = file; }
    void setSpatial(bool spatial = true) { mSpatial = spatial; }
    void setContextEntity(const qsf::Entity& entity) { mContextEntityId = entity.getId(); }
    void setReferenceDistance(float distance) { mReferenceDistance = distance; }
    void setMaxDistance(float distance) { mMaxDistance = distance; }
    void loop() { mLoop = true; }
    void setVolume(float volume) { mVolume = volume; }

    void play();
    bool isPlaying() const;
    void stop();
    // The sound goes on without the proxy, which then controls nothing.
    void detach() { mPlaybackId = 0; }
    // The stand-in has no session to tell; it counts the calls.
    void synchronizeWithMultiplay(bool enabled)
    {
        ++mSynchronizeCount;
        mSynchronized = enabled;
    }

    // Zero while nothing plays through this proxy.
    std::uint32_t getPlaybackId() const { return mPlaybackId; }
    int getSynchronizeCount() const { return mSynchronizeCount; }
    bool isSynchronized() const { return mSynchronized; }

private:
    std::string mFile;
    bool mSpatial = false;
    std::uint64_t mContextEntityId = ~std::uint64_t(0);
    float mReferenceDistance = 0.0f;
    float mMaxDistance = 0.0f;
    bool mLoop = false;
    float mVolume = 1.0f;
    std::uint32_t mPlaybackId = 0;
    int mSynchronizeCount = 0;
    bool mSynchronized = false;
};

} // namespace em5
