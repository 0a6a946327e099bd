/*
 * Counts the live QuietScope objects in one shared counter, so nested scopes keep isQuiet true
 * until the outermost one ends.
 */
#include "shown/QuietScope.h"

namespace host
{

namespace
{
int gQuietScopes = 0;
}

QuietScope::QuietScope()
{
    ++gQuietScopes;
}

QuietScope::~QuietScope()
{
    --gQuietScopes;
}

bool isQuiet()
{
    return gQuietScopes > 0;
}

} // namespace host
