#pragma once

#include "qsf/Qsf.h"
#include "qsf/window/RenderWindow.h"

#include <glm/vec2.hpp>

namespace qsf
{

// The GUI of one render window.
class GuiContext
{
public:
    explicit GuiContext(const RenderWindow& renderWindow) : mRenderWindow(renderWindow) {}

    // The input system's mouse over the window, 0 to 1 from the top left corner.
    glm::vec2 getNormalizedMouseCursorPosition() const
    {
        Qsf* host = Qsf::instance();
        const glm::vec2 pixel =
            host != nullptr ? host->getInputSystem().getMouse().getPosition() : glm::vec2(0.0f);
        return pixel / glm::vec2(static_cast<float>(mRenderWindow.getWidth()),
                                 static_cast<float>(mRenderWindow.getHeight()));
    }

private:
    const RenderWindow& mRenderWindow;
};

} // namespace qsf
