#pragma once

#include "file/ContentFile.h"
#include "file/FileDescriptor.h"
#include "file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// A file that grows line by line (a log) is appended to where it lies, not rewritten, yet a
// name in the working folder may be a named pipe, a device or a link to anywhere: such a name
// is refused, never waited on nor written through.
namespace vellumrun::file
{

// `name` in the folder open as `folder` (AT_FDCWD: a path from the working directory) open for
// appending, made when missing, only if it holds a regular file of its own: not through a link at
// that name, even one that leads nowhere, and never waiting on a pipe. `emptied`: the file is
// emptied once judged.
inline OpenedFile openAppendedFile(int folder, const char* name, bool emptied)
{
    OpenedFile opened = openRegularFile(folder, name, false, O_WRONLY | O_APPEND | O_CREAT);
    if (opened.file && emptied && ::ftruncate(opened.file.get(), 0) != 0)
    {
        opened.error = errno;
        opened.file = FileDescriptor();
    }
    return opened;
}

// Why a file was not appended to: the system's error number, or 0 when its name holds
// something other than a regular file.
struct AppendFailure
{
    int error = 0;

    std::string reason() const
    {
        return error == 0 ? NOT_A_REGULAR_FILE
                          : "cannot write file: " + std::generic_category().message(error);
    }
};

// Appends the whole `text` to the file opened as openAppendedFile opens it; nothing when it was.
inline std::optional<AppendFailure> appendToFile(int folder, const char* name, std::string_view text,
                                                 bool emptied = false)
{
    OpenedFile opened = openAppendedFile(folder, name, emptied);
    if (!opened.file)
    {
        return AppendFailure{opened.error};
    }
    if (const int failure = writeAll(opened.file.get(), text); failure != 0)
    {
        return AppendFailure{failure};
    }
    if (!opened.file.close())
    {
        return AppendFailure{errno};
    }
    return std::nullopt;
}

} // namespace vellumrun::file
