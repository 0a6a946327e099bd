/*
 * Implements the shared checks of the general effect set: sentinel tests on raw or resolved
 * parameters, the name a local variable or list takes when it is made shared, and reading three
 * numbers from an "x y z" text.
 */
#include "scenario/effect/ondine/OndineHelpers.h"

#include "plugin/Log.h"
#include "scenario/runtime/TextReading.h"

#include <cstddef>

namespace script::ondine
{

bool missing(const Parameter& parameter, std::string_view sentinel, std::string_view line)
{
    if (!(parameter == sentinel))
    {
        return false;
    }
    VELLUMRUN_LOG(qsf::LOG_ERROR, line);
    return true;
}

void logMissingEntity(std::string_view before, std::uint64_t id, std::string_view after)
{
    VELLUMRUN_LOG(qsf::LOG_ERROR, before << id << after);
}

bool readLooseVector(ScenarioHandler& handler, std::string_view text, glm::vec3& vector)
{
    std::string_view pieces[3];
    std::size_t count = 0;
    // Trace for "1 2 3 4": the pieces "1", "2" and "3" each end at a blank, and count reaching 3
    // ends the loop, so "4" is never read. For "1 2", the second piece reaches the end of the
    // text, count becomes 2, and the call fails.
    for (std::size_t start = 0; count < 3; ++count)
    {
        const std::size_t blank = text.find(' ', start);
        pieces[count] =
            text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
        if (blank == std::string_view::npos)
        {
            // The last piece has no blank after it, so it is counted here, because break skips the
            // loop's own increment.
            ++count;
            break;
        }
        start = blank + 1;
    }
    if (count < 3)
    {
        return false;
    }
    vector = glm::vec3(handler.GetNumericValue(pieces[0]), handler.GetNumericValue(pieces[1]),
                       handler.GetNumericValue(pieces[2]));
    return true;
}

bool readVectorOrLog(ScenarioHandler& handler, const Parameter& text, std::string_view member,
                     glm::vec3& vector)
{
    // The log line shows the resolved text, not the text written in the script.
    const std::string resolved = handler.ReplaceStringVariable(text.text());
    if (readLooseVector(handler, resolved, vector))
    {
        return true;
    }
    VELLUMRUN_LOG(qsf::LOG_ERROR, member << " \"" << resolved << "\" does not hold three numbers");
    return false;
}

std::optional<std::string> resolvedUnless(ScenarioHandler& handler, const Parameter& parameter,
                                          std::string_view sentinel, std::string_view line)
{
    // Unlike missing, the sentinel is compared after resolution, so a variable whose value is the
    // sentinel also counts as absent.
    std::string resolved = handler.ReplaceStringVariable(parameter.text());
    if (resolved == sentinel)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, line);
        return std::nullopt;
    }
    return resolved;
}

std::string sharedNameFor(const Parameter& given, std::string_view notGiven, std::string_view localName)
{
    if (isGlobalName(given.text()) && given != notGiven)
    {
        return given.text();
    }
    std::string shared(SECTION_SIGN);
    shared += given == notGiven ? std::string_view(localName) : std::string_view(given.text());
    return shared;
}

} // namespace script::ondine
