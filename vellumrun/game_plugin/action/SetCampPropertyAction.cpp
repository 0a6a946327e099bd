#include "action/SetCampPropertyAction.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

SetCampPropertyAction::SetCampPropertyAction() : qsf::Action(ACTION_ID) {}

void SetCampPropertyAction::declareCampClass()
{
    script::declareDefaultConstructedClass<SetCampPropertyAction>(
        "script::SetCampPropertyAction", "script::SetCampPropertyAction", "script::SetCampPropertyAction");
}

} // namespace script
