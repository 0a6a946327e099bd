#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include "em5/network/NetworkManager.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace multiplayer_testing
{

// A game with the plug-in started and a network manager, in a working folder of its
// own. The two peers of a session take turns in this one process: a test plays one
// side, takes what it sent as bytes, switches to the other side (a new session, so
// new handlers) and delivers the bytes there.
class MultiplayerFixture : public host::testing::HostFixture
{
protected:
    MultiplayerFixture();
    ~MultiplayerFixture() override;

    em5::NetworkManager& network() { return *host().getNetworkManager(); }
    // A new session in which this peer has that player index (0 hosts it).
    void joinAs(std::uint32_t playerIndex);
    // Delivers everything the last peer sent to this one; false when a message was dropped.
    bool deliver(const std::vector<em5::multiplayer::SentOperationMessage>& messages);

    // Parses the script text and runs it under the manager as a record of its own.
    script::ScenarioHandler& runScript(const std::string& text,
                                       const std::string& globalNameBase = "Mod/mp.txt");
    // The file (and the record's full path) of the script that runScript runs as that one.
    std::filesystem::path scriptFile(std::size_t script);
    void tickScripts();
    script::Trigger& trigger(std::size_t script, std::size_t index);
    // Ids of the entity list of that script.
    std::vector<std::uint64_t> entityList(script::ScenarioHandler& handler, const std::string& name);
    std::vector<std::string> warnings();

private:
    std::vector<script::ScenarioHandler*> mHandlers;
    std::filesystem::path mPreviousFolder;
};

} // namespace multiplayer_testing
