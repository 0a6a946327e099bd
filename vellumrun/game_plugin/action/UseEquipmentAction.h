#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"
#include "qsf/time/Time.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
}

namespace script
{

// Lets a unit walk up to a target, turn to it and play up to three stages of animations,
// announcing each step with a "script::UseEquipment" message.
class UseEquipmentAction : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;
    static constexpr const char* MESSAGE_NAME = "script::UseEquipment";

    struct AnimationStep
    {
        std::string name;
        std::int32_t repeatCount = 1;
    };

    static void declareCampClass();

    UseEquipmentAction();
    ~UseEquipmentAction() override;

    // `animations`: items separated by blanks, each a name with an optional ",count".
    void Init(std::uint64_t targetId, std::string animations, std::string message, float maxDistance,
              bool moveToTarget, std::string targetPointProvider, float totalAnimationTime);

    const char* campClassName() const override { return "script::UseEquipmentAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

    const std::vector<AnimationStep>& getAnimationList() const { return animationList; }

    CAMP_RTTI()

private:
    // Plays the stage's animation as often as asked, then announces the stage's end.
    qsf::action::Result updateStage(qsf::Entity& own, std::size_t stage, const qsf::Clock& clock);
    void announce(char digit) const;
    // False once the animation started last has finished or its channel is gone.
    bool isCurrentAnimationPlaying(const qsf::Entity& own) const;
    void showProgress(qsf::Entity& own);

    std::uint32_t state = 0;
    std::uint64_t targetId = 0;
    // Of the entity that had targetId at Init: one that takes the id after it is destroyed is no target.
    std::uint64_t targetCreationNumber = 0;
    std::string animations;
    std::string message;
    float totalAnimationTime = 0.0f;
    qsf::Time elapsedTime;
    float maxDistance = 0.0f;
    bool moveToTarget = false;
    std::string targetPointProvider;
    std::vector<AnimationStep> animationList;
    // The animation started last, by name: its channel goes with the mesh's animation
    // component, which a script may destroy, so the channel is looked up on every update.
    std::optional<std::string> currentAnimation;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::UseEquipmentAction)
