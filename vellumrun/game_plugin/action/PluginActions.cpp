/*
 * Adds the plug-in's four action types to the host's action registry under their ids, and removes
 * the same four again by hash. The two lists must stay in step. An action registered but never
 * unregistered keeps a factory in the registry that points into this library.
 */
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

void unregisterPluginActions(qsf::ActionRegistry& registry)
{
    // Unregistering goes by the hash of each NamedIdentifier, the same id each class was
    // registered under.
    for (const std::uint32_t actionId :
         {UseEquipmentAction::ACTION_ID.getHash(), SetCampPropertyAction::ACTION_ID.getHash(),
          WaitUntilPropertyIsValue::ACTION_ID.getHash(), PlayLocalSoundWithCustomVolume::ACTION_ID.getHash()})
    {
        registry.unregisterAction(actionId);
    }
}

} // namespace script
