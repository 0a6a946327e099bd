/*
 * Records for the map, time and log effects, with their factories. SetDayTime keeps plain numbers
 * read at parse time, while the others keep Parameters that their handlers read when run.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

namespace script::ondine
{

struct SetDayTimeEffect : Effect
{
    float hour = 12.0f;
    float minute = 0.0f;
    float second = 0.0f;
};

struct DoLogEntryEffect : Effect
{
    Parameter severityLevel;
    Parameter message;
};

struct LoadMapEffect : Effect
{
    Parameter localAssetNameOfMap;
};

struct GetPositionUnderMouseEffect : Effect
{
    Parameter positionVariable;
};

Effect* createSetDayTime(const Tokens& tokens);
Effect* createDoLogEntry(const Tokens& tokens);
Effect* createLoadMap(const Tokens& tokens);
Effect* createGetPositionUnderMouse(const Tokens& tokens);

} // namespace script::ondine
