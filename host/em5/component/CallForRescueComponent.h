#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// A person calling for rescue, and whether the turntable ladder may fetch it.
class CallForRescueComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::CallForRescueComponent");

    using qsf::Component::Component;

    bool getCanRescuedByDLK() const { return mCanRescuedByDLK; }
    void setCanRescuedByDLK(bool can) { mCanRescuedByDLK = can; }

    CAMP_RTTI()

private:
    bool mCanRescuedByDLK = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::CallForRescueComponent)
