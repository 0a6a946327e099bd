#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsf::game
{

// Bits written in order, least significant bit of each value first. Reads check
// every length, because streams from a peer are untrusted.
class BitStream
{
public:
    BitStream() = default;
    // A stream holding bytes received from a peer.
    BitStream(std::vector<std::uint8_t> bytes, std::size_t bitLength);

    void write(bool value);
    void write(std::uint64_t value, unsigned bits);

    // False, leaving `value` alone, when fewer bits remain than asked for.
    bool read(bool& value) const;
    template <typename T> bool read(T& value, unsigned bits) const
    {
        std::uint64_t raw = 0;
        if (!readBits(raw, bits))
        {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }

    std::size_t getBitLength() const { return mBitLength; }
    const std::vector<std::uint8_t>& getBytes() const { return mBytes; }

private:
    bool readBits(std::uint64_t& value, unsigned bits) const;

    std::vector<std::uint8_t> mBytes;
    std::size_t mBitLength = 0;
    mutable std::size_t mReadPosition = 0;
};

} // namespace qsf::game
