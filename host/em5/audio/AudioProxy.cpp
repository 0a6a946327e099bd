/*
 * Plays the proxy's configured sound through the host's audio manager, then queries or stops that
 * playback by the id that play() kept.
 */
#include "em5/audio/AudioProxy.h"

#include "qsf/Qsf.h"

namespace em5
{

void AudioProxy::play()
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    if (qsf == nullptr)
    {
        // Without a host nothing plays, and any earlier playback id stays as it was.
        return;
    }
    qsf::AudioPlayback playback;
    playback.file = mFile;
    playback.contextEntityId = mContextEntityId;
    playback.spatial = mSpatial;
    playback.volume = mVolume;
    playback.referenceDistance = mReferenceDistance;
    playback.maxDistance = mMaxDistance;
    playback.loop = mLoop;
    mPlaybackId = qsf->getAudioManager().play(playback);
}

bool AudioProxy::isPlaying() const
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    // Id zero means nothing was started or the proxy was detached, so the manager is not asked.
    return qsf != nullptr && mPlaybackId != 0 && qsf->getAudioManager().isPlaying(mPlaybackId);
}

void AudioProxy::stop()
{
    if (qsf::Qsf* qsf = qsf::Qsf::instance(); qsf != nullptr && mPlaybackId != 0)
    {
        qsf->getAudioManager().stop(mPlaybackId);
    }
}

} // namespace em5
