/*
 * Stores the input-blocking switches and shows each change. It also registers the game settings
 * group with the settings group manager.
 */
#include "em5/settings/GameSettingsGroup.h"

#include "qsf/base/StringHash.h"
#include "shown/ShownEvents.h"

namespace em5
{

void GameSettingsGroup::set(bool& setting, bool value, const char* name)
{
    setting = value;
    // Shows a line for every call, even when the value does not change. For example, blocking
    // input shows "input blocked: on".
    host::show("SETTINGS", std::string(name) + (value ? ": on" : ": off"));
}

} // namespace em5

namespace qsf
{

SettingsGroupManager::SettingsGroupManager()
{
    // The host's settings manager holds one GameSettingsGroup under the hash of its class name.
    addPluginable(StringHash("em5::GameSettingsGroup"), std::make_unique<em5::GameSettingsGroup>());
}

} // namespace qsf
