/*
 * Builds the table that maps each multiplayer effect's script name to its record factory and to
 * the runEffect adapter that calls the matching MPEffects member.
 */
#include "scenario/effect/mp/MPEffects.h"

#include "scenario/effect/mp/MultiplayerEffects.h"

namespace script
{

const MPEffects::Table& MPEffects::table()
{
    using Set = MPEffects;
    using namespace mp;
    // This is a function-local static, so it is built on the first call and every later call
    // returns the same table.
    static const Table names{
        {"GUISync_ReadCallersAndTargetEffect", &createGUISync_ReadCallersAndTargetEffect,
         &runEffect<Set, mp::GUISync_ReadCallersAndTargetEffect, &Set::GUISync_ReadCallersAndTargetEffect>},
        {"ActivateTriggerOnClientSide", &createActivateTriggerOnClientSide,
         &runEffect<Set, ActivateTriggerOnClientSideEffect, &Set::ActivateTriggerOnClientSide>},
    };
    return names;
}

} // namespace script
