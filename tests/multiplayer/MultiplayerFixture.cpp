/*
 * Sets up a game with the plug-in running and a network manager present, inside a temporary
 * working folder that the destructor leaves again. runScript writes each script text to its own
 * numbered file, parses it, adds a startup record for it to the global map-script manager and
 * starts its handler. Handlers are kept in run order, and that order is the script index that
 * trigger and scriptFile take.
 */
#include "multiplayer/MultiplayerFixture.h"

#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScriptFileParser.h"

#include "em5/game/Game.h"

#include <fstream>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace multiplayer_testing
{

MultiplayerFixture::MultiplayerFixture()
{
    // The multiplayer log writes into the working folder.
    mPreviousFolder = std::filesystem::current_path();
    std::filesystem::current_path(temporaryFolder());
    host().setMode(qsf::HostMode::GAME);
    host().setNetworkManagerPresent(true);
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    log().clear();
}

MultiplayerFixture::~MultiplayerFixture()
{
    host().setNetworkManagerPresent(false);
    std::filesystem::current_path(mPreviousFolder);
}

void MultiplayerFixture::joinAs(std::uint32_t playerIndex)
{
    // The local player is set before the session starts, and only player 0 starts it as host.
    em5::Game::getInstance()->getPlayerManager()->setLocalPlayer(playerIndex);
    network().startSession(playerIndex == 0);
}

bool MultiplayerFixture::deliver(const std::vector<em5::multiplayer::SentOperationMessage>& messages)
{
    bool allRead = true;
    for (const auto& message : messages)
    {
        // The receive call stands before && so it runs for every message even after one is
        // refused; a single refusal still makes the result false.
        allRead =
            network().receiveOperationMessage(message.operationMessageId, message.bytes, message.bitLength) &&
            allRead;
    }
    return allRead;
}

script::ScenarioHandler& MultiplayerFixture::runScript(const std::string& text,
                                                       const std::string& globalNameBase)
{
    // Named by the count of scripts run so far: the first is script0.txt, the second script1.txt.
    const std::filesystem::path path = scriptFile(mHandlers.size());
    std::ofstream(path, std::ios::binary) << text;
    auto* record = new script::MapScript();
    record->mode = script::MAP_STARTUP;
    record->fullPath = path.string();
    // Two scripts run with the same base and a trigger of the same name get the same hash, which
    // the read-effect test relies on.
    record->script = script::ScriptFileParser().LoadScript(path.string(), globalNameBase);
    record->handler = new script::ScenarioHandler();
    record->handler->SetScript(record->script);
    script::gMapScriptManager->mapScripts.push_back(record);
    record->handler->StartScript(0);
    mHandlers.push_back(record->handler);
    return *record->handler;
}

std::filesystem::path MultiplayerFixture::scriptFile(std::size_t script)
{
    return temporaryFolder() / ("script" + std::to_string(script) + ".txt");
}

void MultiplayerFixture::tickScripts()
{
    // Every running script updates on the same job.
    if (!mHandlers.empty())
    {
        tick(mHandlers.front()->updateJobProxy.getJobId(), qsf::Time::fromMilliseconds(100));
    }
}

script::Trigger& MultiplayerFixture::trigger(std::size_t script, std::size_t index)
{
    return mHandlers.at(script)->GetScript()->triggers.at(index);
}

std::vector<std::uint64_t> MultiplayerFixture::entityList(script::ScenarioHandler& handler,
                                                          const std::string& name)
{
    return handler.GetEntityIdsFromString(name);
}

std::vector<std::string> MultiplayerFixture::warnings()
{
    std::vector<std::string> lines;
    for (const auto& line : log().getLines())
    {
        if (line.severity == qsf::LOG_WARNING)
        {
            lines.push_back(line.text);
        }
    }
    return lines;
}

} // namespace multiplayer_testing
