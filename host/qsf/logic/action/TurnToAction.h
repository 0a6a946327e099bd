#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Prototype.h"

#include <cstdint>

namespace qsf
{

// Turns the entity to face another one (or to turn its back to it) at a turning speed
// in degrees per second; done at once when the target is gone, also when another entity
// has taken its id since.
class TurnToAction : public Action
{
public:
    static constexpr std::uint32_t ACTION_ID = StringHash("qsf::TurnToAction");

    TurnToAction() : Action(ACTION_ID) {}

    // The target is the entity that has the id now.
    void init(std::uint64_t targetEntityId, bool reverse, float degreesPerSecond);

    std::uint64_t getTargetEntityId() const { return mTargetEntityId; }
    bool getReverse() const { return mReverse; }
    float getDegreesPerSecond() const { return mDegreesPerSecond; }

    const char* campClassName() const override { return "qsf::TurnToAction"; }
    action::Result updateAction(const Clock& clock) override;

protected:
    explicit TurnToAction(std::uint32_t actionId) : Action(actionId) {}

    void initTarget(std::uint64_t targetEntityId, std::uint64_t targetCreationNumber, bool reverse,
                    float degreesPerSecond);

private:
    std::uint64_t mTargetEntityId = Prototype::UNINITIALIZED_ID;
    // Tells the target from an entity that took its id after it was destroyed.
    std::uint64_t mTargetCreationNumber = 0;
    bool mReverse = false;
    float mDegreesPerSecond = 0.0f;
};

} // namespace qsf
