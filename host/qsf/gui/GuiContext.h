#pragma once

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
    GuiContext() = default;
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

private:
    std::vector<GuiDocument*> mDocuments;
};

} // namespace qsf
