#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct WriteActionPlanToStringVarEffect : Effect
{
    std::string entityList;
    std::string stringVar;
};

struct UseEquipmentActionEffect : Effect
{
    std::string callerList;
    std::string targetList;
    std::string animation;
    std::string specificMessage;
    std::string maxDistance;
    bool moveToTarget = true;
    std::string targetPointProvider;
    std::string totalAnimationTime;
};

struct GetEquipmentEffect : Effect
{
    std::string equipment;
    std::string callerList;
    std::string equipmentLocalAssetName;
    bool fromVehicle = true;
};

struct TurnToActionEffect : Effect
{
    std::string callerList;
    std::string targetList;
    bool rotateReverse = false;
};

struct PlayLocalSoundWithCustomVolumeEffect : Effect
{
    std::string callerList;
    std::string volume;
    std::string referenceDistance;
    std::string maxDistance;
    std::string audioFile;
    bool playInLoop = false;
    bool waitForFinish = true;
};

struct TriggerWaitActionEffect : Effect
{
    std::string entityList;
    std::string waitTime;
    std::string insertionMode;
    std::string priority;
    bool clearActionPlan = false;
};

struct MoveToTargetEffect : Effect
{
    std::string entityList;
    std::string targetEntity;
    std::string insertionMode;
    std::string priority;
    bool rotateAtTargetPosition = false;
    std::string movementMode;
    bool clearActionPlan = false;
};

struct PushWaitUntilPropertyIsValueActionEffect : Effect
{
    std::string callerList;
    std::string componentName;
    std::string propertyName;
    std::string value;
};

struct PushSetCampPropertyActionEffect : Effect
{
    std::string callerList;
    std::string componentName;
    std::string propertyName;
    std::string value;
};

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
