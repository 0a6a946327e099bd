#include "qsf/audio/AudioManager.h"

#include "em5/job/Jobs.h"
#include "shown/ShownEvents.h"

#include <iomanip>
#include <sstream>

namespace qsf
{

namespace
{
void showSound(const char* what, const AudioPlayback& playback, bool withSettings)
{
    std::ostringstream text;
    text << what << ' ' << playback.file;
    if (playback.contextEntityId != ~std::uint64_t(0))
    {
        text << " on entity " << playback.contextEntityId;
    }
    if (withSettings)
    {
        text << " at volume " << playback.volume << (playback.loop ? ", looping" : "");
    }
    host::show("SOUND", text.str());
}
} // namespace

std::uint32_t AudioManager::play(AudioPlayback playback)
{
    // The host is complete only once its constructor is done, so the job starts with the first sound.
    if (!mJobProxy.isValid())
    {
        mJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                             [this](const JobArguments& arguments) { advance(arguments.getTimePassed()); });
    }
    playback.id = static_cast<std::uint32_t>(mPlaybacks.size()) + 1;
    playback.playing = true;
    playback.played = Time::ZERO;
    mPlaybacks.push_back(playback);
    showSound("play", playback, true);
    return playback.id;
}

void AudioManager::stop(std::uint32_t playbackId)
{
    if (AudioPlayback* playback = find(playbackId); playback != nullptr && playback->playing)
    {
        playback->playing = false;
        showSound("stop", *playback, false);
    }
}

bool AudioManager::isPlaying(std::uint32_t playbackId) const
{
    const AudioPlayback* playback = getPlayback(playbackId);
    return playback != nullptr && playback->playing;
}

const AudioPlayback* AudioManager::getPlayback(std::uint32_t playbackId) const
{
    return playbackId >= 1 && playbackId <= mPlaybacks.size() ? &mPlaybacks[playbackId - 1] : nullptr;
}

AudioPlayback* AudioManager::find(std::uint32_t playbackId)
{
    return playbackId >= 1 && playbackId <= mPlaybacks.size() ? &mPlaybacks[playbackId - 1] : nullptr;
}

void AudioManager::advance(Time timePassed)
{
    for (AudioPlayback& playback : mPlaybacks)
    {
        if (!playback.playing)
        {
            continue;
        }
        playback.played += timePassed;
        if (!playback.loop && playback.played >= mSoundLength)
        {
            playback.playing = false;
            showSound("end", playback, false);
        }
    }
}

} // namespace qsf
