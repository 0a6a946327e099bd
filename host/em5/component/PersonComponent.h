#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// Marks an entity as a person; the unit flags tell which kind.
class PersonComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::PersonComponent");

    enum Gender
    {
        GENDER_UNKNOWN = 0,
        GENDER_MALE = 1,
        GENDER_FEMALE = 2
    };

    // Bits of behaviour the game gives a person.
    enum PersonFlags : std::uint32_t
    {
        FLAG_DRUNK = 0
    };

    using qsf::Component::Component;

    Gender getGender() const { return mGender; }
    void setGender(Gender gender) { mGender = gender; }
    bool isPersonFlagSet(PersonFlags flag) const { return (mPersonFlags & (1u << flag)) != 0; }
    void setPersonFlags(PersonFlags flag, bool set);
    // The game's own animation of the person; the stand-in keeps the flag and counts resets.
    void preventUpdateAnimations(bool prevent) { mAnimationUpdatesPrevented = prevent; }
    bool areAnimationUpdatesPrevented() const { return mAnimationUpdatesPrevented; }
    void clearAnimation() { ++mClearAnimationCount; }
    int getClearAnimationCount() const { return mClearAnimationCount; }
    bool getGangsterFlag() const { return mGangsterFlag; }
    void setGangsterFlag(bool gangster) { mGangsterFlag = gangster; }

    CAMP_RTTI()

private:
    Gender mGender = GENDER_UNKNOWN;
    std::uint32_t mPersonFlags = 0;
    bool mAnimationUpdatesPrevented = false;
    int mClearAnimationCount = 0;
    bool mGangsterFlag = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::PersonComponent)
CAMP_TYPE(em5::PersonComponent::Gender)
