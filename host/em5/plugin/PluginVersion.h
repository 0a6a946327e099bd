#pragma once

#include "qsf/plugin/PluginVersionBase.h"

namespace em5
{

// The game module's version stamp, handed to every plug-in's base.
class PluginVersion : public qsf::PluginVersionBase
{
};

} // namespace em5
