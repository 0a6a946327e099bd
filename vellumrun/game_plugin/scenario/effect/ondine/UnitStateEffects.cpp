#include "scenario/effect/ondine/UnitStateEffects.h"

namespace script::ondine
{

namespace
{
const char* const LIGHT_TYPES = "BLUELIGHT, HEADLIGHT, BRAKELIGHT, BLINKERLEFT, BLINKERRIGHT, BLINKERBOTH or "
                                "BLINKEROFF (string variables replaced)";
} // namespace

Effect* createSetPlayerId(const Tokens& tokens)
{
    auto* record = newRecord<SetPlayerIdEffect>("Units", "Set the PlayerId");
    record->entityList =
        readText(tokens, 1, "empty_list", "EntityList", "the units: ids or an entity-list name");
    record->playerId =
        readText(tokens, 2, "0", "PlayerId", "PlayerId - Notice Player1 is 0, Player 2 is 1...");
    return record;
}

Effect* createActivateComponent(const Tokens& tokens)
{
    auto* record = newRecord<ActivateComponentEffect>("Components", "Activates/deactivates a component");
    record->component =
        readText(tokens, 1, "no_component", "Component", "Which component should be affected");
    record->entityList =
        readText(tokens, 2, "empty_list", "EntityList", "EntityList or entity, which should be affected");
    record->activate = readFlag(tokens, 3, true, "ActivateComponent");
    return record;
}

Effect* createLightOnOff(const Tokens& tokens)
{
    auto* record = newRecord<LightOnOffEffect>("Units", "Activates or deactivates vehicleLights");
    record->entityList = readText(tokens, 1, "empty_list", "EntityList", "the vehicles");
    record->lightType = readText(tokens, 2, "BLUELIGHT", "LightType", LIGHT_TYPES);
    record->activateLights = readFlag(tokens, 3, true, "ActivateLights");
    return record;
}

Effect* createToggleLight(const Tokens& tokens)
{
    auto* record = newRecord<ToggleLightEffect>(
        "Units", "activate lights, if they are deactivated<br>deactivate lights, if they are active");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    record->lightType = readText(tokens, 2, "BLUELIGHT", "LightType", LIGHT_TYPES);
    return record;
}

Effect* createSetStatusIcon(const Tokens& tokens)
{
    auto* record = newRecord<SetStatusIconEffect>("Units", "show or hide a status icon");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->statusIcon = readText(tokens, 2, "STATUS_ICON_ARSONIST", "StatusIcon",
                                  "the host's icon name, e.g. STATUS_ICON_ATTACKED");
    record->active = readFlag(tokens, 3, true, "Active");
    return record;
}

Effect* createSetStatusBar(const Tokens& tokens)
{
    auto* record = newRecord<SetStatusBarEffect>("Units", "Show or hide a status bar");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->barType =
        readText(tokens, 2, "BAR_TYPE_FIRE", "BarType", "the host's bar type name, e.g. BAR_TYPE_HEALTH");
    record->progress = readText(tokens, 3, "1.0", "Progress", "Use values from 0.0 to 1.0");
    record->active = readFlag(tokens, 4, true, "Active");
    return record;
}

Effect* createDestroyObject(const Tokens& tokens)
{
    auto* record = newRecord<DestroyObjectEffect>("Units", "Delete an object on the map");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to delete");
    return record;
}

Effect* createKillPerson(const Tokens& tokens)
{
    auto* record = newRecord<KillPersonEffect>("Units", "Kill a person");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the persons");
    record->addToLastEvent = readFlag(tokens, 2, true, "AddToLastEvent");
    return record;
}

Effect* createGetTargetEntity(const Tokens& tokens)
{
    auto* record = newRecord<GetTargetEntityEffect>(
        "Units", "Get the entity under mouse and write it into an entityList");
    record->entityVariable =
        readText(tokens, 1, "no_var", "EntityVariable", "name of the entity list that receives the id");
    return record;
}

Effect* createFadeInOut(const Tokens& tokens)
{
    auto* record = newRecord<FadeInOutEffect>("Units", "Fade in or out an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->fadeIn = readFlag(tokens, 2, true, "FadeIn");
    record->time = readText(tokens, 3, "1.0", "Time", "duration in seconds, a number or numeric variable");
    record->deleteOwner = readFlag(tokens, 4, false, "DeleteOwner");
    return record;
}

Effect* createSetLocalTransform(const Tokens& tokens)
{
    auto* record = newRecord<SetLocalTransformEffect>(
        "Units", "attache an entity or an entylist to a parent entity and set the transform relative to the "
                 "parent (see LinkComponent)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to link");
    record->parentEntity = readText(tokens, 2, "no_list", "ParentEntity",
                                    "the parent, an id or entity-list name; its first id counts");
    record->setPosition = readFlag(tokens, 3, true, "SetPosition");
    record->position =
        readText(tokens, 4, "0 0 0", "Position", "local position \"x y z\" relative to the parent");
    record->setRotation = readFlag(tokens, 5, true, "SetRotation");
    record->rotation =
        readText(tokens, 6, "0 0 0", "Rotation", "local rotation \"x y z\", Euler angles in degrees");
    return record;
}

Effect* createGetTransform(const Tokens& tokens)
{
    auto* record = newRecord<GetTransformEffect>("", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->positionVariable = readText(tokens, 2, "no_var", "PositionVariable", "");
    record->rotationVariable = readText(tokens, 3, "no_var", "RotationVariable", "");
    return record;
}

} // namespace script::ondine
