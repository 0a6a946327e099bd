#include "action/PluginActions.h"

#include "action/PlayLocalSoundWithCustomVolume.h"
#include "action/SetCampPropertyAction.h"
#include "action/UseEquipmentAction.h"
#include "action/WaitUntilPropertyIsValue.h"

#include "qsf/logic/ActionRegistry.h"

namespace script
{

void registerPluginActions(qsf::ActionRegistry& registry)
{
    registry.registerAction<UseEquipmentAction>(UseEquipmentAction::ACTION_ID);
    registry.registerAction<SetCampPropertyAction>(SetCampPropertyAction::ACTION_ID);
    registry.registerAction<WaitUntilPropertyIsValue>(WaitUntilPropertyIsValue::ACTION_ID);
    registry.registerAction<PlayLocalSoundWithCustomVolume>(PlayLocalSoundWithCustomVolume::ACTION_ID);
}

} // namespace script
