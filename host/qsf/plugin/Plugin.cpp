#include "qsf/plugin/Plugin.h"

namespace qsf
{

Plugin::Plugin(PluginVersionBase* pluginVersion) : mPluginVersion(pluginVersion) {}

Plugin::~Plugin() = default;

} // namespace qsf
