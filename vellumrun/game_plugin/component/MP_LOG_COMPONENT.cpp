/*
 * Keeps a multiplayer session log on each peer. A line loses its line breaks, is stamped with the
 * local time, kept in a short history for its player and in the mixed history, and appended to the
 * matching text file in the vellumrun folder under the working folder. Log picks the player from
 * the origin and sends lines of the local player on through MP_LOG_Handler, to the host or to the
 * clients. Scripts reach Log by writing the reflected Incoming Message property, which
 * LogToCoreEntity does on the core entity's component. Folder and file failures are warned about
 * once each.
 */
#include "component/MP_LOG_COMPONENT.h"

#include "multiplayer/MP_LOG_Handler.h"
#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"

#include "em5/game/Game.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include "file/AppendedFile.h"
#include "file/OwnFolder.h"

#include <camp/userobject.hpp>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>

namespace script
{

namespace
{
// Indexes 0 to 3 are the players' files and 4, MIXED, the mixed one; they line up with histories
// and unwrittenFiles.
constexpr const char* LOG_FILES[5] = {"Player1.txt", "Player2.txt", "Player3.txt", "Player4.txt",
                                      "Player Mixed.txt"};
constexpr std::size_t MIXED = 4;

// Each line of a file is one stamped line: a text's own line breaks would start lines that
// read as another player's, so they become blanks.
std::string withoutLineBreaks(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char character) { return character == '\n' || character == '\r'; }, ' ');
    return text;
}
} // namespace

MP_LOG_COMPONENT::MP_LOG_COMPONENT(qsf::Prototype* prototype) : qsf::Component(prototype)
{
    // The folder is read before any write, since every file path is built from it.
    InitPluginDirectory();
    try
    {
        // Each of the five files is written once with empty text and emptied set, before any line.
        // A thrown exception is only logged, and the component is still made.
        for (std::size_t file = 0; file < std::size(LOG_FILES); ++file)
        {
            WriteFile(file, "", true);
        }
    }
    catch (const std::exception& exception)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, exception.what());
    }
}

void MP_LOG_COMPONENT::InitPluginDirectory()
{
    // The game keeps its plug-ins in its working folder; the log stays inside it.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // If the working folder cannot be read the prefix is empty, so the log folder becomes the
    // relative path vellumrun; with a working folder of /games/em5 it is /games/em5/vellumrun.
    pluginDirectory = error ? std::string() : folder.string() + "/";
    VELLUMRUN_LOG(qsf::LOG_INFO, "MP Log Component is located here " << pluginDirectory);
}

std::string MP_LOG_COMPONENT::LogFolderPath() const
{
    return pluginDirectory + "vellumrun";
}

void MP_LOG_COMPONENT::WriteFile(std::size_t file, std::string_view text, bool emptied)
{
    // Opened anew for every line, and never through a link: a folder swapped for a link
    // meanwhile leads nothing outside the working folder.
    const std::string folderPath = LogFolderPath();
    const vellumrun::file::OwnFolder folder = vellumrun::file::openOwnFolder(AT_FDCWD, folderPath.c_str());
    // Without its folder the log keeps its histories only, as it always has; anything else
    // that keeps the folder or a file from being written is told once, not on every line.
    if (!folder.folder)
    {
        // ENOENT, a missing folder, stays silent. It is tested before the flag, so it never uses
        // up the single warning.
        if (folder.error != ENOENT && !unwrittenFolder)
        {
            unwrittenFolder = true;
            WarnUnwritten(folderPath, folder.reason());
        }
        return;
    }
    const std::optional<vellumrun::file::AppendFailure> failure =
        vellumrun::file::appendToFile(folder.folder.get(), LOG_FILES[file], text, emptied);
    // No failure, a missing file, or a file already warned about all end here; only the first
    // other failure of each file is logged.
    if (!failure || failure->error == ENOENT || unwrittenFiles[file])
    {
        return;
    }
    unwrittenFiles[file] = true;
    WarnUnwritten(folderPath + "/" + LOG_FILES[file], failure->reason());
}

void MP_LOG_COMPONENT::WarnUnwritten(const std::string& path, const std::string& reason)
{
    VELLUMRUN_LOG(qsf::LOG_WARNING, path << ": " << reason << ", the multiplayer log is not written to it");
}

void MP_LOG_COMPONENT::declareCampClass()
{
    const char* incoming = "Incoming Messages from that player arrives here";
    script::declareComponentClass<MP_LOG_COMPONENT>(
        "script::MP_LOG_COMPONENT", "script::MP_LOG_COMPONENT",
        "A component that is a alternative to the existing log and can communicate over MP")
        .property("Incoming Message", &MP_LOG_COMPONENT::GetIncomingMessage,
                  &MP_LOG_COMPONENT::SetIncomingMessage)
        .tag("Description", "")
        .tag("Default", "Access this camp property to write a log property")
        .property("Player 1", &MP_LOG_COMPONENT::player1Log)
        .tag("Description", incoming)
        .property("Player 2", &MP_LOG_COMPONENT::player2Log)
        .tag("Description", incoming)
        .property("Player 3", &MP_LOG_COMPONENT::player3Log)
        .tag("Description", incoming)
        .property("Player 4", &MP_LOG_COMPONENT::player4Log)
        .tag("Description", incoming)
        .property("Mixed Players", &MP_LOG_COMPONENT::mixedPlayersLog)
        .tag("Description", incoming);
}

bool MP_LOG_COMPONENT::onStartup()
{
    // Attaching elsewhere is only reported: startup still succeeds.
    if (getPrototype() != nullptr && getPrototype()->getId() != 0)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "This Component shall only be attached to the Main entity (id = 0)");
    }
    return true;
}

std::string MP_LOG_COMPONENT::AddTimeStamp(std::string text)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[80];
    // The format gives e.g. "[14:03:07]: ", so a line becomes "[14:03:07]: text\n"; the returned
    // length keeps the unused rest of the buffer out.
    const std::size_t length = std::strftime(stamp, sizeof(stamp), "[%T]: ", &local);
    return std::string(stamp, length) + text + "\n";
}

void MP_LOG_COMPONENT::Append(std::size_t file, const std::string& text)
{
    std::vector<std::string>& history = *histories[file];
    // The check comes before the push, so a history grows to KEPT_LINES + 1 lines: at 21 it drops
    // one and returns to 21.
    if (history.size() > KEPT_LINES)
    {
        history.erase(history.begin());
    }
    history.push_back(AddTimeStamp(text));
    // The file gets exactly the stamped line kept in the history, written only after the line is
    // kept, so a failed write leaves the history as it is.
    WriteFile(file, history.back(), false);
}

void MP_LOG_COMPONENT::Log(std::string text, std::uint8_t origin)
{
    text = withoutLineBreaks(std::move(text));
    std::uint32_t index = 0;
    if (em5::Game::getInstance() != nullptr)
    {
        em5::PlayerManager* players = em5::Game::getInstance()->getPlayerManager();
        const em5::Player* local = players != nullptr ? players->getLocalPlayer() : nullptr;
        // Without a game the index stays 0 whatever the origin. With one, origin 5 becomes the
        // local player's index (0 without a local player), and any other origin is the index
        // itself, e.g. origin 2 goes to player3Log.
        index = origin == LOCAL_PLAYER_ORIGIN ? (local != nullptr ? local->getPlayerIndex() : 0) : origin;
    }
    // An index of 4 or more reaches only the mixed history, labelled with its number.
    if (index < MIXED)
    {
        Append(index, text);
    }
    Append(MIXED, "Player ->" + std::to_string(index) + ": " + text);
    // Lines with any other origin are only recorded here. Local lines with index 0 go to the
    // clients, and any other index goes to the host.
    if (origin == LOCAL_PLAYER_ORIGIN)
    {
        if (index != 0)
        {
            multiplayer::MP_LOG_Handler::SendLogToHost(text, static_cast<std::uint8_t>(index));
        }
        else
        {
            multiplayer::MP_LOG_Handler::SendLogToClients(text, 0);
        }
    }
}

void MP_LOG_COMPONENT::SetIncomingMessage(std::string text)
{
    // Empty text is ignored, so writing an empty Incoming Message logs nothing.
    if (!text.empty())
    {
        Log(std::move(text), LOCAL_PLAYER_ORIGIN);
    }
}

MP_LOG_COMPONENT* MP_LOG_COMPONENT::GetOrCreateOnCoreEntity()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Null without a Qsf instance or core entity; the cast relies on COMPONENT_ID naming this
    // class.
    qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    return core != nullptr
               ? static_cast<MP_LOG_COMPONENT*>(core->getOrCreateComponentById(COMPONENT_ID, true))
               : nullptr;
}

void MP_LOG_COMPONENT::LogToCoreEntity(std::string text)
{
    MP_LOG_COMPONENT* component = GetOrCreateOnCoreEntity();
    if (component == nullptr)
    {
        return;
    }
    try
    {
        // Going through the reflected property runs SetIncomingMessage, so the line takes the same
        // path as a script's write. Reflection errors are dropped silently.
        camp::UserObject(*component).set("Incoming Message", text);
    }
    catch (const std::exception&)
    {
    }
}

} // namespace script
