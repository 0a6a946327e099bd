#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"
#include "scenario/runtime/KeptText.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace script
{

// Holds its entity's plan until a reflected property of one of its components reads, as
// text, exactly as wanted.
class WaitUntilPropertyIsValue : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    WaitUntilPropertyIsValue();

    // Both ids are string hashes of the names.
    void Init(std::uint32_t componentId, std::uint32_t propertyId, std::string wantedValue);

    const char* campClassName() const override { return "script::WaitUntilPropertyIsValue"; }
    bool onStartup() override;
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

    // The value it copied, which the scripts keep while it is in the plan.
    const std::string& heldValue() const { return wantedValue; }

    CAMP_RTTI()

private:
    std::uint32_t componentId = 0;
    std::uint32_t propertyId = 0;
    std::string wantedValue;
    // Its copy of the value is text the scripts keep, for as long as the action is in the plan.
    KeptText keptValue;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::WaitUntilPropertyIsValue)
