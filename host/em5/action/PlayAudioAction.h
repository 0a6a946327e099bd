#pragma once

#include "em5/audio/AudioProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"
#include "qsf/time/Time.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <string>

namespace em5
{

// Plays a sound, at an entity or for the whole map, through em5::AudioProxy: it starts
// the sound on its first update and ends then, or once the sound has ended when it waits
// for it. A sound waited for stops when the action goes, so clearing the plan stops it.
class PlayAudioAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::PlayAudioAction");

    PlayAudioAction() : qsf::Action(ACTION_ID) {}
    ~PlayAudioAction() override;

    // The entity is kept by id; without one the sound belongs to no entity. The time and
    // the last flag are kept as given.
    void init(const std::string& audioFile, const qsf::Entity* entity, bool spatial, bool loop,
              bool waitForFinish, boost::optional<qsf::Time> time, bool detach);

    const std::string& getAudioFile() const { return mAudioFile; }
    // All bits set without an entity.
    std::uint64_t getContextEntityId() const { return mContextEntityId; }
    bool isSpatial() const { return mSpatial; }
    bool isLooping() const { return mLoop; }
    bool waitsForFinish() const { return mWaitForFinish; }
    const boost::optional<qsf::Time>& getTime() const { return mTime; }
    bool getDetach() const { return mDetach; }

    const char* campClassName() const override { return "em5::PlayAudioAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

private:
    std::string mAudioFile;
    std::uint64_t mContextEntityId = ~std::uint64_t(0);
    // Tells the entity from one that took its id after it was destroyed.
    std::uint64_t mContextCreationNumber = 0;
    bool mSpatial = false;
    bool mLoop = false;
    bool mWaitForFinish = false;
    boost::optional<qsf::Time> mTime;
    bool mDetach = false;
    bool mStarted = false;
    AudioProxy mAudioProxy;
};

} // namespace em5
