#include "runner/PeerFrame.h"

#include "qsf/log/HostWarning.h"

namespace host::runner
{

namespace
{

// Kind, two numbers and the byte count before a message's bytes; an update has one number less.
constexpr std::size_t MESSAGE_HEADER_BYTES = 1 + 4 * 4;
constexpr std::size_t UPDATE_HEADER_BYTES = 1 + 3 * 4;
// The data cache keeps its updates this small, so none is ever left out.
static_assert(UPDATE_HEADER_BYTES + em5::multiplayer::DataCache::MAX_UPDATE_BYTES <= MAX_PIECE_BYTES);

void storeField(std::uint8_t* at, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        *at++ = static_cast<std::uint8_t>(value >> shift);
    }
}

void putField(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.resize(out.size() + 4);
    storeField(out.data() + out.size() - 4, value);
}

void putPayload(std::vector<std::uint8_t>& out, std::size_t bitLength, const std::vector<std::uint8_t>& bytes)
{
    putField(out, static_cast<std::uint32_t>(bitLength));
    putField(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Lays records into pieces, starting a new one when a record does not fit in the last.
class PieceWriter
{
public:
    // Whether a record of that size fits in a piece at all.
    static bool fits(std::size_t recordBytes) { return recordBytes <= MAX_PIECE_BYTES; }

    // Where the record of that size goes: its bytes are appended to the result.
    std::vector<std::uint8_t>& beginRecord(std::size_t recordBytes)
    {
        if (mPieceStart != NO_PIECE && mFrame.size() - mPieceStart - 4 + recordBytes > MAX_PIECE_BYTES)
        {
            closePiece();
        }
        if (mPieceStart == NO_PIECE)
        {
            mPieceStart = mFrame.size();
            putField(mFrame, 0);
        }
        return mFrame;
    }

    std::vector<std::uint8_t> finish()
    {
        closePiece();
        putField(mFrame, 0);
        return std::move(mFrame);
    }

private:
    static constexpr std::size_t NO_PIECE = static_cast<std::size_t>(-1);

    void closePiece()
    {
        if (mPieceStart == NO_PIECE)
        {
            return;
        }
        storeField(mFrame.data() + mPieceStart, static_cast<std::uint32_t>(mFrame.size() - mPieceStart - 4));
        mPieceStart = NO_PIECE;
    }

    std::vector<std::uint8_t> mFrame;
    std::size_t mPieceStart = NO_PIECE;
};

void warnTooLarge(const std::string& what, std::size_t recordBytes)
{
    qsf::logHostWarning("Dropped " + what + " for the other peer: " + std::to_string(recordBytes) +
                        " bytes, more than the " + std::to_string(MAX_PIECE_BYTES) + " a frame piece holds");
}

// Reads from a piece, never past its end.
class PieceReader
{
public:
    explicit PieceReader(const std::vector<std::uint8_t>& piece) : mPiece(piece) {}

    bool atEnd() const { return mPosition == mPiece.size(); }
    bool byte(std::uint8_t& value)
    {
        if (mPiece.size() - mPosition < 1)
            return false;
        value = mPiece[mPosition++];
        return true;
    }
    bool field(std::uint32_t& value)
    {
        if (mPiece.size() - mPosition < 4)
            return false;
        value = loadField(mPiece.data() + mPosition);
        mPosition += 4;
        return true;
    }
    // A bit length and the bytes that hold it.
    bool payload(std::size_t& bitLength, std::vector<std::uint8_t>& bytes)
    {
        std::uint32_t bits = 0;
        std::uint32_t count = 0;
        if (!field(bits) || !field(count) || mPiece.size() - mPosition < count ||
            bits > std::uint64_t(count) * 8)
            return false;
        bytes.assign(mPiece.begin() + static_cast<std::ptrdiff_t>(mPosition),
                     mPiece.begin() + static_cast<std::ptrdiff_t>(mPosition + count));
        mPosition += count;
        bitLength = bits;
        return true;
    }

private:
    const std::vector<std::uint8_t>& mPiece;
    std::size_t mPosition = 0;
};

} // namespace

std::uint32_t loadField(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        value |= std::uint32_t(*at++) << shift;
    }
    return value;
}

std::vector<std::uint8_t> encodeFrame(const std::vector<em5::multiplayer::SentOperationMessage>& messages,
                                      const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step)
{
    PieceWriter pieces;
    for (const auto& message : messages)
    {
        const std::size_t recordBytes = MESSAGE_HEADER_BYTES + message.bytes.size();
        if (!PieceWriter::fits(recordBytes))
        {
            warnTooLarge("operation message " + std::to_string(message.operationMessageId), recordBytes);
            continue;
        }
        std::vector<std::uint8_t>& out = pieces.beginRecord(recordBytes);
        out.push_back('M');
        putField(out, message.operationMessageId);
        putField(out, message.clientId);
        putPayload(out, message.bitLength, message.bytes);
    }
    if (dataCacheUpdate != nullptr)
    {
        const std::size_t recordBytes = UPDATE_HEADER_BYTES + dataCacheUpdate->getBytes().size();
        if (!PieceWriter::fits(recordBytes))
        {
            warnTooLarge("the data-cache update of step " + std::to_string(step), recordBytes);
        }
        else
        {
            std::vector<std::uint8_t>& out = pieces.beginRecord(recordBytes);
            out.push_back('D');
            putField(out, step);
            putPayload(out, dataCacheUpdate->getBitLength(), dataCacheUpdate->getBytes());
        }
    }
    return pieces.finish();
}

bool deliverPiece(const std::vector<std::uint8_t>& piece, em5::NetworkManager& network,
                  std::uint32_t ownClientId, std::string& error)
{
    PieceReader reader(piece);
    while (!reader.atEnd())
    {
        std::uint8_t kind = 0;
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        std::size_t bitLength = 0;
        std::vector<std::uint8_t> bytes;
        reader.byte(kind);
        if (kind == 'M' && reader.field(first) && reader.field(second) && reader.payload(bitLength, bytes))
        {
            if ((second == ownClientId || second == em5::multiplayer::server::Host::ALL_CLIENTS) &&
                !network.receiveOperationMessage(first, bytes, bitLength) &&
                network.getRefusedOperationMessage().has_value())
            {
                error = "operation message " + std::to_string(first) + ", which this peer could not take";
                return false;
            }
        }
        else if (kind == 'D' && reader.field(first) && reader.payload(bitLength, bytes))
        {
            network.receiveDataCacheUpdate(bytes, bitLength, first);
        }
        else
        {
            error = kind == 'M' || kind == 'D' ? "a malformed frame: a record is cut off"
                                               : "a malformed frame: a record of unknown kind";
            return false;
        }
    }
    return true;
}

} // namespace host::runner
