#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <vector>

namespace em5
{

// An electricity box that can break and be repaired by an engineer. A break and a repair
// are shown as "[EBOX]" lines.
class EboxComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::EboxComponent");

    using qsf::Component::Component;

    bool isDefect() const { return mDefect; }
    // The box burns when its entity does.
    virtual bool isBurning() const;
    void setEboxIntact();
    void setEboxDefectiveWithGaping(float gapeChance, float gapeRadius);

    std::vector<std::uint64_t>& getLightningParticleIds() { return mLightningParticleIds; }
    std::vector<std::uint64_t>& getSparkParticleIds() { return mSparkParticleIds; }

    CAMP_RTTI()

private:
    bool mDefect = false;
    std::vector<std::uint64_t> mLightningParticleIds;
    std::vector<std::uint64_t> mSparkParticleIds;
};

// Marks what an engineer can repair or use.
class UsableByEngineerComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::UsableByEngineerComponent");

    using qsf::Component::Component;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::EboxComponent)
CAMP_TYPE_NONCOPYABLE(em5::UsableByEngineerComponent)
