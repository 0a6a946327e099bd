/*
 * Declares the records of the two multiplayer effects, whose parameters hold raw script text,
 * along with the factories that build them from tokens.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::mp
{

struct ActivateTriggerOnClientSideEffect : Effect
{
    Parameter triggerName;
    Parameter callerList;
    Parameter targetList;
    Parameter playerId;
};

// The three names are used as written.
struct GUISync_ReadCallersAndTargetEffect : Effect
{
    Parameter callerList;
    Parameter targetList;
    Parameter playerId;
};

Effect* createActivateTriggerOnClientSide(const records::Tokens& tokens);
Effect* createGUISync_ReadCallersAndTargetEffect(const records::Tokens& tokens);

} // namespace script::mp
