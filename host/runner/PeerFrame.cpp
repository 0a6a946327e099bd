/*
 * Packs this peer's operation messages and data-cache update into frames for the other peer, and
 * unpacks a received piece into the network manager. OutgoingMessages queues the messages, and for
 * each nextFrame PieceWriter lays in order as many as the frame size allows, then the step's
 * update. Each piece starts with a 32-bit length, and a zero length ends the frame. A message
 * record is 'M', operation id, client id, bit length, byte count and bytes; an update record is
 * 'D', step, bit length, byte count and bytes, all fields little-endian.
 */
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

// Low byte first: 0x01020304 is stored as 04 03 02 01, and loadField reads it back the same way.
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

// The bit length goes before the byte count, so a reader can check that the bits fit in the bytes.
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

    // The frame's size, its end included, were records of these sizes laid next, in order
    // (a size of 0 lays none).
    std::size_t sizeWith(std::size_t recordBytes, std::size_t lastRecordBytes) const
    {
        // Simulates the laying without writing. A record that overflows the open piece adds a
        // 4-byte length field for a new piece, and the final 4 is the end field. With an empty
        // frame and no piece open, a 117-byte record alone gives 4 + 117 + 4 = 125.
        std::size_t size = mFrame.size();
        std::size_t pieceBytes = openPieceBytes();
        for (const std::size_t bytes : {recordBytes, lastRecordBytes})
        {
            if (bytes == 0)
            {
                continue;
            }
            if (opensPiece(pieceBytes, bytes))
            {
                size += 4;
                pieceBytes = 0;
            }
            size += bytes;
            pieceBytes += bytes;
        }
        return size + 4;
    }

    // Where the record of that size goes: its bytes are appended to the result.
    std::vector<std::uint8_t>& beginRecord(std::size_t recordBytes)
    {
        // When no piece is open it counts as full, so the first record always opens one; a new
        // piece starts with a 0 length that closePiece fills in later.
        if (opensPiece(openPieceBytes(), recordBytes))
        {
            closePiece();
            mPieceStart = mFrame.size();
            putField(mFrame, 0);
        }
        return mFrame;
    }

    std::vector<std::uint8_t> finish()
    {
        // closePiece fills in the last piece's length, then a 0 length field ends the frame; the
        // bytes are moved out, so one writer serves one frame.
        closePiece();
        putField(mFrame, 0);
        return std::move(mFrame);
    }

private:
    static constexpr std::size_t NO_PIECE = static_cast<std::size_t>(-1);

    static bool opensPiece(std::size_t pieceBytes, std::size_t recordBytes)
    {
        return pieceBytes + recordBytes > MAX_PIECE_BYTES;
    }
    // The bytes of the piece records go into; none is open as if a full one were.
    std::size_t openPieceBytes() const
    {
        // The 4-byte length field at mPieceStart is not counted among the piece's bytes.
        return mPieceStart == NO_PIECE ? MAX_PIECE_BYTES : mFrame.size() - mPieceStart - 4;
    }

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

// A 100-byte message makes a 117-byte record.
std::size_t recordBytesOf(const em5::multiplayer::SentOperationMessage& message)
{
    return MESSAGE_HEADER_BYTES + message.bytes.size();
}

// Reads from a piece, never past its end.
class PieceReader
{
public:
    explicit PieceReader(const std::vector<std::uint8_t>& piece) : mPiece(piece) {}

    bool atEnd() const { return mPosition == mPiece.size(); }
    bool byte(std::uint8_t& value)
    {
        // mPosition never passes the end, so the subtraction cannot wrap.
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
        // The bytes must lie within the piece and must hold the bit length. The product is taken
        // in 64 bits so a count near 2^32 cannot wrap: 9 bits in 1 byte is refused, 9 bits in 2
        // bytes is taken.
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

// A waiting message weighs its bytes plus the size of its own struct, so even an empty one counts
// against MAX_WAITING_BYTES.
std::size_t OutgoingMessages::waitingBytesOf(const em5::multiplayer::SentOperationMessage& message)
{
    return message.bytes.size() + sizeof(message);
}

bool OutgoingMessages::nextFrame(std::vector<em5::multiplayer::SentOperationMessage> sent,
                                 const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step,
                                 std::vector<std::uint8_t>& frame, std::string& error)
{
    if (!queue(std::move(sent), error))
    {
        forget();
        return false;
    }
    // The frame is laid before the check, so only the messages still waiting for later frames are
    // measured; on failure `frame` keeps what it held and the queue is dropped.
    std::vector<std::uint8_t> laid = takeFrame(dataCacheUpdate, step);
    if (mWaitingBytes > MAX_WAITING_BYTES)
    {
        error = std::to_string(mWaitingBytes) +
                " bytes of its operation messages wait for the frames after, more than the " +
                std::to_string(MAX_WAITING_BYTES) + " that may";
        forget();
        return false;
    }
    frame = std::move(laid);
    return true;
}

bool OutgoingMessages::queue(std::vector<em5::multiplayer::SentOperationMessage> sent, std::string& error)
{
    for (auto& message : sent)
    {
        // One message that is too large fails the whole call; the messages queued before it in
        // this batch stay until nextFrame forgets them all.
        if (!PieceWriter::fits(recordBytesOf(message)))
        {
            error = "operation message " + std::to_string(message.operationMessageId) + " is " +
                    std::to_string(recordBytesOf(message)) + " bytes, more than the " +
                    std::to_string(MAX_PIECE_BYTES) + " a frame piece holds";
            return false;
        }
        mWaitingBytes += waitingBytesOf(message);
        mWaiting.push_back(std::move(message));
    }
    return true;
}

std::vector<std::uint8_t> OutgoingMessages::takeFrame(const qsf::game::BitStream* dataCacheUpdate,
                                                      std::uint32_t step)
{
    std::size_t updateBytes = 0;
    if (dataCacheUpdate != nullptr)
    {
        updateBytes = UPDATE_HEADER_BYTES + dataCacheUpdate->getBytes().size();
        if (!PieceWriter::fits(updateBytes))
        {
            // The data cache keeps its updates far smaller; its items count themselves as sent.
            qsf::logHostWarning("Dropped the data-cache update of step " + std::to_string(step) +
                                " for the other peer: " + std::to_string(updateBytes) +
                                " bytes, more than the " + std::to_string(MAX_PIECE_BYTES) +
                                " a frame piece holds");
            // 0 stands for no update, so the size checks and the laying below both leave it out.
            updateBytes = 0;
        }
    }
    // A message goes only if the frame, with the update after it, stays within MAX_FRAME_BYTES, so
    // the update laid last never pushes the frame over. What does not fit keeps waiting, in order.
    PieceWriter pieces;
    // A frame's first message always goes, as no message is larger than a piece: what waits moves.
    while (!mWaiting.empty() &&
           pieces.sizeWith(recordBytesOf(mWaiting.front()), updateBytes) <= MAX_FRAME_BYTES)
    {
        const em5::multiplayer::SentOperationMessage& message = mWaiting.front();
        std::vector<std::uint8_t>& out = pieces.beginRecord(recordBytesOf(message));
        out.push_back('M');
        putField(out, message.operationMessageId);
        putField(out, message.clientId);
        putPayload(out, message.bitLength, message.bytes);
        mWaitingBytes -= waitingBytesOf(message);
        mWaiting.pop_front();
    }
    if (updateBytes != 0)
    {
        std::vector<std::uint8_t>& out = pieces.beginRecord(updateBytes);
        out.push_back('D');
        putField(out, step);
        putPayload(out, dataCacheUpdate->getBitLength(), dataCacheUpdate->getBytes());
    }
    return pieces.finish();
}

void OutgoingMessages::forget()
{
    mWaiting.clear();
    mWaitingBytes = 0;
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
            // A message for another client is read past and dropped. A false from
            // receiveOperationMessage stops delivery only when the network manager holds a refused
            // message; otherwise the next record is read.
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
            // A known kind whose fields cannot be read runs past the piece's end.
            error = kind == 'M' || kind == 'D' ? "a malformed frame: a record is cut off"
                                               : "a malformed frame: a record of unknown kind";
            return false;
        }
    }
    return true;
}

} // namespace host::runner
