#pragma once

#include "plugin/Log.h"
#include "qsf/game/BitStream.h"
#include "scenario/runtime/UpdateTurns.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace multiplayer
{

// The operation messages of one kind that the other peer sends, handled in order within the
// budget of the scripts' update: each may run a trigger's effects. What the budget leaves waits
// for the queue's turn in the next updates (script::UpdateTurns), the rest of a cut instruction
// first, and a message that arrives while others wait goes behind them. A dropped message would
// leave the two games different, so one that would make more than MAX_WAITING_BYTES wait is
// refused, told once, and so is every later one: the host learns from the refusal that this
// peer cannot go on with the other. A message that cannot be read is refused as it arrives,
// whether it is handled then or would wait.
class PeerMessageQueue : public script::TurnTaker
{
public:
    // About a million small instructions, ten updates of effect runs; each message counts its
    // bits and what keeping it costs.
    static constexpr std::size_t MAX_WAITING_BYTES = std::size_t(64) << 20;

    // Goes on with what the update's budget cut of a message's handling; true when done.
    using Rest = std::function<bool()>;
    // False when the message could not be read.
    using Handle = std::function<bool(const qsf::game::BitStream& stream)>;
    // As Handle, and sets `rest` when the budget cut the handling.
    using ResumableHandle = std::function<bool(const qsf::game::BitStream& stream, Rest& rest)>;
    // Whether a message that is to wait can be read, telling why not (readOrTell).
    using Readable = std::function<bool(const qsf::game::BitStream& stream)>;

    // `owner` begins the line of a refusal.
    PeerMessageQueue(std::string owner, Readable readable, Handle handle);
    PeerMessageQueue(std::string owner, Readable readable, ResumableHandle handle);

    // The handler's answer when the message is handled at once, true when it waits, false when
    // it is refused.
    bool receive(const qsf::game::BitStream& stream);

    std::size_t getWaitingCount() const { return mWaiting.size(); }

protected:
    bool takeTurn() override;
    std::string turnOwner() const override;

private:
    static std::size_t waitingBytesOf(const qsf::game::BitStream& stream);
    // Handles one message; false when the budget cut it, with its rest kept.
    bool handle(const qsf::game::BitStream& stream, bool& read);

    std::string mOwner;
    Readable mReadable;
    ResumableHandle mHandle;
    std::deque<qsf::game::BitStream> mWaiting;
    std::size_t mWaitingBytes = 0;
    // The rest of the message handled last, while the budget keeps it waiting.
    Rest mRest;
    bool mRefusing = false;
};

// The message `read` reads from the stream, or nothing, told as a WARNING of `owner`.
template <typename Message>
std::optional<Message> readOrTell(std::string_view owner,
                                  std::optional<Message> (*read)(const qsf::game::BitStream&, std::string&),
                                  const qsf::game::BitStream& stream)
{
    std::string error;
    std::optional<Message> message = read(stream, error);
    if (!message.has_value())
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, owner << " dropped a message: " << error);
    }
    return message;
}

} // namespace multiplayer
