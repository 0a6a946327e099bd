#pragma once

#include "scenario/effect/gui/GuiParameters.h"

#include <cstdint>

namespace qsf
{
class InputButton;
}

namespace script::gui
{

struct ShowMainMenuGuiEffect : Effect
{
    bool show = false;
};

struct ShowMouseCursorEffect : Effect
{
    bool show = false;
};

struct SimulateHotKeyPressEffect : Effect
{
    Parameter hotkey;
    // The key's position among the keyboard's buttons, found when the record is made.
    std::uint64_t keyIndex = 0;
    bool pressIt = true;
};

// Puts a key going down or up into the host's input queue.
void queueKey(const qsf::InputButton& key, bool pressed);

Effect* createAbortVideo(const Tokens& tokens);
Effect* createShowMainMenuGui(const Tokens& tokens);
Effect* createShowMouseCursor(const Tokens& tokens);
// Null when the keyboard has no key of that name.
Effect* createSimulateHotKeyPress(const Tokens& tokens);

} // namespace script::gui
