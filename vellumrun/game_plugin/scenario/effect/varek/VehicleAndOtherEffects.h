#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

// Also the record of ForceHelicopterFlying.
struct FlagPersonAsDrunkEffect : Effect
{
    std::string entityList;
    bool flag = true;
};

struct SetSirenStateEffect : Effect
{
    std::string entityList;
    bool sirenState = true;
    bool toggleSiren = false;
};

struct OpenDoorEffect : Effect
{
    std::string entityList;
    bool openTheDoor = true;
};

struct SendCarTowedEffect : Effect
{
    std::string entityList;
};

struct PlayAnimationOnClientEffect : Effect
{
    std::string entityList;
    std::string animation;
    bool playReverse = false;
    bool playLooped = false;
    std::string blendTime;
};

// Also the record of SetSimulatingMode.
struct EnableFirefighterChangeSuitEffect : Effect
{
    bool enable = false;
};

struct SetRenderQueueIdEffect : Effect
{
    std::string entityList;
    bool applyOnChilds = true;
    std::string newValue;
};

// Also the record of DoSthCool, which fills only the entity list.
struct SetTextureUVPositionEffect : Effect
{
    std::string entityList;
    std::string newU;
    std::string newV;
};

struct CreateSecondViewportEffect : Effect
{
    std::string entityList;
};

struct OpenUrlEffect : Effect
{
    std::string url;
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
