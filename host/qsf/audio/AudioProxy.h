#pragma once

#include <cstdint>
#include <string>

namespace qsf
{

// A sound played at an entity. Nothing is heard here: playing and stopping are shown as
// "[SOUND] ..." lines.
class AudioProxy
{
public:
    AudioProxy() = default;
    // Its owner goes (a door with its entity or map): a sound still attached stops with it.
    ~AudioProxy();
    // One sound, one proxy: a copy would stop it twice.
    AudioProxy(const AudioProxy&) = delete;
    AudioProxy& operator=(const AudioProxy&) = delete;

    void play(const std::string& file, std::uint64_t entityId);
    void stop();
    // Lets the sound go on without the owner; a detached proxy no longer follows it.
    void detach() { mAttached = false; }

    bool isPlaying() const { return mPlaying; }
    bool isAttached() const { return mAttached; }
    const std::string& getFile() const { return mFile; }

private:
    std::string mFile;
    std::uint64_t mEntityId = ~std::uint64_t(0);
    bool mPlaying = false;
    bool mAttached = false;
};

} // namespace qsf
