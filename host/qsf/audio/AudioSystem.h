/*
 * Holds one AudioManager and hands it out by reference.
 */
#pragma once

#include "qsf/audio/AudioManager.h"

namespace qsf
{

class AudioSystem
{
public:
    AudioManager& getAudioManager() { return mAudioManager; }

private:
    AudioManager mAudioManager;
};

} // namespace qsf
