/*
 * Turns document file names into paths on disk and keeps the list of documents loaded into one
 * window's GUI. resolveFile first checks the name with isSafeName, then tries the host data
 * folder, then each mod's project folder in the order getMods yields them; the first existing
 * regular file wins. Documents enter and leave the list through addDocument and removeDocument,
 * and the destructor detaches any still listed.
 */
#include "qsf/gui/GuiContext.h"

#include "em5/plugin/Plugin.h"
#include "qsf/gui/GuiDocument.h"

#include <algorithm>
#include <filesystem>

#ifndef VELLUMRUN_HOST_DATA_DIR
// Used when the build sets no data folder; being relative, it resolves against the working
// directory.
#define VELLUMRUN_HOST_DATA_DIR "data"
#endif

namespace qsf
{

namespace
{

namespace fs = std::filesystem;

// Only plain relative names: a script's name never reaches a file outside the folders.
bool isSafeName(const std::string& fileName)
{
    const fs::path path(fileName);
    // The root-name test also refuses names like "C:x", which are not absolute but carry a drive.
    if (fileName.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
    {
        return false;
    }
    // Any ".." part refuses the name, even inside "a/../b"; "." parts are let through.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool isFile(const fs::path& path)
{
    std::error_code failure;
    // The error_code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    return fs::is_regular_file(path, failure);
}

} // namespace

GuiContext::~GuiContext()
{
    // Documents may outlive the window's GUI; they then belong to no context.
    for (GuiDocument* document : mDocuments)
    {
        // With the back pointer cleared, the document's unload no longer calls removeDocument on
        // this destroyed context.
        document->mContext = nullptr;
    }
}

const std::string& GuiContext::getHostDataFolder()
{
    // Built once on first call; static, so resolveFile can use it without any context.
    static const std::string folder = VELLUMRUN_HOST_DATA_DIR;
    return folder;
}

std::optional<std::string> GuiContext::resolveFile(const std::string& fileName)
{
    if (!isSafeName(fileName))
    {
        return std::nullopt;
    }
    // A host file shadows a mod file of the same name.
    if (const fs::path hostFile = fs::path(getHostDataFolder()) / fileName; isFile(hostFile))
    {
        return hostFile.string();
    }
    if (em5::Plugin* game = em5::Plugin::getInstance(); game != nullptr)
    {
        for (const auto& [id, mod] : game->getModSystem().getMods())
        {
            const fs::path modFile = fs::path(mod.getProjectFolder()) / fileName;
            // A mod that is not both mounted and enabled is skipped even when the file exists
            // there.
            if (mod.isMounted() && mod.isEnabled() && isFile(modFile))
            {
                return modFile.string();
            }
        }
    }
    return std::nullopt;
}

GuiDocument* GuiContext::findDocument(const std::string& name) const
{
    for (GuiDocument* document : mDocuments)
    {
        const Rocket::Core::ElementDocument* root = document->getRocketCoreElementDocument();
        // A null root cannot match by title, only by file name; the first match in load order is
        // returned.
        if (document->getFileName() == name || (root != nullptr && root->GetTitle() == name))
        {
            return document;
        }
    }
    return nullptr;
}

void GuiContext::addDocument(GuiDocument& document)
{
    // Adding a listed document again changes nothing, so the list never holds duplicates.
    if (std::find(mDocuments.begin(), mDocuments.end(), &document) == mDocuments.end())
    {
        mDocuments.push_back(&document);
    }
}

void GuiContext::removeDocument(GuiDocument& document)
{
    // Erase-remove drops the entry; a document that is not listed leaves the list unchanged.
    mDocuments.erase(std::remove(mDocuments.begin(), mDocuments.end(), &document), mDocuments.end());
}

} // namespace qsf
