/*
 * Runs a multiplayer session in two processes joined by one Unix socket pair. fork makes them:
 * this process hosts as player 0, and the forked child is the client, player 1. The runner calls
 * prepare before the plug-ins start, join after, exchange after each frame, leave before
 * shut-down, and finish last to choose the exit code. In each exchange, mOutgoing turns the
 * network manager's outbox into bytes, mLink trades them with the other peer, and deliverPiece
 * passes what arrives to the network manager.
 */
#include "runner/TwoPeerSession.h"

#include "runner/MultiplayerLogListing.h"
#include "runner/PeerFrame.h"

#include "em5/game/Game.h"
#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"
#include "qsf/log/HostWarning.h"
#include "shown/PrintableName.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

namespace host::runner
{

namespace
{

std::string peerPrefix(std::uint32_t playerIndex)
{
    // Player 1, for example, gives "[P1] ".
    return "[P" + std::to_string(playerIndex) + "] ";
}

} // namespace

std::unique_ptr<TwoPeerSession> TwoPeerSession::fork(PeerLink::Seconds silenceLimit, std::string& error)
{
    // Both ends are made before the fork so each process inherits them; each then closes the end
    // it does not use.
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
    {
        error = std::string("cannot connect the two peers: ") + std::strerror(errno);
        return nullptr;
    }
    // Anything still buffered would otherwise be printed once by each process.
    std::cout.flush();
    const pid_t child = ::fork();
    if (child < 0)
    {
        error = std::string("cannot start the client: ") + std::strerror(errno);
        ::close(sockets[0]);
        ::close(sockets[1]);
        return nullptr;
    }
    if (child == 0)
    {
        ::close(sockets[0]);
        // The child is the client: player 1, the second end, and no child process of its own.
        return std::unique_ptr<TwoPeerSession>(new TwoPeerSession(1, sockets[1], 0, silenceLimit));
    }
    ::close(sockets[1]);
    // The parent hosts as player 0 and keeps the child's pid so it can wait for or stop it.
    return std::unique_ptr<TwoPeerSession>(new TwoPeerSession(0, sockets[0], child, silenceLimit));
}

TwoPeerSession::TwoPeerSession(std::uint32_t playerIndex, int socket, pid_t client,
                               PeerLink::Seconds silenceLimit)
    : mPlayerIndex(playerIndex), mSilenceLimit(silenceLimit), mLink(socket, silenceLimit), mClient(client),
      mLines(STDOUT_FILENO, peerPrefix(playerIndex)), mOutput(&mLines)
{
    prefixStandardError(peerPrefix(playerIndex));
}

TwoPeerSession::~TwoPeerSession()
{
    mOutput.flush();
}

std::string TwoPeerSession::workFolderOf(const std::string& workFolder) const
{
    if (isHost())
    {
        return workFolder;
    }
    const std::filesystem::path base =
        workFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(workFolder);
    // With workFolder "runs" this gives "runs/client"; with it empty and the process started in
    // /tmp/x, "/tmp/x/client".
    return (base / "client").string();
}

void TwoPeerSession::prepare(qsf::Qsf& host)
{
    host.setNetworkManagerPresent(true);
}

void TwoPeerSession::join(qsf::Qsf& host)
{
    // The multiplayer log keeps its per-player files in this folder of the working folder.
    std::error_code ignored;
    // The path is relative, so it lands in the working folder the runner changed into before; a
    // failure is ignored.
    std::filesystem::create_directories("vellumrun", ignored);
    em5::Game* game = em5::Game::getInstance();
    if (game != nullptr && game->getPlayerManager() != nullptr)
    {
        em5::PlayerManager& players = *game->getPlayerManager();
        players.setLocalPlayer(mPlayerIndex);
        // Each peer adds the other's player: the host adds 1 and the client adds 0.
        players.addPlayer(isHost() ? 1 : 0);
    }
    host.getNetworkManager()->startSession(isHost());
}

void TwoPeerSession::exchange(qsf::Qsf& host, std::uint32_t frame)
{
    em5::NetworkManager& network = *host.getNetworkManager();
    // With the link closed, the outbox is still taken from the network manager and discarded.
    if (!mLink.isOpen())
    {
        network.takeOutbox();
        return;
    }
    const std::optional<qsf::game::BitStream> update =
        isHost() ? network.writeDataCacheUpdate() : std::optional<qsf::game::BitStream>();
    std::vector<std::uint8_t> sent;
    std::string refusal;
    if (!mOutgoing.nextFrame(network.takeOutbox(), update.has_value() ? &*update : nullptr, frame, sent,
                             refusal))
    {
        // What this peer sent cannot all reach the other: the games would part, so the session ends.
        qsf::logHostError("This peer cannot send all it sent to the other peer: " + refusal +
                          "; the session ends");
        mLink.end("this peer sent more than the link carries");
        return;
    }
    const bool received = mLink.exchange(sent, [&](const std::vector<std::uint8_t>& piece, std::string& error)
                                         { return deliverPiece(piece, network, mPlayerIndex, error); });
    // On the host, a silent link also stops the client process.
    if (isHost() && mLink.wentSilent())
    {
        mClient.stop();
    }
    // The client applies the data cache only in frames where something arrived, using a clock set
    // to this frame's number.
    if (received && !isHost())
    {
        qsf::Clock clock;
        clock.setSignalCounter(frame);
        network.applyDataCache(clock);
    }
}

void TwoPeerSession::leave(qsf::Qsf& host)
{
    mLink.hangUp();
    host.setNetworkManagerPresent(false);
    showLogFiles();
}

void TwoPeerSession::showLogFiles()
{
    // Written by the plug-in's multiplayer log; the files of one peer hold the others' lines too.
    listMultiplayerLogFiles(
        "vellumrun",
        [this](const std::string& fileName, std::string_view line)
        { printTaggedLine(mOutput, "MPLOG", fileName + ": " + std::string(line)); },
        [](const std::string& path, const std::string& reason)
        { qsf::logHostWarning("Multiplayer log file " + path + " is not listed: " + reason); });
    mOutput.flush();
}

int TwoPeerSession::finish(int exitCode)
{
    // Only the host waits. A client that does not end within the limit is stopped and counts as
    // silent.
    if (isHost() && !mClient.awaitEnd(mSilenceLimit))
    {
        qsf::logHostWarning("The other peer is gone: it did not end within " + secondsText(mSilenceLimit) +
                            " after the session");
        mClient.stop();
        mClientWentSilent = true;
    }
    mOutput.flush();
    // This peer's own failure comes before silence, and silence comes before the client's code.
    if (exitCode != 0)
    {
        return exitCode;
    }
    if (mLink.wentSilent() || mClientWentSilent)
    {
        return EXIT_SILENT_PEER;
    }
    // The client returns 0 here; the host passes on the client's exit code.
    return isHost() ? mClient.exitCode() : 0;
}

} // namespace host::runner
