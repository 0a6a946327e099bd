#pragma once

#include "em5/audio/AudioProxy.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace script
{

// Plays a sound at its entity with a volume of its own: it starts the sound on its first
// update and ends on the next one, or once the sound has ended when it waits for it.
class PlayLocalSoundWithCustomVolume : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    PlayLocalSoundWithCustomVolume();
    // A looping sound, or one waited for, ends with the action.
    ~PlayLocalSoundWithCustomVolume() override;

    void Init(std::string audioFile, float volume, float referenceDistance, float maxDistance, bool loop,
              bool waitForFinish);

    const char* campClassName() const override { return "script::PlayLocalSoundWithCustomVolume"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

    CAMP_RTTI()

private:
    // 0 not started, 1 playing.
    std::uint32_t state = 0;
    float volume = 0.0f;
    float referenceDistance = 0.0f;
    float maxDistance = 0.0f;
    std::string audioFile;
    bool loop = false;
    bool waitForFinish = false;
    em5::AudioProxy audioProxy;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::PlayLocalSoundWithCustomVolume)
