#include "plugin/Plugin.h"

#include <new>

// The host looks this up by name and owns the object it returns.
extern "C" __attribute__((visibility("default"))) qsf::Plugin* CreatePluginInstance_brasslift()
{
    return new (std::nothrow) testplugin::Plugin();
}
