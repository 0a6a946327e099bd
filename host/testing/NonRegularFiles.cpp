/*
 * Builds, at a given path, each kind of entry the content reader must refuse, and gives the reason
 * the reader is expected to give for it. The size reason is produced by the reader's own limit
 * check, so the expected text follows the reader's wording.
 */
#include "testing/NonRegularFiles.h"

#include "file/ContentFile.h"

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

namespace host::testing
{

void makeSpecialFile(const std::filesystem::path& path, SpecialFile kind)
{
    // This clears a previous file or empty folder. remove does not fail when nothing is there.
    std::filesystem::remove(path);
    switch (kind)
    {
    case SpecialFile::NAMED_PIPE:
        if (::mkfifo(path.c_str(), 0600) != 0)
        {
            throw std::runtime_error("cannot make the pipe " + path.string());
        }
        break;
    case SpecialFile::LINK_TO_DEVICE:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case SpecialFile::TOO_LARGE:
        std::ofstream(path, std::ios::binary).close();
        // The empty file is stretched to one byte over the limit, which takes no data writing.
        std::filesystem::resize_file(path, vellumrun::file::MAX_CONTENT_FILE_BYTES + 1);
        break;
    case SpecialFile::FOLDER:
        std::filesystem::create_directory(path);
        break;
    }
}

std::string refusal(SpecialFile kind)
{
    std::string reason;
    if (kind == SpecialFile::TOO_LARGE)
    {
        // withinSizeLimit fills in the reason; its result is not needed, because the size is over
        // the limit by construction.
        vellumrun::file::withinSizeLimit(vellumrun::file::MAX_CONTENT_FILE_BYTES + 1, reason);
        return reason;
    }
    return vellumrun::file::NOT_A_REGULAR_FILE;
}

} // namespace host::testing
