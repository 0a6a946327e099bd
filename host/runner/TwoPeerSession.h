#pragma once

#include "runner/ClientProcess.h"
#include "runner/PeerFrame.h"
#include "runner/PeerLink.h"
#include "runner/PrefixedLines.h"

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// The exit code of a peer whose other peer stopped answering.
constexpr int EXIT_SILENT_PEER = 3;

// A multiplayer session of two headless hosts: the process that starts it hosts the
// game as player 0 and forks the client, player 1, which works in the sub-folder
// "client" of the working folder. Each prints its lines, on standard output and standard
// error alike, behind "[P0] " or "[P1] ".
class TwoPeerSession
{
public:
    // Null with the reason when the processes cannot be made. A peer that neither sends nor
    // reads for `silenceLimit` counts as gone; the host then stops the client.
    static std::unique_ptr<TwoPeerSession> fork(PeerLink::Seconds silenceLimit, std::string& error);
    ~TwoPeerSession();

    bool isHost() const { return mPlayerIndex == 0; }
    std::uint32_t getPlayerIndex() const { return mPlayerIndex; }
    std::ostream& output() { return mOutput; }
    // The client's own working folder inside the host's; the host keeps the one given.
    std::string workFolderOf(const std::string& workFolder) const;

    // Before the plug-ins start: the network manager they connect to.
    void prepare(qsf::Qsf& host);
    // After they started, in the game: this peer's players and its side of the session.
    void join(qsf::Qsf& host);
    // At the end of every frame: what this peer sent goes over, as much as a frame holds (the
    // rest in the frames after), and what the other sent comes in. What cannot go ends the session.
    void exchange(qsf::Qsf& host, std::uint32_t frame);
    // Before the plug-ins shut down: the session ends and its handlers go, and the peer
    // prints its multiplayer log files as "[MPLOG] <file>: <line>" lines.
    void leave(qsf::Qsf& host);
    // The host waits for the client, within the silence limit; the exit code is this peer's
    // own when not 0, else EXIT_SILENT_PEER when the other went silent, else the client's.
    int finish(int exitCode);

private:
    TwoPeerSession(std::uint32_t playerIndex, int socket, pid_t client, PeerLink::Seconds silenceLimit);
    void showLogFiles();

    std::uint32_t mPlayerIndex;
    PeerLink::Seconds mSilenceLimit;
    PeerLink mLink;
    OutgoingMessages mOutgoing;
    ClientProcess mClient;
    bool mClientWentSilent = false;
    PrefixedLines mLines;
    std::ostream mOutput;
};

} // namespace host::runner
