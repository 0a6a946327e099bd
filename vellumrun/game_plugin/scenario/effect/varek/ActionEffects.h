/*
 * Declares the records that the varek create functions fill from tokens and that the
 * ScenarioEffects_Varek action effects read back when they run. Parameter fields keep texts that
 * the effects resolve through the scenario handler as entity lists, names or numbers. Bool fields
 * are flags fixed when the record is read, and their defaults match those passed to readFlag.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct WriteActionPlanToStringVarEffect : Effect
{
    Parameter entityList;
    Parameter stringVar;
};

struct UseEquipmentActionEffect : Effect
{
    Parameter callerList;
    Parameter targetList;
    Parameter animation;
    Parameter specificMessage;
    Parameter maxDistance;
    bool moveToTarget = true;
    Parameter targetPointProvider;
    Parameter totalAnimationTime;
};

// The field order differs from the token order, in which the caller list is token 1 and the
// equipment name token 2.
struct GetEquipmentEffect : Effect
{
    Parameter equipment;
    Parameter callerList;
    Parameter equipmentLocalAssetName;
    bool fromVehicle = true;
};

struct TurnToActionEffect : Effect
{
    Parameter callerList;
    Parameter targetList;
    bool rotateReverse = false;
};

struct PlayLocalSoundWithCustomVolumeEffect : Effect
{
    Parameter callerList;
    Parameter volume;
    Parameter referenceDistance;
    Parameter maxDistance;
    Parameter audioFile;
    bool playInLoop = false;
    bool waitForFinish = true;
};

struct TriggerWaitActionEffect : Effect
{
    Parameter entityList;
    Parameter waitTime;
    Parameter insertionMode;
    Parameter priority;
    bool clearActionPlan = false;
};

struct MoveToTargetEffect : Effect
{
    Parameter entityList;
    Parameter targetEntity;
    Parameter insertionMode;
    Parameter priority;
    // Filled from token 5, like movementMode from token 6, but neither is passed on by the
    // MoveToTarget effect.
    bool rotateAtTargetPosition = false;
    Parameter movementMode;
    bool clearActionPlan = false;
};

struct PushWaitUntilPropertyIsValueActionEffect : Effect
{
    Parameter callerList;
    Parameter componentName;
    Parameter propertyName;
    Parameter value;
};

struct PushSetCampPropertyActionEffect : Effect
{
    Parameter callerList;
    Parameter componentName;
    Parameter propertyName;
    Parameter value;
};

// Each create function allocates one record through newRecord and returns it as its Effect base.
Effect* createWriteActionPlanToStringVar(const Tokens& tokens);
Effect* createUseEquipmentAction(const Tokens& tokens);
Effect* createGetEquipment(const Tokens& tokens);
Effect* createTurnToAction(const Tokens& tokens);
Effect* createPlayLocalSoundWithCustomVolume(const Tokens& tokens);
Effect* createTriggerWaitAction(const Tokens& tokens);
Effect* createMoveToTarget(const Tokens& tokens);
Effect* createPushWaitUntilPropertyIsValueAction(const Tokens& tokens);
Effect* createPushSetCampPropertyAction(const Tokens& tokens);

} // namespace script::varek
