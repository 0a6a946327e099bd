#pragma once

namespace qsf
{

// The player's audio settings; a test or the runner sets the volumes.
class AudioSettingsGroup
{
public:
    float getMixerChannelSFXVolume() const { return mSfxVolume; }
    void setMixerChannelSFXVolume(float volume) { mSfxVolume = volume; }
    float getMixerChannelMusicVolume() const { return mMusicVolume; }
    void setMixerChannelMusicVolume(float volume) { mMusicVolume = volume; }

private:
    float mSfxVolume = 1.0f;
    float mMusicVolume = 1.0f;
};

} // namespace qsf
