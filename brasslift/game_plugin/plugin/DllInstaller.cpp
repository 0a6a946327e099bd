#include "plugin/DllInstaller.h"

#include "plugin/ExternalDlls.h"

#include <fstream>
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

    std::error_code error;
    std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
    {
        std::filesystem::rename(partial, destination, error);
    }
    if (error)
    {
        mErrors << "Skipped the external module \"" << name << "\": cannot copy \"" << source.string()
                << "\": " << error.message() << '\n';
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
    }
}

bool DllInstaller::isFilePresent(const char* name) const
{
    std::ifstream file(mTargetFolder / name, std::ios::binary);
    return file.good();
}

} // namespace testplugin
