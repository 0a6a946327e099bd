#include "scenario/effect/editor/ScenarioEffects_Editor.h"

namespace script
{

const ScenarioEffects_Editor::Table& ScenarioEffects_Editor::table()
{
    static const Table names{};
    return names;
}

} // namespace script
