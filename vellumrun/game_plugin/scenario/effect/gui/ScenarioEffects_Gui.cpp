#include "scenario/effect/gui/ScenarioEffects_Gui.h"

namespace script
{

const ScenarioEffects_Gui::Table& ScenarioEffects_Gui::table()
{
    static const Table names{};
    return names;
}

} // namespace script
