#include "runner/PrefixedLines.h"

#include "file/FileDescriptor.h"

#include <unistd.h>

#include <iostream>
#include <optional>

namespace host::runner
{

PrefixedLines::int_type PrefixedLines::overflow(int_type character)
{
    if (character == traits_type::eof())
    {
        return traits_type::not_eof(character);
    }
    mLine.push_back(traits_type::to_char_type(character));
    if (character == '\n')
    {
        flushLine();
    }
    return character;
}

void PrefixedLines::flushLine()
{
    if (mLine.empty())
    {
        return;
    }
    const std::string whole = mPrefix + mLine;
    mLine.clear();
    std::cout.flush();
    // A line that cannot be written is lost with the terminal or pipe it was meant for.
    vellumrun::file::writeAll(mFileDescriptor, whole);
}

namespace
{

// Lives until the process ends, so that a peer's last words (a refusal after its session
// is gone) carry its prefix too; it gives the streams their own buffers back before they
// are flushed for the last time.
class PrefixedStandardError
{
public:
    ~PrefixedStandardError() { restore(); }

    void prefix(const std::string& prefix)
    {
        restore();
        mLines.emplace(STDERR_FILENO, prefix);
        mErrorBuffer = std::cerr.rdbuf(&*mLines);
        mLogBuffer = std::clog.rdbuf(&*mLines);
    }

private:
    void restore()
    {
        if (mLines)
        {
            std::cerr.rdbuf(mErrorBuffer);
            std::clog.rdbuf(mLogBuffer);
            mLines.reset();
        }
    }

    std::optional<PrefixedLines> mLines;
    std::streambuf* mErrorBuffer = nullptr;
    std::streambuf* mLogBuffer = nullptr;
};

PrefixedStandardError prefixedStandardError;

} // namespace

void prefixStandardError(const std::string& prefix)
{
    prefixedStandardError.prefix(prefix);
}

} // namespace host::runner
