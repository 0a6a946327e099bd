#include "scenario/runtime/ScenarioEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/editor/ScenarioEffects_Editor.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/effect/gamepad/GamepadEffects.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/effect/mp/MPEffects.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/BuiltInEffectFactories.h"

namespace script
{

AppendedEffectSet* gAppendedEffectSet = nullptr;

Effect* ScenarioEffects::CreateEffect(std::vector<std::string> tokens)
{
    if (tokens.empty())
    {
        return nullptr;
    }
    Effect* record = createBuiltInEffect(tokens);
    if (record == nullptr)
        record = ScenarioEffects_Varek::CreateEffect(tokens);
    if (record == nullptr)
        record = ScenarioEffects_Ondine::CreateEffect(tokens);
    if (record == nullptr)
        record = ScenarioEffects_Event::CreateEffect(tokens);
    if (record == nullptr)
        record = ComponentsAndVariablesEffects::CreateEffect(tokens);
    if (record == nullptr)
        record = ScenarioEffects_Gui::CreateEffect(tokens);
    if (record == nullptr)
        record = MPEffects::CreateEffect(tokens);
    if (record == nullptr)
        record = PositionAndRotationEffects::CreateEffect(tokens);
    if (record == nullptr)
        record = GamepadEffects::CreateEffect(tokens);
    if (record == nullptr)
        record = ScenarioEffects_Editor::CreateEffect(tokens);
    if (record == nullptr && gAppendedEffectSet != nullptr)
        record = gAppendedEffectSet->CreateEffect(tokens);
    if (record == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "Effect of type: " << tokens[0] << " can't be found.");
    }
    return record;
}

} // namespace script
