#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vellumrun::file
{

// An open file descriptor, closed when it goes.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : mDescriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other)
        {
            close();
            mDescriptor = std::exchange(other.mDescriptor, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return mDescriptor; }
    explicit operator bool() const { return mDescriptor >= 0; }

    // False when closing reports an error: a written file's last data may be lost.
    bool close()
    {
        const int descriptor = std::exchange(mDescriptor, -1);
        return descriptor < 0 || ::close(descriptor) == 0;
    }

private:
    int mDescriptor = -1;
};

// Writes the whole text to an open file: 0, or the error number of the write that failed.
inline int writeAll(int file, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t count = ::write(file, text.data(), text.size());
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            return count < 0 ? errno : ENOSPC;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

} // namespace vellumrun::file
