#pragma once

#include "em5/health/Injuries.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <optional>

namespace qsf
{
class Entity;
}

namespace em5
{

class FreeplayEvent;
class VisualVitalSigns;

// A person's health: energy, the one injury it has and its death. Injuring a person sets
// its injured unit flag, so that em5::EntityHelper agrees. An injury and a death are shown
// as "[INJURY]" lines.
class HealthComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::HealthComponent");

    struct Injury
    {
        std::uint32_t id;
        std::uint32_t freeplayEventId; // 0: no event
        bool collapsed;
    };

    using qsf::Component::Component;

    // Reflected as "HealthEnergy" and "MaximumHealthEnergy".
    float getHealthEnergy() const { return mHealthEnergy; }
    void setHealthEnergy(float energy) { mHealthEnergy = energy; }
    float getMaximumHealthEnergy() const { return mMaximumHealthEnergy; }
    void setMaximumHealthEnergy(float energy) { mMaximumHealthEnergy = energy; }

    // Null while the person is not injured.
    const Injury* getInjury() const { return mInjury ? &*mInjury : nullptr; }
    bool isDead() const { return mDead; }

    // False, and nothing changes, when the person is injured or dead already.
    bool injurePersonByEventById(std::uint32_t injuryId, FreeplayEvent* freeplayEvent, bool collapse);
    // The person dies (injured with the injury when it was not injured yet); nothing when dead.
    void killPerson(FreeplayEvent* freeplayEvent, const VisualVitalSigns* visualVitalSigns = nullptr,
                    std::uint32_t injuryId = injury::DUMMY_INJURY);

    CAMP_RTTI()

private:
    qsf::Entity* getOwner() const;

    float mHealthEnergy = 1000.0f;
    float mMaximumHealthEnergy = 1000.0f;
    std::optional<Injury> mInjury;
    bool mDead = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::HealthComponent)
