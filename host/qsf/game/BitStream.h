#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
    // A length of `lengthBits` bits, then the characters, 8 bits each. Characters
    // beyond what the length field holds are cut.
    void write(const std::string& text, unsigned lengthBits);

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

    // The next `bits` bits as a stream of their own, or false when fewer remain.
    bool read(BitStream& part, std::size_t bits) const;
    // Appends every bit of another stream.
    void write(const BitStream& other);

    // False, leaving `text` alone, when the length says more characters than remain.
    bool read(std::string& text, unsigned lengthBits) const;

    std::size_t getBitLength() const { return mBitLength; }
    std::size_t getReadPosition() const { return mReadPosition; }
    std::size_t getRemainingBits() const { return mBitLength - mReadPosition; }
    const std::vector<std::uint8_t>& getBytes() const { return mBytes; }

private:
    bool readBits(std::uint64_t& value, unsigned bits) const;

    std::vector<std::uint8_t> mBytes;
    std::size_t mBitLength = 0;
    mutable std::size_t mReadPosition = 0;
};

} // namespace qsf::game
