#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/time/Time.h"
#include "scenario/condition/ControlsSeenDown.h"
#include "scenario/runtime/RecordList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

struct Condition;
struct Effect;
struct ConditionalBlock;

// Where a trigger runs in a multiplayer session.
enum TriggerMultiplayerMode : std::uint32_t
{
    // Default: not evaluated on clients.
    MP_Trigger_Runs_On_Hostside = 0,
    // Evaluated everywhere; a client sends the firing to the host instead of running the effects.
    MP_GUI_Sync = 1,
    // Evaluated and fired on every peer.
    MP_Run_Independend = 2
};

// One trigger of a script. Copies share the condition, effect and block records,
// which belong to the parsed script; a copy never frees them. What changes in play
// lives here, so each copy keeps its own.
struct Trigger
{
    std::string name = "trigger1";
    bool active = true;
    bool looped = false;
    bool initiallyActive = true;
    bool initiallyLooped = false;
    std::uint32_t trueConditionCount = 0;
    // The lists are shared by copies too, the copies that entries of one file make above all.
    RecordList<Condition*> conditions;
    // Negative never lets the trigger fire.
    std::int32_t requiredConditionCount = -1;
    RecordList<Effect*> effects;
    RecordList<ConditionalBlock*> conditionalBlocks;
    qsf::Time lastFiredTime = qsf::Time::ZERO;
    std::uint32_t globalHash = 0xFFFFFFFFu;
    std::string globalName;
    std::uint32_t multiplayerMode = MP_Trigger_Runs_On_Hostside;
    std::vector<std::uint64_t> syncCallerIds;
    std::uint64_t syncTargetId = 0xFFFFFFFFFFFFFFFFull;
    // Written before a GUI-sync trigger's effects run; zero until then so copies never read an unset value.
    std::uint32_t syncPlayerIndex = 0;
    // What its press conditions, its blocks' too, saw of their controls at their last look.
    ControlsSeenDown controlsSeenDown;

    // Its name among the triggers of every script: the script's global-name base, "/", its name.
    void NameGlobally(const std::string& globalNameBase)
    {
        globalName = globalNameBase + "/" + name;
        globalHash = qsf::StringHash(globalName).getHash();
    }
};

} // namespace script
