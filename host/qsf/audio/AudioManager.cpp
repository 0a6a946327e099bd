/*
 * Keeps playbacks in a vector ordered by id, where each new id is one past the newest entry. play
 * appends an entry and registers a simulation job that calls advance. stop, stopAtEntity, stopAll
 * and advance end sounds through finish, which clears the flag, takes the sound off the statistics
 * and shows a line. After that, forgetFinished may drop finished entries while keeping the newest
 * one.
 */
#include "qsf/audio/AudioManager.h"

#include "em5/job/Jobs.h"
#include "shown/KeptRecords.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace qsf
{

namespace
{
// Shows the verb and the file, the entity only when there is one, and the volume and looping only
// when asked.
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

// Ids ascend in start order.
template <typename Playbacks> auto* findById(Playbacks& playbacks, std::uint32_t playbackId)
{
    // Binary search: it relies on appends and in-place erasing keeping ids ascending.
    const auto found =
        std::lower_bound(playbacks.begin(), playbacks.end(), playbackId,
                         [](const AudioPlayback& playback, std::uint32_t id) { return playback.id < id; });
    return found != playbacks.end() && found->id == playbackId ? &*found : nullptr;
}

// Finished playbacks go unless records are kept. The newest stays all the same: the next
// id counts on from it, so a forgotten sound's id never comes back.
void forgetFinished(std::vector<AudioPlayback>& playbacks)
{
    if (host::recordsKept() || playbacks.empty())
    {
        return;
    }
    std::erase_if(playbacks, [newest = playbacks.back().id](const AudioPlayback& playback)
                  { return !playback.playing && playback.id != newest; });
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
    // One past the newest kept entry: with ids 3 and 7 left, the new sound gets 8; an empty vector
    // starts at 1.
    playback.id = mPlaybacks.empty() ? 1 : mPlaybacks.back().id + 1;
    playback.playing = true;
    playback.played = Time::ZERO;
    mPlaybacks.push_back(playback);
    // Runs after the push, so the new sound is the newest and a finished former newest may now go.
    forgetFinished(mPlaybacks);
    ++mStatistics.playing;
    mStatistics.looping += playback.loop ? 1 : 0;
    ++mStatistics.started;
    showSound("play", playback, true);
    return playback.id;
}

void AudioManager::stop(std::uint32_t playbackId)
{
    // Only a playing sound is finished, so a repeated stop shows nothing and counts nothing down
    // twice.
    if (AudioPlayback* playback = find(playbackId); playback != nullptr && playback->playing)
    {
        finish(*playback, "stop");
        forgetFinished(mPlaybacks);
    }
}

template <typename Picked> void AudioManager::finishEach(const char* how, Picked picked)
{
    bool finished = false;
    for (AudioPlayback& playback : mPlaybacks)
    {
        if (playback.playing && picked(playback))
        {
            finish(playback, how);
            finished = true;
        }
    }
    // Forgetting waits until the loop is done, because erasing inside the range loop would
    // invalidate it.
    if (finished)
    {
        forgetFinished(mPlaybacks);
    }
}

void AudioManager::stopAtEntity(std::uint64_t entityId)
{
    finishEach("stop",
               [entityId](const AudioPlayback& playback) { return playback.contextEntityId == entityId; });
}

void AudioManager::stopAll()
{
    finishEach("stop", [](const AudioPlayback&) { return true; });
}

void AudioManager::finish(AudioPlayback& playback, const char* how)
{
    playback.playing = false;
    --mStatistics.playing;
    mStatistics.looping -= playback.loop ? 1 : 0;
    showSound(how, playback, false);
}

bool AudioManager::isPlaying(std::uint32_t playbackId) const
{
    const AudioPlayback* playback = getPlayback(playbackId);
    return playback != nullptr && playback->playing;
}

const AudioPlayback* AudioManager::getPlayback(std::uint32_t playbackId) const
{
    return findById(mPlaybacks, playbackId);
}

AudioPlayback* AudioManager::find(std::uint32_t playbackId)
{
    return findById(mPlaybacks, playbackId);
}

void AudioManager::advance(Time timePassed)
{
    for (AudioPlayback& playback : mPlaybacks)
    {
        if (playback.playing)
        {
            // Loops gain time too, but only one-shots end: with a 2000 ms length, 1500 ms plus 600
            // ms reaches 2100 and ends.
            playback.played += timePassed;
        }
    }
    finishEach("end", [this](const AudioPlayback& playback)
               { return !playback.loop && playback.played >= mSoundLength; });
}

void AudioManager::startNewGame()
{
    // Playbacks stay, so ids count on; play registers the job again once the proxy is no longer
    // valid.
    mJobProxy.unregister();
    mStatistics = Statistics();
}

} // namespace qsf
