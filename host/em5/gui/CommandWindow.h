#pragma once

#include "em5/gui/HostWindow.h"
#include "qsf/message/MessageProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace em5
{

// The game's command window: a button for each command of the selected units that shows as
// one (labelled with its button icon, its id the command's name), laid out anew when the
// selection or a unit's commands change. A click gives that command to the selected units.
class CommandWindow : public HostWindow
{
public:
    explicit CommandWindow(qsf::GuiContext& context);

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;

private:
    void layOutButtons();

    qsf::MessageProxy mSelectionProxy;
    std::vector<std::uint32_t> mButtonCommandIds;
};

} // namespace em5
