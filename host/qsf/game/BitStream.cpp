/*
 * Packs values into a byte vector bit by bit, least significant first, and reads them back from
 * one position that const reads advance through the mutable mReadPosition. Every read goes through
 * readBits, which refuses without moving when too few bits remain.
 */
#include "qsf/game/BitStream.h"

#include <utility>

namespace qsf::game
{

BitStream::BitStream(std::vector<std::uint8_t> bytes, std::size_t bitLength) : mBytes(std::move(bytes))
{
    // A bit length past the bytes given is clamped to their size times 8, so reads stay within the
    // vector.
    mBitLength = bitLength <= mBytes.size() * 8 ? bitLength : mBytes.size() * 8;
}

void BitStream::write(bool value)
{
    write(value ? 1u : 0u, 1);
}

void BitStream::write(std::uint64_t value, unsigned bits)
{
    for (unsigned bit = 0; bit < bits && bit < 64; ++bit)
    {
        // A zero byte is added when the length sits on a byte boundary, and only one bits are ORed
        // in. Example: writing 5 in 3 bits onto an empty stream sets bits 0 and 2 of the first
        // byte, giving 0x05.
        if (mBitLength % 8 == 0)
        {
            mBytes.push_back(0);
        }
        if ((value >> bit) & 1u)
        {
            mBytes[mBitLength / 8] |= static_cast<std::uint8_t>(1u << (mBitLength % 8));
        }
        ++mBitLength;
    }
}

void BitStream::write(const std::string& text, unsigned lengthBits)
{
    // Example: with 8 length bits the largest length is 255, so a 300-character text writes 255
    // and only its first 255 characters; 64 or more bits would overflow the shift, so they take
    // the full range.
    const std::uint64_t maximum = lengthBits >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << lengthBits) - 1;
    const std::size_t length = text.size() < maximum ? text.size() : static_cast<std::size_t>(maximum);
    write(static_cast<std::uint64_t>(length), lengthBits);
    for (std::size_t index = 0; index < length; ++index)
    {
        write(static_cast<std::uint8_t>(text[index]), 8);
    }
}

bool BitStream::read(std::string& text, unsigned lengthBits) const
{
    const std::size_t start = mReadPosition;
    std::uint64_t length = 0;
    // The length is checked against what remains before anything is allocated.
    if (!readBits(length, lengthBits) || length > getRemainingBits() / 8)
    {
        mReadPosition = start;
        return false;
    }
    std::string result(static_cast<std::size_t>(length), '\0');
    for (char& character : result)
    {
        std::uint64_t raw = 0;
        readBits(raw, 8);
        character = static_cast<char>(raw);
    }
    text = std::move(result);
    return true;
}

bool BitStream::read(BitStream& part, std::size_t bits) const
{
    // Checked up front, so none of the one-bit reads below can fail.
    if (getRemainingBits() < bits)
    {
        return false;
    }
    BitStream result;
    for (std::size_t bit = 0; bit < bits; ++bit)
    {
        std::uint64_t raw = 0;
        readBits(raw, 1);
        result.write(raw, 1);
    }
    part = std::move(result);
    return true;
}

void BitStream::write(const BitStream& other)
{
    for (std::size_t bit = 0; bit < other.mBitLength; ++bit)
    {
        write((other.mBytes[bit / 8] >> (bit % 8)) & 1u, 1);
    }
}

bool BitStream::read(bool& value) const
{
    std::uint64_t raw = 0;
    if (!readBits(raw, 1))
    {
        return false;
    }
    value = raw != 0;
    return true;
}

bool BitStream::readBits(std::uint64_t& value, unsigned bits) const
{
    if (bits > 64 || mBitLength - mReadPosition < bits)
    {
        return false;
    }
    std::uint64_t result = 0;
    for (unsigned bit = 0; bit < bits; ++bit, ++mReadPosition)
    {
        if ((mBytes[mReadPosition / 8] >> (mReadPosition % 8)) & 1u)
        {
            result |= std::uint64_t(1) << bit;
        }
    }
    value = result;
    return true;
}

} // namespace qsf::game
