#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct SetTransformEffect : Effect
{
    std::string entityList;
    std::string copyTransformationFromUnit;
    bool setPosition = true;
    std::string position;
    bool setRotation = false;
    std::string rotation;
};

struct SpawnPlayerVehicleEffect : Effect
{
    std::string orderInfo;
    std::string spawnpointId;
    bool spawnWithCrew = true;
    std::string entityListOut;
    std::string player;
    std::string userData;
};

struct SpawnObjectEffect : Effect
{
    std::string localAssetName;
    std::string addToEntityList;
    bool setPosition = true;
    std::string position;
    bool setRotation = true;
    std::string rotation;
    std::string spawnPointUnit;
};

struct RotateObjectEffect : Effect
{
    std::string entityList;
    std::string rotationVector;
};

struct SetEntityPositionToPositionUnderMouseEffect : Effect
{
    std::string entityList;
    std::string precision;
};

struct LinkEntityToParentEffect : Effect
{
    std::string childList;
    std::string parentEntity;
};

struct UnlinkFromParentEffect : Effect
{
    std::string entityList;
};

// The keywords are swapped against the roles: UnitName holds the units, EntityList the name.
struct SetNameEffect : Effect
{
    std::string unitName;
    std::string entityList;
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
