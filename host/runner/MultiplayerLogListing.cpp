/*
 * Lists a folder's ".txt" files line by line for the caller. textFileNames collects and sorts the
 * names from the opened folder, each name is opened through openRegularFile relative to that
 * folder, and listLines reads it in 64 KiB blocks, cutting it into lines, and over-long lines into
 * pieces, for ListedLine. Anything that cannot be opened or read goes to UnlistedFile with its
 * reason, and listing goes on with the next file.
 */
#include "runner/MultiplayerLogListing.h"

#include "file/ContentFile.h"
#include "file/OwnFolder.h"
#include "file/RegularFile.h"
#include "shown/PrintableName.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace host::runner
{

namespace
{

// The names ending in ".txt" in the open folder, sorted.
std::vector<std::string> textFileNames(int folder)
{
    std::vector<std::string> names;
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
    // listed and the caller's folder descriptor stays open for opening the files.
    const int listed = ::dup(folder);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (entries == nullptr)
    {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(entries))
    {
        const std::string_view name(entry->d_name);
        // The size test leaves out a name that is only ".txt".
        if (name.size() > 4 && name.ends_with(".txt"))
            names.emplace_back(name);
    }
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

// Hands over each line of the open file; false with the reason when a read fails.
bool listLines(int file, const std::string& fileName, const ListedLine& line, std::string& error)
{
    std::vector<char> block(std::size_t(1) << 16);
    std::string pending;
    for (;;)
    {
        const ssize_t count = ::read(file, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            error = std::string("cannot read file: ") + std::strerror(errno);
            return false;
        }
        if (count == 0)
            break;
        std::string_view rest(block.data(), static_cast<std::size_t>(count));
        while (!rest.empty())
        {
            const std::size_t end = rest.find('\n');
            // pending never holds more than MAX_LISTED_LINE_BYTES, so room does not wrap. With
            // 131,000 bytes pending, room is 72, and a newline-free 100-byte rest yields a full
            // 131,072-byte piece and leaves 28 bytes pending.
            const std::size_t room = MAX_LISTED_LINE_BYTES - pending.size();
            if (end == std::string_view::npos && rest.size() <= room)
            {
                pending.append(rest);
                break;
            }
            // A newline within room ends the line and is dropped; an empty line is handed over as
            // an empty line.
            const bool whole = end != std::string_view::npos && end <= room;
            pending.append(rest.substr(0, whole ? end : room));
            rest.remove_prefix(whole ? end + 1 : room);
            line(fileName, pending);
            pending.clear();
        }
    }
    // A file ending in a newline leaves nothing pending, so no empty last line is added.
    if (!pending.empty())
        line(fileName, pending);
    return true;
}

} // namespace

void listMultiplayerLogFiles(const std::string& folder, const ListedLine& line, const UnlistedFile& unlisted)
{
    const vellumrun::file::OwnFolder opened = vellumrun::file::openOwnFolder(AT_FDCWD, folder.c_str());
    if (!opened.folder)
    {
        // No folder, no files: a peer without one wrote none.
        if (opened.error != ENOENT)
        {
            unlisted(folder, opened.reason());
        }
        return;
    }
    for (const std::string& name : textFileNames(opened.folder.get()))
    {
        // The names are chosen by whoever wrote the folder, and printed within lines.
        const std::string shownName = host::printableName(name);
        const vellumrun::file::OpenedFile file =
            vellumrun::file::openRegularFile(opened.folder.get(), name.c_str(), false);
        std::string error;
        if (!file.file)
        {
            // A folder of that name holds no lines.
            if (file.error == 0 && S_ISDIR(file.status.st_mode))
                continue;
            error = file.error != 0 ? std::strerror(file.error) : vellumrun::file::NOT_A_REGULAR_FILE;
        }
        // A read that fails partway is reported after the lines read before it were already handed
        // over.
        if (!error.empty() || !listLines(file.file.get(), shownName, line, error))
            unlisted(folder + "/" + shownName, error);
    }
}

} // namespace host::runner
