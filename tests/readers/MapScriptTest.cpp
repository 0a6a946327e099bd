/*
 * Tests map-script records and their manager: mode lookup from text, how deleting a record frees
 * its handler and parsed script, and what the manager owns. RecordingCondition and
 * RecordingHandler append to a shared events vector from their destructors, and newRecord builds a
 * record whose script holds one such condition plus, when running, one such handler, so the order
 * of event strings shows what was freed and when. The manager tests also check that constructing a
 * manager stores it in gMapScriptManager and destroying it clears that pointer, and that its
 * global stores die with it.
 */
#include "testing/HostFixture.h"

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using script::MapScriptManager;

TEST(MapScriptMode, FromModeText)
{
    // Only the five exact upper-case names map to 0 through 4; a different case, a trailing blank,
    // a shortened name or empty text all give 5.
    const std::vector<std::pair<std::string, std::uint32_t>> cases = {
        {"GAME_STARTUP", 0},
        {"MAP_STARTUP", 1},
        {"TEMPORARY", 2},
        {"EDITOR_STARTUP", 3},
        {"MAP_STARTUP_SIMULATION", 4},
        {"map_startup", 5},
        {"Map_Startup", 5},
        {"MAP_STARTUP ", 5},
        {"MAP_STARTUP_SIM", 5},
        {"", 5},
    };
    for (const auto& [text, mode] : cases)
    {
        EXPECT_EQ(MapScriptManager::GetMapScriptMode(text), mode) << '"' << text << '"';
    }
    // A default-built record starts with the invalid-mode constant, not any parsed mode.
    EXPECT_EQ(script::MapScript().mode, script::INVALID_MAP_SCRIPT_MODE);
}

// Writes into `events` when it is destroyed, so a test sees what was freed and in
// which order.
struct RecordingCondition : script::Condition
{
    explicit RecordingCondition(std::vector<std::string>& events) : mEvents(events) {}
    ~RecordingCondition() override { mEvents.push_back("script"); }
    // Held by reference, so the events vector must outlive every object newRecord creates.
    std::vector<std::string>& mEvents;
};

struct RecordingHandler : script::ScenarioHandler
{
    explicit RecordingHandler(std::vector<std::string>& events) : mEvents(events) {}
    ~RecordingHandler() override { mEvents.push_back("handler"); }
    std::vector<std::string>& mEvents;
};

// Returns a heap record the caller must delete; its script has one trigger holding one
// RecordingCondition, so freeing the script's conditions emits exactly one "script" event.
script::MapScript* newRecord(std::vector<std::string>& events, bool running)
{
    auto* record = new script::MapScript;
    record->script = new script::Script;
    record->script->triggers.emplace_back().conditions.push_back(new RecordingCondition(events));
    // A non-running record leaves handler at its default, so deleting it must cope with no
    // handler.
    if (running)
    {
        record->handler = new RecordingHandler(events);
    }
    return record;
}

TEST(MapScript, DeletingARecordDeletesItsHandlerThenItsScript)
{
    std::vector<std::string> events;
    // The handler's event must come before the script's, fixing the order of deletion.
    delete newRecord(events, true);
    EXPECT_EQ(events, (std::vector<std::string>{"handler", "script"}));

    events.clear();
    delete newRecord(events, false);
    EXPECT_EQ(events, std::vector<std::string>{"script"});

    // A record with neither script nor handler set must delete cleanly; it emits nothing since no
    // recording objects exist.
    delete new script::MapScript; // neither parsed nor running
}

class MapScriptManagerTest : public host::testing::HostFixture
{
};

TEST_F(MapScriptManagerTest, DestroyingTheManagerDeletesEachRecordOnce)
{
    std::vector<std::string> events;
    // Building the manager is enough to register it in the global pointer.
    auto manager = std::make_unique<MapScriptManager>(false);
    EXPECT_EQ(script::gMapScriptManager, manager.get());
    manager->mapScripts.push_back(newRecord(events, true));
    manager->mapScripts.push_back(newRecord(events, false));

    // Two records, one running, give three events: handler then script for the first, script for
    // the second; a record deleted twice would add extra events.
    manager.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"handler", "script", "script"}));
    EXPECT_EQ(script::gMapScriptManager, nullptr);
}

TEST_F(MapScriptManagerTest, GlobalStoresLiveAsLongAsTheManager)
{
    const std::string globalName = "Score\xA7"; // the section sign as the game writes it
    auto manager = std::make_unique<MapScriptManager>(false);
    EXPECT_TRUE(manager->globalNumericVariables.empty());
    EXPECT_TRUE(manager->globalStringVariables.empty());
    EXPECT_TRUE(manager->globalEntityLists.empty());
    EXPECT_TRUE(manager->mapScripts.empty());

    // The same name goes into three separate stores, each of which ends up with one entry.
    manager->globalNumericVariables.set(globalName, 3.5f);
    manager->globalStringVariables.set(globalName, "text");
    manager->globalEntityLists.set(globalName, std::vector<std::uint64_t>{7, 9});
    manager->DoShutdown(); // a game shut-down keeps them
    ASSERT_EQ(manager->globalNumericVariables.size(), 1u);
    // entries() exposes name-value pairs, and the stored number is still 3.5 after the shut-down.
    EXPECT_EQ(manager->globalNumericVariables.entries()[0].second, 3.5f);
    EXPECT_EQ(manager->globalEntityLists.size(), 1u);

    // A fresh manager starts empty, so the stores belong to each manager and do not outlive it.
    manager.reset();
    manager = std::make_unique<MapScriptManager>(false);
    EXPECT_TRUE(manager->globalNumericVariables.empty());
    EXPECT_TRUE(manager->globalStringVariables.empty());
    EXPECT_TRUE(manager->globalEntityLists.empty());
}

} // namespace
