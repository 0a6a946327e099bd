// Conditions on the user, the GUI and the input devices: GetLanguage, IsDocumentVisible,
// IsPluginLoaded, PlayerHasName, IsHotkeyPressed, OnHotkeyPressed and MouseWheelIsMoving.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "em5/settings/GameSettingsGroup.h"
#include "gui/GuiInstanceRegistry.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/plugin/Plugin.h"
#include "scenario/runtime/InputControls.h"

namespace script
{

// Compares the localization system's language with the resolved text by exact equality; without a
// host the answer is false.
bool ScenarioConditions_Varek::GetLanguage(GetLanguageCondition& record, const ConditionContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr &&
           host->getLocalizationSystem().getLanguage() == record.language.resolvedText(*handler);
}

bool ScenarioConditions_Varek::IsDocumentVisible(IsDocumentVisibleCondition& record, const ConditionContext&)
{
    return gGuiInstanceRegistry != nullptr && gGuiInstanceRegistry->IsDocumentVisible(record.uniqueId.text());
}

// Walks the plugin system's plugins and answers true at the first one whose name equals the
// resolved plugin name; no host or no match gives false.
bool ScenarioConditions_Varek::IsPluginLoaded(IsPluginLoadedCondition& record, const ConditionContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return false;
    }
    for (const qsf::Plugin* plugin : host->getPluginSystem().getPlugins())
    {
        if (plugin->getName() == record.pluginName.resolvedText(*handler))
        {
            return true;
        }
    }
    return false;
}

bool ScenarioConditions_Varek::PlayerHasName(PlayerHasNameCondition& record, const ConditionContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    const auto* settings =
        host != nullptr
            ? dynamic_cast<const em5::GameSettingsGroup*>(host->getSettingsGroupManager().getPluginableById(
                  qsf::StringHash("em5::GameSettingsGroup")))
            : nullptr;
    // This is a substring test, not an equality test: a saved account name "Firefighter42" passes
    // for a player name "Fire".
    return settings != nullptr && settings->getSavedAccountname().find(
                                      record.playerName.resolvedText(*handler)) != std::string::npos;
}

// True on every check for as long as the key is held. keyboardKeyAt gives null for an index with
// no button, and that answers false.
bool ScenarioConditions_Varek::IsHotkeyPressed(IsHotkeyPressedCondition& record, const ConditionContext&)
{
    const qsf::InputButton* key = keyboardKeyAt(record.keyIndex);
    return key != nullptr && key->isPressed();
}

bool ScenarioConditions_Varek::OnHotkeyPressed(OnHotkeyPressedCondition& record,
                                               const ConditionContext& context)
{
    // Unlike IsHotkeyPressed, this does not read the key's state directly; it hands the context,
    // the record and the key to wentDown.
    return wentDown(context, record, keyboardKeyAt(record.keyIndex));
}

bool ScenarioConditions_Varek::MouseWheelIsMoving(MouseWheelIsMovingCondition& record,
                                                  const ConditionContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    const float value = host != nullptr ? host->getInputSystem().getMouse().Wheel.getValue() : 0.0f;
    // The value is stored before the direction test, so the variable is set even when the
    // condition answers false, and it is set to 0 without a host.
    record.storeVariable.setNumber(*handler, value);
    // With a value of -1, the answer is false when wheelMovesForward is true and anyDirection is
    // false, but true once anyDirection is set, since anyDirection overrides the forward flag.
    if (record.anyDirection)
    {
        return value != 0.0f;
    }
    return record.wheelMovesForward ? value > 0.0f : value < 0.0f;
}

} // namespace script
