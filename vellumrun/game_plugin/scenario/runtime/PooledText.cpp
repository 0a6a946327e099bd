/*
 * Interns texts in one process-wide set built on the first call, returning the held copy when the
 * text is already there and adding it otherwise.
 */
#include "scenario/runtime/PooledText.h"

#include <cstddef>
#include <functional>
#include <unordered_set>

namespace script
{

const std::string& PooledText::hold(std::string_view text)
{
    // Node-based, so a held text never moves.
    struct Hash
    {
        using is_transparent = void;
        // Transparent hashing with equal_to<> lets find look up a string_view without building a
        // std::string first.
        std::size_t operator()(std::string_view name) const noexcept
        {
            return std::hash<std::string_view>{}(name);
        }
    };
    static std::unordered_set<std::string, Hash, std::equal_to<>> texts;
    if (const auto found = texts.find(text); found != texts.end())
    {
        return *found;
    }
    return *texts.emplace(text).first;
}

} // namespace script
