/*
 * Installs each module listed in EXTERNAL_DLLS from the source folder into the target folder. A
 * name already held by a readable regular file is left alone. Otherwise the module is copied under
 * a partial name and then renamed into place. A failed copy or rename is written as one line to
 * the error stream and skips only that module, so installAll moves on to the next.
 */
#include "plugin/DllInstaller.h"

#include "plugin/ErrorLine.h"
#include "plugin/ExternalDlls.h"

#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace testplugin
{

DllInstaller::DllInstaller(std::filesystem::path sourceFolder, std::filesystem::path targetFolder,
                           std::ostream& errors)
    : mSourceFolder(std::move(sourceFolder)), mTargetFolder(std::move(targetFolder)), mErrors(errors)
{
}

void DllInstaller::installAll() const
{
    for (const char* name : EXTERNAL_DLLS)
    {
        copyDllIfMissing(name);
    }
}

void DllInstaller::copyDllIfMissing(const char* name) const
{
    if (isFilePresent(name))
    {
        return;
    }
    const std::filesystem::path source = mSourceFolder / name;
    const std::filesystem::path destination = mTargetFolder / name;
    // The copy gets its real name only once it is whole, so an interrupted copy is
    // redone next time instead of passing for an installed module.
    const std::filesystem::path partial = mTargetFolder / (std::string(name) + PARTIAL_SUFFIX);

    if (const std::optional<CopyFailure> failure = copyIntoNewFile(source, partial))
    {
        reportSkipped(name, source, *failure);
        return;
    }
    std::error_code error;
    // A folder or other non-file at the destination makes the rename fail, and that is reported
    // below.
    std::filesystem::rename(partial, destination, error);
    if (error)
    {
        // inSource false makes the message name the destination. The leftover partial file is then
        // removed, ignoring any error, since the skip was already reported.
        reportSkipped(name, source, CopyFailure{destination, error, false});
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
}

bool DllInstaller::isFilePresent(const char* name) const
{
    const std::filesystem::path file = mTargetFolder / name;
    const NameHolds holds = whatNameHolds(file);
    // Only NotAFile is reported. Nothing and UnreadableFile return false silently, so a copy is
    // attempted.
    if (holds == NameHolds::NotAFile)
    {
        std::ostringstream message;
        message << '"' << file.string() << "\" is not a regular file; the external module \"" << name
                << "\" counts as missing";
        writeErrorLine(mErrors, message.str());
    }
    return holds == NameHolds::ReadableFile;
}

void DllInstaller::reportSkipped(const char* name, const std::filesystem::path& source,
                                 const CopyFailure& failure) const
{
    std::ostringstream message;
    message << "Skipped the external module \"" << name << "\": cannot copy \"" << source.string() << '"';
    // A source-side failure names only the source.
    if (!failure.inSource)
    {
        message << " to \"" << failure.file.string() << '"';
    }
    message << ": " << failure.error.message();
    writeErrorLine(mErrors, message.str());
}

} // namespace testplugin
