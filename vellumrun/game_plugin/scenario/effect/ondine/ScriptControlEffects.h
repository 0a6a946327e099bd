/*
 * Records for starting and stopping scripts at run time; each holds only the script-file
 * parameter, which is resolved when the effect runs.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

namespace script::ondine
{

struct StartScenarioEffect : Effect
{
    Parameter scenarioFile;
};

struct StopScenarioEffect : Effect
{
    Parameter scenarioFile;
};

Effect* createStartScenario(const Tokens& tokens);
Effect* createStopScenario(const Tokens& tokens);

} // namespace script::ondine
