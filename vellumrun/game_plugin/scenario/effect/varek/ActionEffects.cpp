#include "scenario/effect/varek/ActionEffects.h"

namespace script::varek
{

namespace
{
const char* const COMMAND_DESCRIPTION = "Executes a Command but only if it passes all checks. Notice there "
                                        "are more parameters that might be usable "
                                        "later";
} // namespace

Effect* createWriteActionPlanToStringVar(const Tokens& tokens)
{
    auto* record = newRecord<WriteActionPlanToStringVarEffect>("Actions", "Used to log the Action Plan");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities whose plans are written");
    record->stringVar =
        readText(tokens, 2, "Actionplan", "Stringvar",
                 "name of the string variable that receives the text (global with the section sign)");
    return record;
}

Effect* createUseEquipmentAction(const Tokens& tokens)
{
    auto* record = newRecord<UseEquipmentActionEffect>(
        "Actions",
        "Move to the target and uses the equipment (plays animations). Additional Messages are sent "
        "that inform you about the process");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that perform the action");
    record->targetList = readText(tokens, 2, "no_list", "EntityList Target",
                                  "the target: the first id in it that has an entity");
    record->animation =
        readText(tokens, 3, "no_Animation", "Animation (Local Asset Name)",
                 "the animations to play, as local asset names separated by blanks (up to three)");
    record->specificMessage = readText(
        tokens, 4, "no_message", "Specific_Message",
        "base text of the progress messages: the action sends it with \"0\" appended before the first "
        "animation and with \"1\", \"2\" and \"3\" appended as its animation stages finish");
    record->maxDistance = readText(tokens, 5, "10", "MaxDistance",
                                   "distance limit of the action, compared with the squared distance to the "
                                   "target (number or numeric variable)");
    record->moveToTarget = readFlag(tokens, 6, true, "Unit shall Move to Target");
    record->targetPointProvider =
        readText(tokens, 7, "em5::EnterVehicleTargetPointProvider", " TargetPointProvider",
                 "name of the target-point provider the walk aims at");
    record->totalAnimationTime = readText(
        tokens, 8, "0", "TotalAnimationTime",
        "seconds; above 0 the action shows a progress bar over this time (number or numeric variable)");
    return record;
}

Effect* createGetEquipment(const Tokens& tokens)
{
    auto* record = newRecord<GetEquipmentEffect>(
        "Actions",
        "Pushs actions which let the unit move to a vehicle (optional) and get some wonderfull equipment");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that fetch the equipment");
    record->equipment = readText(tokens, 2, "no_equipment", "Equipment",
                                 "equipment name handed to the host (the road-vehicle search and "
                                 "em5::GetEquipmentAction)");
    record->equipmentLocalAssetName =
        readText(tokens, 3, "no_equipment_local_asset_name", "Equipment Local Asset Name",
                 "local asset name looked for in helicopter inventories");
    record->fromVehicle = readFlag(tokens, 4, true, "Equipment must be gained from vehicle");
    return record;
}

Effect* createTurnToAction(const Tokens& tokens)
{
    auto* record =
        newRecord<TurnToActionEffect>("Actions", "The caller turns to the target entity. Only the first "
                                                 "-target- entity will be taken for this action");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the units that turn");
    record->targetList =
        readText(tokens, 2, "no_list", "EntityList Target", "the entity to face: the entity of the first id");
    record->rotateReverse = readFlag(tokens, 3, false, "Rotate Reverse");
    return record;
}

Effect* createPlayLocalSoundWithCustomVolume(const Tokens& tokens)
{
    auto* record = newRecord<PlayLocalSoundWithCustomVolumeEffect>(
        "Actions",
        "Plays a sound. Has more settings as PlayLocalSound but in most cases PlayLocalSound is good enough");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the entities that emit the sound");
    record->audioFile = readText(tokens, 2, "", "Audio File", "local asset name of the sound file");
    record->waitForFinish = readFlag(tokens, 3, true, "WaitForFinish");
    record->playInLoop = readFlag(tokens, 4, false, "Play in loop");
    record->volume = readText(tokens, 5, "1", "Volume",
                              "volume factor, multiplied by the sound-effects volume of the audio settings "
                              "(number or numeric variable)");
    record->referenceDistance = readText(tokens, 6, "5", "Reference Distance",
                                         "the sound's reference distance (number or numeric variable)");
    record->maxDistance = readText(tokens, 7, "50", "Max Distance",
                                   "the sound's maximum distance (number or numeric variable)");
    return record;
}

Effect* createTriggerWaitAction(const Tokens& tokens)
{
    auto* record = newRecord<TriggerWaitActionEffect>("Actions", "Adds a wait action to the action plan");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->waitTime = readText(tokens, 2, "3", "Waittime", "");
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "Insertion Mode", "");
    record->priority = readText(tokens, 4, "200", "Priority", "");
    record->clearActionPlan = readFlag(tokens, 5, false, "Clear Action Plan");
    return record;
}

Effect* createMoveToTarget(const Tokens& tokens)
{
    auto* record = newRecord<MoveToTargetEffect>("Actions", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->targetEntity = readText(tokens, 2, "no_list", "TargetEntity", "");
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "Insertion Mode", "");
    record->priority = readText(tokens, 4, "200", "Priority", "");
    record->rotateAtTargetPosition = readFlag(tokens, 5, false, "RotateAtTargetPosition");
    record->movementMode = readText(tokens, 6, "MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS",
                                    "MovementMode", "name of an em5::MoveAction movement mode");
    record->clearActionPlan = readFlag(tokens, 7, false, "Clear Action Plan");
    return record;
}

Effect* createPushWaitUntilPropertyIsValueAction(const Tokens& tokens)
{
    auto* record = newRecord<PushWaitUntilPropertyIsValueActionEffect>("Units", COMMAND_DESCRIPTION);
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units whose plans get the wait");
    record->componentName =
        readText(tokens, 2, "qsf::MeshComponent", "ComponentName", "class name of the component to watch");
    record->propertyName = readText(tokens, 3, "Mesh", "PropertyName", "name of the property to watch");
    record->value = readText(tokens, 4, "my_wanted_value", "Value", "the value, as text, that ends the wait");
    return record;
}

Effect* createPushSetCampPropertyAction(const Tokens& tokens)
{
    auto* record = newRecord<PushSetCampPropertyActionEffect>("Units", COMMAND_DESCRIPTION);
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units whose plans get the action");
    record->componentName = readText(tokens, 2, "qsf::MeshComponent", "ComponentName",
                                     "class name of the component whose property is set");
    record->propertyName = readText(tokens, 3, "Mesh", "PropertyName", "name of the property to set");
    record->value = readText(tokens, 4, "my_wanted_value", "Value", "the new value, as text");
    return record;
}

} // namespace script::varek
