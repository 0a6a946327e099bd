/*
 * Fills a new registry with the host's own actions. Each one gets a factory that
 * default-constructs its class under that class's ACTION_ID. A plug-in adds and removes its own
 * actions later through the same registerAction and unregisterAction calls.
 */
#include "qsf/logic/ActionRegistry.h"

#include "em5/action/EnterVehicleAction.h"
#include "em5/action/GetEquipmentAction.h"
#include "em5/action/MoveAction.h"
#include "em5/action/PlayAnimationAction.h"
#include "em5/action/PlayAudioAction.h"
#include "em5/action/TurnToAction.h"
#include "em5/logic/FiremanLogic.h"
#include "qsf/logic/action/TurnToAction.h"
#include "qsf/logic/action/WaitAction.h"

namespace qsf
{

ActionRegistry::ActionRegistry()
{
    // Each call writes one map slot, so a later call with an equal id replaces the earlier
    // factory.
    registerAction<WaitAction>(WaitAction::ACTION_ID);
    registerAction<TurnToAction>(TurnToAction::ACTION_ID);
    registerAction<em5::MoveAction>(em5::MoveAction::ACTION_ID);
    registerAction<em5::TurnToAction>(em5::TurnToAction::ACTION_ID);
    registerAction<em5::GetEquipmentAction>(em5::GetEquipmentAction::ACTION_ID);
    registerAction<em5::EnterVehicleAction>(em5::EnterVehicleAction::ACTION_ID);
    registerAction<em5::PlayAudioAction>(em5::PlayAudioAction::ACTION_ID);
    registerAction<em5::PlayAnimationAction>(em5::PlayAnimationAction::ACTION_ID);
    registerAction<em5::ChangeMaskAction>(em5::ChangeMaskAction::ACTION_ID);
}

} // namespace qsf
