#pragma once

namespace qsf
{
class ActionRegistry;
}

namespace script
{

// Lets action plans create the plug-in's actions by their action ids.
void registerPluginActions(qsf::ActionRegistry& registry);
// Takes them back: the registry's factories are this library's code.
void unregisterPluginActions(qsf::ActionRegistry& registry);

} // namespace script
