#include "plugin/RepeatedLines.h"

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
    if (mLines.size() < MAX_LINES && text.size() <= MAX_BYTES - mBytes)
    {
        mLines.push_back(std::make_unique<Line>(Line{severity, std::string(text), 0}));
        mIndex.emplace(Key{severity, mLines.back()->text}, mLines.back().get());
        mBytes += text.size();
    }
    return true;
}

void RepeatedLines::start(Print print)
{
    // The usual update tells no line: it clears nothing.
    if (!mLines.empty())
    {
        tellRepeats(print);
    }
    mTracking = true;
}

void RepeatedLines::stop(Print print)
{
    tellRepeats(print);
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

void RepeatedLines::tellRepeats(Print print)
{
    // Taken out first: a line printed while telling is not counted into what is told.
    std::vector<std::unique_ptr<Line>> lines;
    lines.swap(mLines);
    mIndex.clear();
    mBytes = 0;
    for (const auto& line : lines)
    {
        if (line->repeats > 0)
        {
            print(line->severity, repeatedLine(line->text, line->repeats));
        }
    }
}

} // namespace script
