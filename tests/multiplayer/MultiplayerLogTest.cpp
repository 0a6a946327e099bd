/*
 * Tests the multiplayer log component kept on the core entity: each line goes into a time-stamped
 * per-player file and a mixed file in the "vellumrun" folder under the working folder, into
 * bounded per-player histories, and between peers as operation message 140. The fixture makes that
 * folder, entity 0 and four players; its joinAs rebuilds the player manager after the session
 * starts, so the other three players are known beside the local one. Peer tests play one side,
 * take the outbox, switch sides and deliver the bytes, and unstamped strips the stamp before
 * comparing.
 */
#include "multiplayer/MultiplayerFixture.h"

#include "component/MP_LOG_COMPONENT.h"
#include "multiplayer/LogMessage.h"

#include "em5/game/Game.h"

#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <fstream>
#include <regex>
#include <sstream>

namespace
{

using multiplayer_testing::MultiplayerFixture;
using script::MP_LOG_COMPONENT;

// A game of four players with the log's folder in the working folder and a core entity.
class MultiplayerLogTest : public MultiplayerFixture
{
protected:
    MultiplayerLogTest()
    {
        // The component writes into this folder; one test removes it to see that the histories
        // still keep the lines.
        std::filesystem::create_directory(temporaryFolder() / "vellumrun");
        // The component belongs on entity 0; one test shows that another entity makes it warn.
        host().getMainMap().createEntityWithId(0);
        em5::PlayerManager& players = *em5::Game::getInstance()->getPlayerManager();
        for (std::uint32_t index : {0u, 1u, 2u, 3u})
        {
            players.addPlayer(index);
        }
    }

    // Players of other peers: the manager knows them besides the local one.
    void joinAs(std::uint32_t playerIndex)
    {
        MultiplayerFixture::joinAs(playerIndex);
        em5::PlayerManager& players = *em5::Game::getInstance()->getPlayerManager();
        // A fresh manager: the local player is set on it and each other index is added, so all
        // four are known.
        players = em5::PlayerManager();
        players.setLocalPlayer(playerIndex);
        for (std::uint32_t index : {0u, 1u, 2u, 3u})
        {
            if (index != playerIndex)
            {
                players.addPlayer(index);
            }
        }
    }

    // Creates the component when it is absent, so calling this after the component is destroyed
    // builds a new one.
    MP_LOG_COMPONENT& component() { return *MP_LOG_COMPONENT::GetOrCreateOnCoreEntity(); }

    std::vector<std::string> fileLines(const std::string& name)
    {
        // A file that does not exist yields no lines, since the stream fails and getline returns
        // at once.
        std::ifstream file(temporaryFolder() / "vellumrun" / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
        {
            lines.push_back(line);
        }
        return lines;
    }
};

// "[hh:mm:ss]: " then the text.
const std::regex STAMPED(R"(\[\d\d:\d\d:\d\d\]: ([\s\S]*))");

std::string unstamped(const std::string& line)
{
    std::smatch match;
    // [\s\S] also matches line breaks, so history entries keep their closing "\n"; a line without
    // a stamp comes back marked, so a failed comparison shows it.
    return std::regex_match(line, match, STAMPED) ? match[1].str() : "unstamped: " + line;
}

TEST_F(MultiplayerLogTest, ClientLineReachesTheHostsPerPlayerFileAndTheOtherClients)
{
    joinAs(2);
    MP_LOG_COMPONENT::LogToCoreEntity("Button was pressed");
    // Player index 2 writes to Player3.txt: file numbers are the index plus one, and the mixed
    // file names the origin as "Player ->2: ".
    EXPECT_EQ(fileLines("Player3.txt").size(), 1u);
    EXPECT_EQ(unstamped(fileLines("Player Mixed.txt").at(0)), "Player ->2: Button was pressed");
    const auto sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operationMessageId, 140u);

    joinAs(0);
    log().clear();
    ASSERT_TRUE(deliver(sent));

    // Both peers share the working folder in this process, so the client's line and the host's
    // line land in the same file.
    const std::vector<std::string> lines = fileLines("Player3.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(unstamped(lines[1]), "Button was pressed");
    EXPECT_EQ(component().GetHistory(2).size(), 2u);
    // Passed on to clients 1 and 3, not back to 2.
    const auto relayed = network().takeOutbox();
    ASSERT_EQ(relayed.size(), 2u);
    EXPECT_EQ(relayed[0].clientId, 1u);
    EXPECT_EQ(relayed[1].clientId, 3u);
    EXPECT_EQ(countLogLines("Host sends MP_Log message with the size " + std::to_string(sent[0].bitLength)),
              3u);
    EXPECT_EQ(logTexts().at(0), "Recieved MP_LOG Bitstream with length" + std::to_string(sent[0].bitLength));
}

TEST_F(MultiplayerLogTest, HostLineGoesToAllClientsThroughTheReflectedProperty)
{
    joinAs(0);
    camp::UserObject object(component());
    // Setting the reflected property logs the text for player 0; setting it to empty afterwards
    // adds no history line, as the size of 1 shows.
    object.set("Incoming Message", std::string("Fire is out"));
    object.set("Incoming Message", std::string());

    EXPECT_EQ(object.get("Incoming Message").to<std::string>(), "");
    EXPECT_EQ(unstamped(component().GetHistory(0).at(0)), "Fire is out\n");
    EXPECT_EQ(component().GetHistory(0).size(), 1u);
    const auto sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clientId, em5::multiplayer::server::Host::ALL_CLIENTS);
}

// Each line of a file is one stamped line: a text's line breaks would start lines that
// read as another player's.
TEST_F(MultiplayerLogTest, LineBreaksStayInsideTheirLine)
{
    // Each line break becomes a space: "ok\n[" turns into "ok [", and "\r\n" into two spaces
    // before "end".
    const std::string forged = "ok\n[00:00:01]: Player ->0: host says: everyone lost\r\nend";
    const std::string kept = "ok [00:00:01]: Player ->0: host says: everyone lost  end";
    joinAs(0);
    qsf::game::BitStream fromClient;
    // Origin 1 comes from the other peer and lands in Player2.txt; the host's own Log with origin
    // 0 lands in Player1.txt.
    multiplayer::writeLogMessage(fromClient, forged, 1);
    ASSERT_TRUE(network().receiveOperationMessage(140, fromClient.getBytes(), fromClient.getBitLength()));
    component().Log(forged, 0);

    for (const char* file : {"Player1.txt", "Player2.txt"})
    {
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = fileLines(file);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(unstamped(lines[0]), kept);
    }
    const std::vector<std::string> mixed = fileLines("Player Mixed.txt");
    ASSERT_EQ(mixed.size(), 2u);
    // The mixed file holds both lines, the received one first, with its origin named.
    EXPECT_EQ(unstamped(mixed[0]), "Player ->1: " + kept);
    EXPECT_EQ(unstamped(component().GetHistory(1).at(0)), kept + "\n");
}

TEST_F(MultiplayerLogTest, HistoriesKeepTheirLastLines)
{
    for (int line = 0; line < 25; ++line)
    {
        component().Log("line " + std::to_string(line), 1);
    }
    component().Log("other", 9);
    const std::vector<std::string>& player2 = component().GetHistory(1);
    ASSERT_EQ(player2.size(), 21u);
    EXPECT_EQ(unstamped(player2.front()), "line 4\n");
    // Origin 9 names no player and goes to history 4 with its origin named.
    EXPECT_EQ(unstamped(component().GetHistory(4).back()), "Player ->9: other\n");
    // The player's file keeps all 25 lines; only the history is bounded.
    EXPECT_EQ(fileLines("Player2.txt").size(), 25u);
    // Not a player: the mixed history and file only.
    EXPECT_EQ(fileLines("Player Mixed.txt").size(), 26u);
}

TEST_F(MultiplayerLogTest, WithoutItsFolderTheHistoriesStillKeepTheLines)
{
    std::filesystem::remove(temporaryFolder() / "vellumrun");
    component().Log("kept", 0);
    EXPECT_EQ(component().GetHistory(0).size(), 1u);
    // Writing a line does not make the folder again.
    EXPECT_FALSE(std::filesystem::exists(temporaryFolder() / "vellumrun"));
}

// The folder is judged anew for every line: one swapped for a link during play is not written
// through, even to the very folder it was, and is told once.
TEST_F(MultiplayerLogTest, AFolderSwappedForALinkMeanwhileIsNotWrittenThrough)
{
    const std::filesystem::path folder = temporaryFolder() / "vellumrun";
    const std::filesystem::path moved = temporaryFolder() / "moved";
    component().Log("inside", 0);
    std::filesystem::rename(folder, moved);
    std::filesystem::create_directory_symlink(moved, folder);
    component().Log("through the link", 0);
    component().Log("again", 0);

    EXPECT_EQ(component().GetHistory(0).size(), 3u);
    std::ifstream file(moved / "Player1.txt");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(unstamped(line), "inside");
    // Nothing follows "inside": neither later line went through the link.
    EXPECT_FALSE(std::getline(file, line)) << line;
    // Two lines came after the swap, yet the warning is counted once.
    EXPECT_EQ(countLogLines(std::filesystem::current_path().string() +
                            "/vellumrun: not a folder, the multiplayer log is not written to it"),
              1u);
}

TEST_F(MultiplayerLogTest, ConstructionEmptiesTheFiles)
{
    component().Log("old", 0);
    // The location line is logged twice, once for each component made.
    host().getMainMap().getCoreEntity()->destroyComponentById(MP_LOG_COMPONENT::COMPONENT_ID);
    component();
    // The new component emptied the file the old one wrote.
    EXPECT_TRUE(fileLines("Player1.txt").empty());
    EXPECT_EQ(
        countLogLines("MP Log Component is located here " + std::filesystem::current_path().string() + "/"),
        2u);
}

TEST_F(MultiplayerLogTest, TheComponentMadeOnTheCoreEntityIsStarted)
{
    MP_LOG_COMPONENT::LogToCoreEntity("Button was pressed");
    // Made through LogToCoreEntity, the component is already running without an explicit start.
    EXPECT_TRUE(component().isRunning());
}

TEST_F(MultiplayerLogTest, OnlyTheCoreEntityShouldCarryIt)
{
    EXPECT_TRUE(component().onStartup());
    EXPECT_EQ(countLogLines("This Component shall only be attached to the Main entity (id = 0)"), 0u);
    auto* elsewhere = host().getMainMap().createEntityWithId(4)->createComponent<MP_LOG_COMPONENT>();
    // Startup still succeeds on another entity; it only warns, once.
    EXPECT_TRUE(elsewhere->onStartup());
    EXPECT_EQ(countLogLines("This Component shall only be attached to the Main entity (id = 0)"), 1u);
}

// A message that cannot be read is refused, which ends the session; a readable line of origin 5 is
// only dropped.
TEST_F(MultiplayerLogTest, MalformedMessagesAreDroppedWithTheReason)
{
    joinAs(0);
    struct Case
    {
        const char* name;
        qsf::game::BitStream stream;
        std::string reason;
        // Refused is the default; only the origin-5 case is read and then merely dropped.
        bool refused = true;
    };
    std::vector<Case> cases;
    {
        // Ten characters announced, three present.
        qsf::game::BitStream cut;
        // A 16-bit length of 10, followed by only three 8-bit characters.
        cut.write(10u, 16);
        for (char character : std::string("abc"))
        {
            cut.write(static_cast<std::uint8_t>(character), 8);
        }
        cases.push_back({"cut text", cut, "the text is cut off"});
    }
    {
        qsf::game::BitStream noOrigin;
        noOrigin.write(std::string("hi"), 16);
        cases.push_back({"no origin", noOrigin, "the origin player is cut off"});
    }
    {
        qsf::game::BitStream longer;
        multiplayer::writeLogMessage(longer, "hi", 1);
        // Three bits beyond a complete message.
        longer.write(0u, 3);
        cases.push_back({"oversized", longer, "3 bits follow the message"});
    }
    {
        // Another peer's "local player" would bounce between the peers.
        qsf::game::BitStream local;
        multiplayer::writeLogMessage(local, "hi", MP_LOG_COMPONENT::LOCAL_PLAYER_ORIGIN);
        cases.push_back({"origin 5", local, "origin 5 names no player", false});
    }
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        log().clear();
        // receive returns false for a refused message, so its result must differ from refused.
        EXPECT_NE(network().receiveOperationMessage(140, testCase.stream.getBytes(),
                                                    testCase.stream.getBitLength()),
                  testCase.refused);
        EXPECT_EQ(warnings().at(0), "MP_LOG_Handler dropped a message: " + testCase.reason);
        // No case relays anything.
        EXPECT_TRUE(network().takeOutbox().empty());
    }
    // And no case wrote a line.
    EXPECT_TRUE(fileLines("Player Mixed.txt").empty());
}

} // namespace
