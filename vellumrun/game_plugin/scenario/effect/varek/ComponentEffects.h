#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct DestroyComponentEffect : Effect
{
    std::string entityList;
    std::string componentName;
};

struct CreateComponentEffect : Effect
{
    std::string callerList;
    std::string component;
};

struct AddEntityToComponentArrayEffect : Effect
{
    std::string callerList;
    std::string childList;
    std::string componentName;
    std::string arrayName;
};

struct SetupOpenHouseForBurningEffect : Effect
{
    std::string callerList;
};

struct ShowOpenHouseLayerEffect : Effect
{
    std::string layer;
    std::string callerList;
};

Effect* createDestroyComponent(const Tokens& tokens);
Effect* createCreateComponent(const Tokens& tokens);
Effect* createAddEntityToComponentArray(const Tokens& tokens);
Effect* createSetupOpenHouseForBurning(const Tokens& tokens);
Effect* createShowOpenHouseLayer(const Tokens& tokens);

} // namespace script::varek
