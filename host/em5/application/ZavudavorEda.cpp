#include "em5/application/ZavudavorEda.h"

#include "shown/ShownEvents.h"

namespace em5
{

void ZavudavorEda::showMouseCursor(bool show)
{
    mMouseCursorShown = show;
    host::show("GUI", show ? "mouse cursor: shown" : "mouse cursor: hidden");
}

void ZavudavorEda::setMouseCursor(const std::string& name)
{
    if (name != mMouseCursor)
    {
        mMouseCursor = name;
        host::show("GUI", name.empty() ? "mouse cursor: default" : "mouse cursor: icon " + name);
    }
}

} // namespace em5
