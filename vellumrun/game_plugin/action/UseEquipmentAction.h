#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"

#include <camp/camptype.hpp>

namespace script
{

// Lets a unit use a piece of equipment on a target, step by step. Its properties and behaviour are not built
// yet.
class UseEquipmentAction : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    UseEquipmentAction();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::UseEquipmentAction)
