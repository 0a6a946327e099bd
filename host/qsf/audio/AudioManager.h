#pragma once

#include "qsf/audio/AudioSettingsGroup.h"
#include "qsf/job/JobProxy.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{

// What was asked to play, where, how loud and whether it loops.
struct AudioPlayback
{
    std::uint32_t id = 0;
    std::string file;
    // All bits set when the sound belongs to no entity.
    std::uint64_t contextEntityId = ~std::uint64_t(0);
    bool spatial = false;
    float volume = 1.0f;
    float referenceDistance = 0.0f;
    float maxDistance = 0.0f;
    bool loop = false;
    bool playing = false;
    Time played;
};

// The stand-in plays no sound: it keeps its playbacks (see shown/KeptRecords.h) and lets
// a one-shot end after the sound length (em5::Jobs::SIMULATION_LOGIC moves it on); a
// looping one plays until it is stopped, its entity is destroyed or its map is left.
// Starting, stopping and ending are shown as "[SOUND]" lines. Its statistics count what it
// plays.
class AudioManager
{
public:
    struct Statistics
    {
        // Sounds playing now, the looping ones among them, and every sound started since
        // the game began.
        std::uint32_t playing = 0;
        std::uint32_t looping = 0;
        std::uint32_t started = 0;
    };

    static constexpr Time DEFAULT_SOUND_LENGTH = Time::fromMilliseconds(2000);

    // Gives the playback's id.
    std::uint32_t play(AudioPlayback playback);
    void stop(std::uint32_t playbackId);
    // The entity is being destroyed: an id names it only until then, so its sounds stop now.
    void stopAtEntity(std::uint64_t entityId);
    // The map is left: nothing of it plays on, sounds of no entity included.
    void stopAll();
    bool isPlaying(std::uint32_t playbackId) const;
    // Null for an unknown id, or a finished sound no longer kept.
    const AudioPlayback* getPlayback(std::uint32_t playbackId) const;
    // In the order they started.
    const std::vector<AudioPlayback>& getPlaybacks() const { return mPlaybacks; }

    // How long a one-shot sound plays.
    void setSoundLength(Time length) { mSoundLength = length; }
    void advance(Time timePassed);

    AudioSettingsGroup& getAudioSettingsGroup() { return mSettings; }

    const Statistics& getStatistics() const { return mStatistics; }
    // After the main map was cleared, which stopped every sound: the statistics count from 0 again,
    // and the job that moves sounds on comes back with the new game's first sound. Ids count on:
    // one an old game's action holds never names a new sound.
    void startNewGame();

private:
    AudioPlayback* find(std::uint32_t playbackId);
    // A playing sound stops or ends: off the statistics.
    void finish(AudioPlayback& playback, const char* how);
    // Each playing sound picked stops or ends, shown with `how`.
    template <typename Picked> void finishEach(const char* how, Picked picked);

    std::vector<AudioPlayback> mPlaybacks;
    AudioSettingsGroup mSettings;
    Time mSoundLength = DEFAULT_SOUND_LENGTH;
    JobProxy mJobProxy;
    Statistics mStatistics;
};

} // namespace qsf
