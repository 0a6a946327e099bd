#pragma once

#include <streambuf>
#include <string>
#include <utility>

namespace host::runner
{

// Writes whole lines to a file descriptor, each behind a prefix, with one write call each,
// so that the two peers' lines on one terminal or pipe never mix inside a line (a pipe keeps
// a write whole up to PIPE_BUF bytes; a longer line can still be split there by the other
// peer's when the reader lags).
class PrefixedLines : public std::streambuf
{
public:
    PrefixedLines(int fileDescriptor, std::string prefix)
        : mFileDescriptor(fileDescriptor), mPrefix(std::move(prefix))
    {
    }
    ~PrefixedLines() override { flushLine(); }

protected:
    int_type overflow(int_type character) override;

private:
    void flushLine();

    int mFileDescriptor;
    std::string mPrefix;
    std::string mLine;
};

// From now until the process ends, what it writes to std::cerr and std::clog goes out as
// whole lines behind `prefix`, through PrefixedLines on standard error.
void prefixStandardError(const std::string& prefix);

} // namespace host::runner
