#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qsf
{

// The host's 32-bit FNV-1a over the bytes of a name and its terminating zero,
// each byte sign-extended as the host's char is signed.
class StringHash
{
public:
    static constexpr std::uint32_t OFFSET_BASIS = 0x811c9dc5u;
    static constexpr std::uint32_t PRIME = 16777619u;

    static constexpr std::uint32_t calculate(std::string_view text)
    {
        std::uint32_t hash = OFFSET_BASIS;
        for (const char c : text)
        {
            hash =
                (hash ^ static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(c)))) *
                PRIME;
        }
        return (hash ^ 0u) * PRIME;
    }

    constexpr StringHash(const char* text) : mHash(calculate(text)) {}
    StringHash(const std::string& text) : mHash(calculate(text)) {}
    constexpr explicit StringHash(std::string_view text) : mHash(calculate(text)) {}

    constexpr std::uint32_t getHash() const { return mHash; }
    constexpr operator std::uint32_t() const { return mHash; }

private:
    std::uint32_t mHash;
};

} // namespace qsf
