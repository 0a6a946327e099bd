/*
 * Looks up keyboard keys and mouse buttons on the host's input devices, by name or by a stored
 * position, and tells whether a condition's control was newly pressed. Positions index the
 * device's button list, so an index from findKeyboardKeyIndex finds the same key through
 * keyboardKeyAt only while that list is unchanged.
 */
#include "scenario/runtime/InputControls.h"

#include "qsf/Qsf.h"
#include "scenario/condition/ConditionSet.h"

#include <vector>

namespace script
{

namespace
{
const qsf::InputButton* buttonAt(const qsf::InputDevice& device, std::uint64_t index)
{
    const std::vector<qsf::InputButton*>& buttons = device.getButtons();
    // A stored index past the end gives null instead of reading out of range.
    return index < buttons.size() ? buttons[index] : nullptr;
}
} // namespace

std::optional<std::uint64_t> findKeyboardKeyIndex(const std::string& key)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return std::nullopt;
    }
    const std::vector<qsf::InputButton*>& buttons = host->getInputSystem().getKeyboard().getButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
    {
        // Description and name are both tried for each key, and the first key in list order that
        // matches wins.
        if (buttons[index]->getDescription() == key || buttons[index]->getName() == key)
        {
            return index;
        }
    }
    return std::nullopt;
}

const qsf::InputButton* keyboardKeyAt(std::uint64_t index)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? buttonAt(host->getInputSystem().getKeyboard(), index) : nullptr;
}

const qsf::InputButton* mouseButtonAt(std::uint64_t index)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? buttonAt(host->getInputSystem().getMouse(), index) : nullptr;
}

bool wentDown(const ConditionContext& context, const Condition& record, bool down)
{
    // Without a tracker of what was seen down, every call made while the control is down counts as
    // a press.
    return context.controlsSeenDown != nullptr ? context.controlsSeenDown->wentDown(record, down) : down;
}

bool wentDown(const ConditionContext& context, const Condition& record, const qsf::InputButton* button)
{
    return wentDown(context, record, button != nullptr && button->isPressed());
}

} // namespace script
