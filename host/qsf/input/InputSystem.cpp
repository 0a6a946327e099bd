#include "qsf/input/InputSystem.h"

#include "shown/ShownEvents.h"

namespace qsf
{

void InputSystem::processInputQueue()
{
    std::vector<std::unique_ptr<InputEvent>> queue = std::move(mQueue);
    mQueue.clear();
    for (const auto& event : queue)
    {
        if (const auto* key = dynamic_cast<const KeyboardEvent*>(event.get()); key != nullptr)
        {
            // The keyboard's own buttons only: a queued key always is one of them.
            if (InputButton* button = mKeyboard.findButtonByName(key->getKey().getName()); button != nullptr)
            {
                button->setPressed(key->isPressed());
            }
            mProcessedKeyEvents.push_back(key->getKey().getName() + (key->isPressed() ? " down" : " up"));
            host::show("INPUT", "key " + mProcessedKeyEvents.back());
        }
    }
}

} // namespace qsf
