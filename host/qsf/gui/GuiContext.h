#pragma once

#include "qsf/Qsf.h"
#include "qsf/window/RenderWindow.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qsf
{

class GuiDocument;

// The GUI of the game's window: the documents loaded into it, and where their files
// come from. A file name is relative: it is looked up in the host's own GUI data
// first, then in the folder of each mounted and enabled mod, in mod order. Absolute
// names and names that climb out with ".." are refused.
class GuiContext
{
public:
    explicit GuiContext(const RenderWindow& renderWindow) : mRenderWindow(renderWindow) {}
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    // The file a document name means, or nothing when none exists or the name is refused.
    static std::optional<std::string> resolveFile(const std::string& fileName);
    // The folder of the host's own documents (em5/gui/...).
    static const std::string& getHostDataFolder();

    // Documents with a file loaded, in load order.
    const std::vector<GuiDocument*>& getDocuments() const { return mDocuments; }
    // The first loaded document whose name as loaded, or whose file name, is `name`.
    GuiDocument* findDocument(const std::string& name) const;

    void addDocument(GuiDocument& document);
    void removeDocument(GuiDocument& document);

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
    std::vector<GuiDocument*> mDocuments;
};

} // namespace qsf
