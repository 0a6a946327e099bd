#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"
#include "scenario/runtime/KeptText.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace script
{

// Sets a reflected property of a component, from text, when its turn in the plan comes;
// done in one update.
class SetCampPropertyAction : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    SetCampPropertyAction();

    void Init(std::uint64_t entityId, std::string componentName, std::string propertyName, std::string value);

    const char* campClassName() const override { return "script::SetCampPropertyAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

    // The value it copied, which the scripts keep while it is in the plan.
    const std::string& heldValue() const { return value; }

    CAMP_RTTI()

private:
    std::uint64_t entityId = 0;
    std::string componentName;
    std::string propertyName;
    std::string value;
    // Its copy of the value is text the scripts keep, for as long as the action is in the plan.
    KeptText keptValue;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::SetCampPropertyAction)
