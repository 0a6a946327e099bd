#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf::game
{

// Ties an entity's bones to its parent's. Its life cycle is counted, so a test sees a restart.
class BoneToBoneLinkComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::BoneToBoneLinkComponent");

    using Component::Component;

    void shutdown() { ++mShutdownCount; }
    bool startup(bool serverMode)
    {
        static_cast<void>(serverMode);
        ++mStartupCount;
        return true;
    }

    std::uint32_t getShutdownCount() const { return mShutdownCount; }
    std::uint32_t getStartupCount() const { return mStartupCount; }

    CAMP_RTTI()

private:
    std::uint32_t mShutdownCount = 0;
    std::uint32_t mStartupCount = 0;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::BoneToBoneLinkComponent)
