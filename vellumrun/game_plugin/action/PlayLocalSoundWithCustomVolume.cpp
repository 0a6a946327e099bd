/*
 * Plays a spatial sound at the action's entity, with its own volume scaled by the player's effects
 * volume. Init stores the parameters. The first updateAction sets up and starts the audio proxy
 * and moves state to 1. Later updates end the action at once, or, with waitForFinish, once the
 * proxy stops playing. The destructor stops the proxy only for looping or waited-for sounds.
 */
#include "action/PlayLocalSoundWithCustomVolume.h"

#include "plugin/ReflectedClassBuilders.h"

#include "qsf/Qsf.h"

#include <utility>

namespace script
{

namespace
{
// The game plays scripted sounds a little below the effects channel.
constexpr float SCRIPT_SOUND_SHARE = 0.6f;

// Without a framework instance, the effects volume counts as 1.
float sfxVolume()
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    return qsf != nullptr ? qsf->getAudioManager().getAudioSettingsGroup().getMixerChannelSFXVolume() : 1.0f;
}
} // namespace

PlayLocalSoundWithCustomVolume::PlayLocalSoundWithCustomVolume() : qsf::Action(ACTION_ID) {}

PlayLocalSoundWithCustomVolume::~PlayLocalSoundWithCustomVolume()
{
    // Only these two kinds are stopped, detached and unsynchronised here; a one-shot sound that is
    // not waited for is left to the proxy.
    if (loop || waitForFinish)
    {
        audioProxy.stop();
        audioProxy.detach();
        audioProxy.synchronizeWithMultiplay(false);
    }
}

void PlayLocalSoundWithCustomVolume::declareCampClass()
{
    script::declareDefaultConstructedClass<PlayLocalSoundWithCustomVolume>(
        "script::PlayLocalSoundWithCustomVolume", "script::PlayLocalSoundWithCustomVolume",
        "script::PlayLocalSoundWithCustomVolume");
}

void PlayLocalSoundWithCustomVolume::Init(std::string audioFile_, float volume_, float referenceDistance_,
                                          float maxDistance_, bool loop_, bool waitForFinish_)
{
    audioFile = std::move(audioFile_);
    volume = volume_;
    referenceDistance = referenceDistance_;
    maxDistance = maxDistance_;
    loop = loop_;
    waitForFinish = waitForFinish_;
}

qsf::action::Result PlayLocalSoundWithCustomVolume::updateAction(const qsf::Clock&)
{
    if (state == 0)
    {
        // ".ogg" is appended only when the name contains no ".ogg" anywhere: "door" becomes
        // "door.ogg", and "door.ogg" stays as it is.
        audioProxy.setSource(audioFile.find(".ogg") == std::string::npos ? audioFile + ".ogg" : audioFile);
        audioProxy.setSpatial(true);
        audioProxy.setContextEntity(getEntity());
        audioProxy.setReferenceDistance(referenceDistance);
        audioProxy.setMaxDistance(maxDistance);
        if (loop)
        {
            audioProxy.loop();
        }
        // Example: volume 0.5 with an effects volume of 0.8 gives 0.5 * 0.8 * 0.6 = 0.24.
        audioProxy.setVolume(volume * sfxVolume() * SCRIPT_SOUND_SHARE);
        audioProxy.play();
        audioProxy.synchronizeWithMultiplay(false);
        state = 1;
        return qsf::action::RESULT_CONTINUE;
    }
    // Without waitForFinish the second update ends the action whatever the sound is doing, so a
    // looping sound is stopped by the destructor right away.
    return !audioProxy.isPlaying() || !waitForFinish ? qsf::action::RESULT_DONE
                                                     : qsf::action::RESULT_CONTINUE;
}

} // namespace script
