#include "qsf/gui/GuiDocument.h"

#include "shown/ShownEvents.h"

namespace qsf
{

void GuiDocument::showFocused()
{
    if (!mName.empty() && !mVisible)
    {
        host::show("GUI", mName + ": shown");
    }
    mVisible = true;
    mFocused = true;
}

void GuiDocument::hide()
{
    if (!mName.empty() && mVisible)
    {
        host::show("GUI", mName + ": hidden");
    }
    mVisible = false;
    mFocused = false;
}

} // namespace qsf
