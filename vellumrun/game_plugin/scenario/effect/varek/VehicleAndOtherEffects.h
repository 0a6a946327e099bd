/*
 * Declares the records for the unit, vehicle, rendering and host effects and the factories that
 * fill them from tokens. Entity lists, names and numeric arguments are Parameters, resolved or
 * evaluated when ScenarioEffects_Varek runs the record. On/off arguments are plain bools fixed at
 * parse time. Some record types serve more than one effect.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

// Also the record of ForceHelicopterFlying.
struct FlagPersonAsDrunkEffect : Effect
{
    Parameter entityList;
    // Passed as the on/off state for the drunk flag. For ForceHelicopterFlying it holds the flying
    // flag.
    bool flag = true;
};

struct SetSirenStateEffect : Effect
{
    Parameter entityList;
    bool sirenState = true;
    // When true, it overrides sirenState and each vehicle's current state is inverted.
    bool toggleSiren = false;
};

struct OpenDoorEffect : Effect
{
    Parameter entityList;
    bool openTheDoor = true;
};

struct SendCarTowedEffect : Effect
{
    Parameter entityList;
};

struct PlayAnimationOnClientEffect : Effect
{
    Parameter entityList;
    Parameter animation;
    bool playReverse = false;
    bool playLooped = false;
    // Text that may name a numeric variable. A value of zero or less means the animation plays
    // without blending.
    Parameter blendTime;
};

// Also the record of SetSimulatingMode.
struct EnableFirefighterChangeSuitEffect : Effect
{
    bool enable = false;
};

struct SetRenderQueueIdEffect : Effect
{
    Parameter entityList;
    bool applyOnChilds = true;
    // Evaluated at run time. Values outside 0..105, plus 89 and 90, make the effect do nothing.
    Parameter newValue;
};

// Also the record of DoSthCool, which fills only the entity list.
struct SetTextureUVPositionEffect : Effect
{
    Parameter entityList;
    // Both offsets are evaluated per entity. Each is written only when it lies within 0 to 1.
    Parameter newU;
    Parameter newV;
};

struct CreateSecondViewportEffect : Effect
{
    Parameter entityList;
};

struct OpenUrlEffect : Effect
{
    Parameter url;
};

Effect* createFlagPersonAsDrunk(const Tokens& tokens);
Effect* createForceHelicopterFlying(const Tokens& tokens);
Effect* createSetSirenState(const Tokens& tokens);
Effect* createOpenDoor(const Tokens& tokens);
Effect* createSendCarTowed(const Tokens& tokens);
Effect* createPlayAnimationOnClient(const Tokens& tokens);
Effect* createSuppressCloudSync(const Tokens& tokens);
Effect* createEnableFirefighterChangeSuit(const Tokens& tokens);
Effect* createSetRenderQueueId(const Tokens& tokens);
Effect* createSetTextureUVPosition(const Tokens& tokens);
Effect* createDoSthCool(const Tokens& tokens);
Effect* createCreateSecondViewport(const Tokens& tokens);
Effect* createOpenUrl(const Tokens& tokens);

} // namespace script::varek
