/*
 * Prices loading a markup file by its size on disk. The name is resolved to a path, the byte count
 * is turned into runs with workRuns for MARKUP_BYTES, and takeFileWork decides whether the caller
 * may load it.
 */
#include "scenario/effect/gui/MarkupFileWork.h"

#include "scenario/runtime/EffectWeights.h"

#include "qsf/gui/GuiContext.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace script
{

bool takeMarkupFileWork(const Effect& record, const std::string& fileName)
{
    const std::optional<std::string> path = qsf::GuiContext::resolveFile(fileName);
    if (!path)
    {
        return true;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    // Not a regular file: the load refuses it without reading.
    const std::uint64_t bytes = error ? 0 : size;
    return takeFileWork(record, bytes, workRuns(Work::MARKUP_BYTES, bytes));
}

} // namespace script
