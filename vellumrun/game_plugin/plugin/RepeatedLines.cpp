#include "plugin/RepeatedLines.h"

#include "qsf/log/LogSystem.h"

#include <algorithm>
#include <utility>

namespace script
{

bool RepeatedLines::firstTime(std::uint8_t severity, std::string_view text)
{
    if (!mTracking)
    {
        return true;
    }
    if (const auto found = mIndex.find(Key{severity, text}); found != mIndex.end())
    {
        ++found->second->repeats;
        return false;
    }
    // A line not printed is not tracked either: its repeats are never told as repeats of a line shown.
    if (!mayPrint(text.size()))
    {
        ++mNotPrinted;
        return false;
    }
    if (mLines.size() < MAX_LINES)
    {
        mLines.push_back(std::make_unique<Line>(Line{severity, std::string(text), 0}));
        mIndex.emplace(Key{severity, mLines.back()->text}, mLines.back().get());
    }
    return true;
}

bool RepeatedLines::mayPrint(std::size_t bytes)
{
    if (mPrintedBytes >= MAX_UPDATE_BYTES)
    {
        return false;
    }
    mPrintedBytes += bytes;
    return true;
}

void RepeatedLines::start(Print print)
{
    // The usual update tells no line: it clears nothing.
    if (!mLines.empty() || mNotPrinted != 0)
    {
        tellRepeats(print);
    }
    mPrintedBytes = 0;
    mTracking = true;
}

void RepeatedLines::stop(Print print)
{
    tellRepeats(print);
    mPrintedBytes = 0;
    mTracking = false;
}

std::string RepeatedLines::repeatedLine(std::string_view text, std::uint64_t repeats)
{
    std::string line(text);
    line += " (repeated ";
    line += std::to_string(repeats);
    line += repeats == 1 ? " more time in this update)" : " more times in this update)";
    return line;
}

std::string RepeatedLines::cutLine(std::string_view text)
{
    std::size_t kept = std::min(text.size(), MAX_LINE_BYTES);
    // Back to the start of a UTF-8 character (its later bytes are 10xxxxxx, at most three of them).
    for (int step = 0;
         step < 3 && kept < text.size() && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80; ++step)
    {
        --kept;
    }
    std::string line(text.substr(0, kept));
    line += " (";
    line += std::to_string(text.size() - kept);
    line += " more bytes cut)";
    return line;
}

void RepeatedLines::tellRepeats(Print print)
{
    // Taken out first: a line printed while telling is not counted into what is told.
    std::vector<std::unique_ptr<Line>> lines;
    lines.swap(mLines);
    mIndex.clear();
    std::uint64_t notPrinted = 0;
    std::swap(notPrinted, mNotPrinted);
    for (const auto& line : lines)
    {
        if (line->repeats == 0)
        {
            continue;
        }
        const std::string told = repeatedLine(line->text, line->repeats);
        if (mayPrint(told.size()))
        {
            print(line->severity, told);
        }
        else
        {
            notPrinted += line->repeats;
        }
    }
    if (notPrinted != 0)
    {
        print(qsf::LOG_WARNING, std::to_string(notPrinted) + (notPrinted == 1 ? " line" : " lines") +
                                    " of this update not printed: one update of the scripts prints at most " +
                                    std::to_string(MAX_UPDATE_BYTES) + " bytes of log");
    }
}

} // namespace script
