#include "runner/PeerLink.h"

#include "em5/multiplayer/PeerFaultLog.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace host::runner
{

namespace
{

void putField(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void putPayload(std::vector<std::uint8_t>& out, std::size_t bitLength, const std::vector<std::uint8_t>& bytes)
{
    putField(out, static_cast<std::uint32_t>(bitLength));
    putField(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads from a frame, never past its end.
class FrameReader
{
public:
    explicit FrameReader(const std::vector<std::uint8_t>& frame) : mFrame(frame) {}

    bool atEnd() const { return mPosition == mFrame.size(); }
    bool byte(std::uint8_t& value)
    {
        if (mFrame.size() - mPosition < 1)
            return false;
        value = mFrame[mPosition++];
        return true;
    }
    bool field(std::uint32_t& value)
    {
        if (mFrame.size() - mPosition < 4)
            return false;
        value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t(mFrame[mPosition++]) << shift;
        return true;
    }
    // A bit length and the bytes that hold it.
    bool payload(std::size_t& bitLength, std::vector<std::uint8_t>& bytes)
    {
        std::uint32_t bits = 0;
        std::uint32_t count = 0;
        if (!field(bits) || !field(count) || mFrame.size() - mPosition < count ||
            bits > std::uint64_t(count) * 8)
            return false;
        bytes.assign(mFrame.begin() + static_cast<std::ptrdiff_t>(mPosition),
                     mFrame.begin() + static_cast<std::ptrdiff_t>(mPosition + count));
        mPosition += count;
        bitLength = bits;
        return true;
    }

private:
    const std::vector<std::uint8_t>& mFrame;
    std::size_t mPosition = 0;
};

} // namespace

bool deliverFrame(const std::vector<std::uint8_t>& frame, em5::NetworkManager& network,
                  std::uint32_t ownClientId, std::string& error)
{
    FrameReader reader(frame);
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
            if (second == ownClientId || second == em5::multiplayer::server::Host::ALL_CLIENTS)
                network.receiveOperationMessage(first, bytes, bitLength);
        }
        else if (kind == 'D' && reader.field(first) && reader.payload(bitLength, bytes))
        {
            network.receiveDataCacheUpdate(bytes, bitLength, first);
        }
        else
        {
            error = kind == 'M' || kind == 'D' ? "a record is cut off" : "a record of unknown kind";
            return false;
        }
    }
    return true;
}

PeerLink::~PeerLink()
{
    if (mSocket >= 0)
        ::close(mSocket);
}

void PeerLink::close(const std::string& reason)
{
    em5::multiplayer::logDroppedPeerData("The other peer is gone: " + reason);
    ::close(mSocket);
    mSocket = -1;
}

void PeerLink::sendFrame(const std::vector<em5::multiplayer::SentOperationMessage>& messages,
                         const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step)
{
    if (mSocket < 0)
        return;
    std::vector<std::uint8_t> records;
    for (const auto& message : messages)
    {
        records.push_back('M');
        putField(records, message.operationMessageId);
        putField(records, message.clientId);
        putPayload(records, message.bitLength, message.bytes);
    }
    if (dataCacheUpdate != nullptr)
    {
        records.push_back('D');
        putField(records, step);
        putPayload(records, dataCacheUpdate->getBitLength(), dataCacheUpdate->getBytes());
    }
    std::vector<std::uint8_t> frame;
    putField(frame, static_cast<std::uint32_t>(records.size()));
    frame.insert(frame.end(), records.begin(), records.end());
    std::size_t sent = 0;
    while (sent < frame.size())
    {
        const ssize_t written = ::send(mSocket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            close("it stopped reading");
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

bool PeerLink::readExactly(std::uint8_t* target, std::size_t size)
{
    std::size_t done = 0;
    while (done < size)
    {
        const ssize_t got = ::recv(mSocket, target + done, size - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool PeerLink::receiveFrame(em5::NetworkManager& network, std::uint32_t ownClientId)
{
    if (mSocket < 0)
        return false;
    std::uint8_t header[4];
    if (!readExactly(header, sizeof(header)))
    {
        close("its connection ended");
        return false;
    }
    const std::uint32_t size = std::uint32_t(header[0]) | std::uint32_t(header[1]) << 8 |
                               std::uint32_t(header[2]) << 16 | std::uint32_t(header[3]) << 24;
    if (size > MAX_FRAME_BYTES)
    {
        close("it announced a frame of " + std::to_string(size) + " bytes");
        return false;
    }
    std::vector<std::uint8_t> frame(size);
    if (!readExactly(frame.data(), frame.size()))
    {
        close("its connection ended inside a frame");
        return false;
    }
    std::string error;
    if (!deliverFrame(frame, network, ownClientId, error))
    {
        close("it sent a malformed frame: " + error);
        return false;
    }
    return true;
}

} // namespace host::runner
