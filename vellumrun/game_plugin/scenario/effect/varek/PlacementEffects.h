/*
 * Declares the records kept by the placement, spawn, rotation, link and rename effects, and the
 * factories that fill them from tokens. Each record is an Effect whose Parameter fields are
 * resolved when its runner in PlacementEffects.cpp uses them.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct SetTransformEffect : Effect
{
    Parameter entityList;
    // When this names a unit with a transform, that unit's placement is copied, and position and
    // rotation are not read.
    Parameter copyTransformationFromUnit;
    bool setPosition = true;
    Parameter position;
    bool setRotation = false;
    Parameter rotation;
};

struct SpawnPlayerVehicleEffect : Effect
{
    Parameter orderInfo;
    Parameter spawnpointId;
    bool spawnWithCrew = true;
    Parameter entityListOut;
    Parameter player;
    Parameter userData;
};

struct SpawnObjectEffect : Effect
{
    Parameter localAssetName;
    Parameter addToEntityList;
    bool setPosition = true;
    Parameter position;
    // Spawned objects are turned by default, unlike SetTransformEffect, where setRotation starts
    // false.
    bool setRotation = true;
    Parameter rotation;
    Parameter spawnPointUnit;
};

struct RotateObjectEffect : Effect
{
    Parameter entityList;
    Parameter rotationVector;
};

struct SetEntityPositionToPositionUnderMouseEffect : Effect
{
    Parameter entityList;
    Parameter precision;
};

struct LinkEntityToParentEffect : Effect
{
    Parameter childList;
    Parameter parentEntity;
};

struct UnlinkFromParentEffect : Effect
{
    Parameter entityList;
};

// The keywords are swapped against the roles: UnitName holds the units, EntityList the name.
struct SetNameEffect : Effect
{
    Parameter unitName;
    Parameter entityList;
};

Effect* createSetTransform(const Tokens& tokens);
Effect* createSpawnPlayerVehicle(const Tokens& tokens);
Effect* createSpawnObject(const Tokens& tokens);
Effect* createRotateObject(const Tokens& tokens);
Effect* createSetEntityPositionToPositionUnderMouse(const Tokens& tokens);
Effect* createLinkEntityToParent(const Tokens& tokens);
Effect* createUnlinkFromParent(const Tokens& tokens);
Effect* createSetName(const Tokens& tokens);

} // namespace script::varek
