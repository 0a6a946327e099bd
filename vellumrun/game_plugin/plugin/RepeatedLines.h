#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script
{

// The lines printed within one update of the scripts, so that a line printed again (same severity and
// text) is counted instead of printed: an effect that runs thousands of times an update would otherwise
// repeat its line as often. What one update prints is bounded: a line is cut at MAX_LINE_BYTES, and
// past MAX_UPDATE_BYTES no line is printed, only counted, and one line at the update's end tells how
// many. What is tracked is bounded too; past MAX_LINES a line is printed as it comes.
class RepeatedLines
{
public:
    // Far more distinct lines than an update of the scripts tells.
    static constexpr std::size_t MAX_LINES = 1024;
    // A line of an update holds at most this many bytes; the rest is cut, and the line says how much.
    static constexpr std::size_t MAX_LINE_BYTES = 8192;
    // A line is printed while the update has printed less: some four of the longest lines, so that at
    // 30 frames a second the log grows by at most some 75 MB a minute, whatever the scripts print.
    static constexpr std::size_t MAX_UPDATE_BYTES = 32768;

    // A plain function: an update starts every frame, and this is built anew each time.
    using Print = void (*)(std::uint8_t severity, const std::string& text);

    // Whether lines are counted: between a start and a stop.
    bool tracking() const { return mTracking; }
    // True when the line is to be printed now: it is not tracked, or it comes for the first time since
    // the last start while the update may print more; false when it is counted as a repeat or as not
    // printed.
    bool firstTime(std::uint8_t severity, std::string_view text);
    // Tracks from now on; the lines repeated since the last start are told first.
    void start(Print print);
    // Tells the lines repeated since the last start, and tracks no more: lines print as they come.
    void stop(Print print);

    // The line that tells how many more times `text` came in one update.
    static std::string repeatedLine(std::string_view text, std::uint64_t repeats);
    // The first MAX_LINE_BYTES of `text` (fewer, not to split a character), and how many bytes were cut.
    static std::string cutLine(std::string_view text);

private:
    struct Key
    {
        std::uint8_t severity = 0;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<std::string_view>{}(key.text) ^ key.severity;
        }
    };
    struct Line
    {
        std::uint8_t severity = 0;
        std::string text;
        std::uint64_t repeats = 0;
    };

    void tellRepeats(Print print);
    // Whether the update may print `bytes` more, and counts them when it may.
    bool mayPrint(std::size_t bytes);

    bool mTracking = false;
    // In the order they first came, so the repeats are told in that order; the index's keys view
    // their texts, so the lines never move once made.
    std::vector<std::unique_ptr<Line>> mLines;
    std::unordered_map<Key, Line*, KeyHash> mIndex;
    std::size_t mPrintedBytes = 0;
    // Lines past MAX_UPDATE_BYTES, counting each repeat of a line whose count was not printed.
    std::uint64_t mNotPrinted = 0;
};

// The plug-in's log (printLog, VELLUMRUN_LOG) counts the repeats of each update of the scripts. An update
// begins: each line the last one repeated is printed once more with its count, and from now on repeats
// are counted.
void startUpdateLines();
// The scripts' updates end (the plug-in shuts down): the last one's repeats are told, and lines print
// as they come.
void endUpdateLines();

} // namespace script
