/*
 * Keeps the host's plug-in list in step with plug-in objects, adding each one on construction and
 * removing it on destruction, when a host exists.
 */
#include "qsf/plugin/Plugin.h"

#include "qsf/Qsf.h"

namespace qsf
{

Plugin::Plugin(PluginVersionBase* pluginVersion) : mPluginVersion(pluginVersion)
{
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        host->getPluginSystem().addPlugin(*this);
    }
}

Plugin::~Plugin()
{
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        host->getPluginSystem().removePlugin(*this);
    }
}

} // namespace qsf
