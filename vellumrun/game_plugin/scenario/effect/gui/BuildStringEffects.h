/*
 * Declares the BuildString record, which holds a target variable name and its parts in order, and
 * declares its creator.
 */
#pragma once

#include "scenario/effect/gui/GuiParameters.h"

#include <vector>

namespace script::gui
{

struct BuildStringEffect : Effect
{
    Parameter variableName;
    std::vector<std::string> strings;
};

Effect* createBuildString(const Tokens& tokens);

} // namespace script::gui
