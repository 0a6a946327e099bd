/*
 * Declares one record per effect, together with the create functions that fill it from tokens.
 * Each record holds its script parameters either as Parameter text or as int and bool values that
 * were already read. The int and bool defaults written here match the defaults that the create
 * functions pass to readInt and readFlag, for example priority 100, clearListBefore true, and
 * loop, reverse, waitForFinish and audioOnly false.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

// Records of the action, sound, animation and mouse effects.
namespace script::ondine
{

struct PlayGlobalSoundEffect : Effect
{
    Parameter globalSoundFile;
};

struct MoveActionEffect : Effect
{
    Parameter entityList;
    Parameter insertionMode;
    int priority = 100;
    Parameter position;
    Parameter rotation;
    Parameter movementMode;
    bool clearListBefore = true;
};

struct ExecuteActionWithoutParametersEffect : Effect
{
    Parameter entityList;
    Parameter actionName;
    Parameter insertionMode;
    int priority = 100;
    bool clearListBefore = true;
};

struct ClearActionPlanEffect : Effect
{
    Parameter entityList;
};

struct RemoveActionEffect : Effect
{
    Parameter entityList;
    Parameter actionName;
};

struct PlayLocalSoundEffect : Effect
{
    Parameter entityList;
    Parameter audiofile;
    bool loop = false;
    bool waitForFinish = false;
};

struct PlayAnimationEffect : Effect
{
    Parameter entityList;
    Parameter animation;
    bool waitForFinish = false;
    bool loop = false;
    bool reverse = false;
    // This is kept as text rather than a number, so it can name a numeric variable. It is
    // converted for each entity when the effect runs.
    Parameter blendTime;
};

struct ShowSupervisorEffect : Effect
{
    Parameter messagePath;
    bool audioOnly = false;
};

struct ChangeMouseIconEffect : Effect
{
    Parameter mouseIcon;
};

// This record has no parameters; only the category and help text set by its factory.
struct ResetMouseIconEffect : Effect
{
};

Effect* createPlayGlobalSound(const Tokens& tokens);
Effect* createMoveAction(const Tokens& tokens);
Effect* createExecuteActionWithoutParameters(const Tokens& tokens);
Effect* createClearActionPlan(const Tokens& tokens);
Effect* createRemoveAction(const Tokens& tokens);
Effect* createPlayLocalSound(const Tokens& tokens);
Effect* createPlayAnimation(const Tokens& tokens);
Effect* createShowSupervisor(const Tokens& tokens);
Effect* createChangeMouseIcon(const Tokens& tokens);
Effect* createResetMouseIcon(const Tokens& tokens);

} // namespace script::ondine
