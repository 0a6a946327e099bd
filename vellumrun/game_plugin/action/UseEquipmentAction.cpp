#include "action/UseEquipmentAction.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

UseEquipmentAction::UseEquipmentAction() : qsf::Action(ACTION_ID) {}

void UseEquipmentAction::declareCampClass()
{
    script::declareDefaultConstructedClass<UseEquipmentAction>(
        "script::UseEquipmentAction", "script::UseEquipmentAction", "script::UseEquipmentAction");
}

} // namespace script
