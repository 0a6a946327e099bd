#include "qsf/game/BitStream.h"

#include <utility>

namespace qsf::game
{

BitStream::BitStream(std::vector<std::uint8_t> bytes, std::size_t bitLength) : mBytes(std::move(bytes))
{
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
