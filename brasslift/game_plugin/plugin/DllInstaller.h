#pragma once

#include "plugin/RegularFiles.h"

#include <filesystem>
#include <ostream>

namespace testplugin
{

// Copies the image library's modules from a source folder into a target folder, each
// only when the target folder lacks it.
class DllInstaller
{
public:
    // Ends a copy in progress; a file with this ending never counts as a module.
    static constexpr const char* PARTIAL_SUFFIX = ".brasslift-part";

    DllInstaller(std::filesystem::path sourceFolder, std::filesystem::path targetFolder,
                 std::ostream& errors);

    // Every module, in list order.
    void installAll() const;
    void copyDllIfMissing(const char* name) const;
    bool isFilePresent(const char* name) const;

private:
    void reportSkipped(const char* name, const std::filesystem::path& source,
                       const CopyFailure& failure) const;

    std::filesystem::path mSourceFolder;
    std::filesystem::path mTargetFolder;
    std::ostream& mErrors;
};

} // namespace testplugin
