#pragma once

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include <string>

namespace em5
{

// One of the game's own windows: a small document of the host's GUI data, loaded
// into the GUI's context when the window is made. Its first visibility is set before
// the file loads, so making the game's windows shows no [GUI] lines.
class HostWindow : public qsf::GuiDocument
{
public:
    HostWindow(qsf::GuiContext& context, const std::string& fileName, bool shown) : qsf::GuiDocument(context)
    {
        setVisible(shown);
        loadByFilename(fileName);
    }
};

} // namespace em5
