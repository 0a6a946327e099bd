#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"

#include <camp/camptype.hpp>

namespace script
{

// Holds a unit's action plan until a reflected property has a value. Its properties and behaviour are not
// built yet.
class WaitUntilPropertyIsValue : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    WaitUntilPropertyIsValue();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::WaitUntilPropertyIsValue)
