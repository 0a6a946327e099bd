#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"

#include <camp/camptype.hpp>

namespace script
{

// Sets a reflected property of a component as a step of a unit's action plan. Its properties and behaviour
// are not built yet.
class SetCampPropertyAction : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    SetCampPropertyAction();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::SetCampPropertyAction)
