/*
 * Declares the records of the component and open-house effects. Each is a set of Parameters filled
 * by its create function from tokens and read by the matching ScenarioEffects_Varek method when
 * the effect runs.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct DestroyComponentEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
};

struct CreateComponentEffect : Effect
{
    Parameter callerList;
    Parameter component;
};

struct AddEntityToComponentArrayEffect : Effect
{
    Parameter callerList;
    Parameter childList;
    Parameter componentName;
    Parameter arrayName;
};

struct SetupOpenHouseForBurningEffect : Effect
{
    Parameter callerList;
};

struct ShowOpenHouseLayerEffect : Effect
{
    // Read as a number, once for each house, when ShowOpenHouseLayer runs.
    Parameter layer;
    Parameter callerList;
};

Effect* createDestroyComponent(const Tokens& tokens);
Effect* createCreateComponent(const Tokens& tokens);
Effect* createAddEntityToComponentArray(const Tokens& tokens);
Effect* createSetupOpenHouseForBurning(const Tokens& tokens);
Effect* createShowOpenHouseLayer(const Tokens& tokens);

} // namespace script::varek
