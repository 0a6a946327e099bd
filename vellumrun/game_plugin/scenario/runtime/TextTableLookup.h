#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace script::detail
{

struct TextValue
{
    std::string_view text;
    std::uint32_t value;
};

// The value of the first row whose text equals `text` exactly, else `fallback`.
inline std::uint32_t lookUpText(std::span<const TextValue> table, std::string_view text,
                                std::uint32_t fallback)
{
    for (const TextValue& row : table)
    {
        if (row.text == text)
        {
            return row.value;
        }
    }
    return fallback;
}

} // namespace script::detail
