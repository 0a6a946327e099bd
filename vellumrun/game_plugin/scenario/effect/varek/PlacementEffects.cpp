#include "scenario/effect/varek/PlacementEffects.h"

namespace script::varek
{

Effect* createSetTransform(const Tokens& tokens)
{
    auto* record = newRecord<SetTransformEffect>("Units", "Set the position and/or rotation of an object");
    record->entityList = readText(tokens, 1, "empty_list", "EntityList", "the units to place");
    record->setPosition = readFlag(tokens, 2, true, ".SetPosition");
    record->position = readText(tokens, 3, "0 0 0", "Position", "the new position, a vector text");
    record->setRotation = readFlag(tokens, 4, false, "SetRotation");
    record->rotation =
        readText(tokens, 5, "0 0 0", ".Rotation", "the new rotation in degrees, a vector text");
    record->copyTransformationFromUnit =
        readText(tokens, 6, "", "CopyTransformationFromUnit",
                 "a unit whose position and rotation are copied instead; an empty text means none");
    return record;
}

Effect* createSpawnPlayerVehicle(const Tokens& tokens)
{
    auto* record = newRecord<SpawnPlayerVehicleEffect>(
        "Units", "Spawns and initialisize a vehicle at the given unit (spawnpoint)");
    record->orderInfo = readText(tokens, 1, "DLK", "OrderInfo",
                                 "the order-info name of the vehicle type (string variables replaced)");
    record->spawnpointId = readText(tokens, 2, "SpawnpointUnit", "Spawnpoint Id",
                                    "the spawn point: ids or list name; only the first id counts");
    record->spawnWithCrew = readFlag(tokens, 3, true, "Spawn with Crew");
    record->entityListOut =
        readText(tokens, 4, "no_list", "EntityListOut", "entity list that receives the new vehicle's id");
    record->player =
        readText(tokens, 5, "0", "Player", "index of the owning player (number or numeric variable)");
    record->userData = readText(tokens, 6, "556677", "mUserData",
                                "user-data number carried by the spawn message (number or numeric variable); "
                                "556677 lets a unit use a park position in one particular mod, nothing else "
                                "reads it");
    return record;
}

Effect* createSpawnObject(const Tokens& tokens)
{
    auto* record = newRecord<SpawnObjectEffect>("Units", "Spawns a object and sets it position");
    record->localAssetName = readText(tokens, 1, "LocalAssetNotFound", "LocalAssetName",
                                      "local asset name of the prefab to create (string variables replaced)");
    record->addToEntityList =
        readText(tokens, 2, "", "AddToEntityList",
                 "entity list that receives the new entity's id; an empty text, a single "
                 "blank and \"empty_list\" mean none");
    record->setPosition = readFlag(tokens, 3, true, ".SetPosition");
    record->position = readText(tokens, 4, "0 0 0", "Position", "the position, a vector text");
    record->setRotation = readFlag(tokens, 5, true, "SetRotation");
    record->rotation = readText(tokens, 6, "0 0 0", ".Rotation", "the rotation in degrees, a vector text");
    record->spawnPointUnit =
        readText(tokens, 7, "", "SpawnPointUnit",
                 "a unit whose position and rotation are copied instead; an empty text means none");
    return record;
}

Effect* createRotateObject(const Tokens& tokens)
{
    auto* record = newRecord<RotateObjectEffect>("Units", "Rotate an object by using euler-coorinated (xyz)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to turn");
    record->rotationVector =
        readText(tokens, 2, "0 1 0", "RotationVector", "the rotation step in radians, a vector text");
    return record;
}

Effect* createSetEntityPositionToPositionUnderMouse(const Tokens& tokens)
{
    auto* record = newRecord<SetEntityPositionToPositionUnderMouseEffect>(
        "Units",
        "Easy To Use Methode for placing objects under the mouse which is often used in CommandModes "
        "(like FirefightingPlaneCommand");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to place");
    record->precision =
        readText(tokens, 2, "no_list", "Precision",
                 "the distance a unit must be away from the point before it is moved (number or "
                 "numeric variable)");
    return record;
}

Effect* createLinkEntityToParent(const Tokens& tokens)
{
    auto* record = newRecord<LinkEntityToParentEffect>("Units", "Links a child to a parent");
    record->childList = readText(tokens, 1, "no_list", "EntityList[Childs]", "the children");
    record->parentEntity = readText(tokens, 2, "no_list", "ParentEntity",
                                    "the parent: ids or list name; only the first id counts");
    return record;
}

Effect* createUnlinkFromParent(const Tokens& tokens)
{
    auto* record =
        newRecord<UnlinkFromParentEffect>("Units", "Unlinls all entities from the list from their parent");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to detach");
    return record;
}

Effect* createSetName(const Tokens& tokens)
{
    auto* record =
        newRecord<SetNameEffect>("Units", "Rename a person. Entity must have the em5::PersonComponent");
    record->unitName = readText(tokens, 1, "Standart", "UnitName", "Unit we want to rename");
    record->entityList = readText(tokens, 2, "no_list", "EntityList", "The name we want to give");
    return record;
}

} // namespace script::varek
