#include "em5/application/ZavudavorEda.h"

#include "shown/ShownEvents.h"

namespace em5
{

void ZavudavorEda::showMouseCursor(bool show)
{
    mMouseCursorShown = show;
    host::show("GUI", show ? "mouse cursor: shown" : "mouse cursor: hidden");
}

} // namespace em5
