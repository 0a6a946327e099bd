#pragma once

#include "scenario/effect/EffectSet.h"

#include <cstdint>
#include <string>

namespace script
{

namespace editor
{
struct Editor_CreateUnitEffect;
struct Editor_SetPropertyOverrideFlagEffect;
} // namespace editor

// Editor operations: entities made from prefabs as undoable steps of the map editor,
// and property-override flags.
class ScenarioEffects_Editor : public EffectSet<ScenarioEffects_Editor>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    void Editor_CreateUnit(editor::Editor_CreateUnitEffect& record, const EffectContext& context);
    void Editor_SetPropertyOverrideFlag(editor::Editor_SetPropertyOverrideFlagEffect& record,
                                        const EffectContext& context);

    // Makes an entity of the prefab at the origin, in the layer ("Current" for the one
    // selected in the editor, "BaseLayer", or a layer's name, else the selected one), as
    // one undoable editor operation. The new entity's id; all bits set when nothing was made.
    static std::uint64_t InstantiatePrefab(std::uint32_t prefabLocalAssetId, const std::string& layer);

    // Set once Editor_CreateUnit has logged one of its two warnings; neither is logged
    // again by this set object, which lives for one update of the script.
    bool warningLogged = false;
};

} // namespace script
