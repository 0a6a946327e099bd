/*
 * Declares the records for the unit-state effects and one factory per record. Each record derives
 * from Effect and holds Parameter fields for the values read from script tokens, plus plain bool
 * switches that start at the defaults written here. Each factory takes the parsed Tokens and
 * returns the new record as an Effect pointer.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

// Records of the unit-state effects.
namespace script::ondine
{

struct SetPlayerIdEffect : Effect
{
    Parameter entityList;
    Parameter playerId;
};

struct ActivateComponentEffect : Effect
{
    Parameter component;
    // Starts true, so a record that is never switched off asks for activation.
    bool activate = true;
    Parameter entityList;
};

struct LightOnOffEffect : Effect
{
    Parameter entityList;
    Parameter lightType;
    bool activateLights = true;
};

struct ToggleLightEffect : Effect
{
    Parameter entityList;
    Parameter lightType;
};

struct SetStatusIconEffect : Effect
{
    Parameter entityList;
    Parameter statusIcon;
    bool active = true;
};

struct SetStatusBarEffect : Effect
{
    Parameter entityList;
    Parameter barType;
    Parameter progress;
    bool active = true;
};

struct DestroyObjectEffect : Effect
{
    Parameter entityList;
};

struct KillPersonEffect : Effect
{
    Parameter entityList;
    // Defaults to true; only FadeInOutEffect's deleteOwner starts false among these switches.
    bool addToLastEvent = true;
};

struct GetTargetEntityEffect : Effect
{
    Parameter entityVariable;
};

struct FadeInOutEffect : Effect
{
    Parameter entityList;
    bool fadeIn = true;
    Parameter time;
    bool deleteOwner = false;
};

struct SetLocalTransformEffect : Effect
{
    Parameter entityList;
    Parameter parentEntity;
    // Position and rotation each have their own switch next to their value, and both switches
    // start true.
    bool setPosition = true;
    Parameter position;
    bool setRotation = true;
    Parameter rotation;
};

struct GetTransformEffect : Effect
{
    Parameter entityList;
    Parameter positionVariable;
    Parameter rotationVariable;
};

// Each of these factories returns its record through the base Effect pointer, so callers see only
// Effect.
Effect* createSetPlayerId(const Tokens& tokens);
Effect* createActivateComponent(const Tokens& tokens);
Effect* createLightOnOff(const Tokens& tokens);
Effect* createToggleLight(const Tokens& tokens);
Effect* createSetStatusIcon(const Tokens& tokens);
Effect* createSetStatusBar(const Tokens& tokens);
Effect* createDestroyObject(const Tokens& tokens);
Effect* createKillPerson(const Tokens& tokens);
Effect* createGetTargetEntity(const Tokens& tokens);
Effect* createFadeInOut(const Tokens& tokens);
Effect* createSetLocalTransform(const Tokens& tokens);
Effect* createGetTransform(const Tokens& tokens);

} // namespace script::ondine
