/*
 * Checks that the byte count the update budget keeps for script texts equals what
 * script::walkKeptText finds in the stores. The fixture moves into a temporary folder so the JSON
 * files the tests write land there, and registers the plugin actions. It also gives seeded picks
 * of names, texts and entities, and loadMap swaps the script's handler and resets the map as a new
 * game would. The tests play random steps and check after each one, and check that single cases
 * give back what they kept. They also check that an update looks at all entity texts before it
 * refuses, and read the debug log at a game start.
 */
#include "EventFixture.h"
#include "SceneEntities.h"

#include "action/PluginActions.h"
#include "em5/component/BuildingComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/KeptText.h"
#include "scenario/runtime/KeptTextWalk.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/UpdateBudget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Tokens = std::vector<std::string>;
using effects_testing::SECTION_SIGN;

// Plays a long seeded sequence of what keeps and gives back text, and after each step checks that
// what the scripts are counted to keep is what a walk of the stores finds.
class KeptTextInvariantTest : public effects_testing::EventFixture
{
protected:
    // The current folder is saved before the move so the destructor can go back to it; the tests
    // write and read JSON files by relative path.
    KeptTextInvariantTest() : mPreviousFolder(fs::current_path())
    {
        fs::current_path(temporaryFolder());
        // The plugin actions that the steps run are registered on the host's action registry
        // before any test runs one.
        script::registerPluginActions(host().getActionRegistry());
    }
    ~KeptTextInvariantTest() override { fs::current_path(mPreviousFolder); }

    // A uniform number from 0 to count - 1 from the seeded generator, so each run plays the same
    // sequence; callers pass a count of at least one.
    std::size_t pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(mRandom);
    }
    // From 0 to 299 copies of one letter from a to z, so a text may be empty; for example, picks
    // of 3 and then 2 give "ccc".
    std::string text() { return std::string(pick(300), static_cast<char>('a' + pick(26))); }
    // One of four names per stem, v0 to v3 for "v", so steps often meet a name an earlier step
    // already wrote.
    std::string name(const char* stem) { return stem + std::to_string(pick(4)); }
    // An entity the scripts may write into, made when there are few.
    std::string unit()
    {
        // At least three units are made before any is reused, and after that one pick in four
        // still makes a new one.
        if (mUnits.size() < 3 || pick(4) == 0)
        {
            qsf::Entity& made = effects_testing::placeEntity(static_cast<float>(pick(100)));
            // The building component carries the LinkedEntities array and the action component
            // takes the pushed actions, so every step that names a unit can write into it.
            made.getOrCreateComponent<em5::BuildingComponent>();
            made.getOrCreateComponent<qsf::ActionComponent>();
            mUnits.push_back(made.getId());
        }
        // The id goes back as decimal text because the commands take text tokens.
        return std::to_string(mUnits[pick(mUnits.size())]);
    }
    void destroyUnit()
    {
        if (!mUnits.empty())
        {
            // The id also leaves mUnits, so later picks name only entities that still exist.
            const std::size_t index = pick(mUnits.size());
            host().getMainMap().destroyEntityById(mUnits[index]);
            mUnits.erase(mUnits.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // As a LoadMap does: the map and the script's handler go, and a new game starts with a new one.
    void loadMap()
    {
        // Only the last recorded map script is swapped.
        script::MapScript* record = manager->mapScripts.back();
        // Deleting the old handler drops the variables and lists the script held, and the count
        // must fall by what they kept.
        delete record->handler;
        record->handler = new script::ScenarioHandler();
        record->handler->SetScript(record->script);
        // The fixture's handler is pointed at the new one, so later steps write into it and not
        // into freed memory.
        handler = record->handler;
        // The entities go with the map, so their ids are forgotten just after.
        host().getMainMap().reset();
        mUnits.clear();
        // A game start, which in a debug build compares the count with the stores (see the last
        // test).
        manager->OnGameStartupFinishedMessage(qsf::MessageParameters());
    }

    // A fixed seed, so a failure's step number and kind can be played again.
    std::mt19937 mRandom{20261217};
    std::vector<std::uint64_t> mUnits;

private:
    fs::path mPreviousFolder;
};

TEST_F(KeptTextInvariantTest, TheCountIsWhatTheStoresHoldAfterEveryStep)
{
    // A tree with nesting, an array and a 500-byte string, which the JSON steps read and write
    // back.
    std::ofstream("tree.json") << R"({"a": {"b": "deep", "c": ["x", "yy"]}, "long": ")"
                               << std::string(500, 'l') << "\"}";
    // Each step keeps or gives back text in one way. A step's index is the kind reported when a
    // check fails.
    const std::vector<std::function<void()>> steps{
        [&] {
            run(Tokens{"SetStringVariableToValue", name("v"), text()});
        },
        [&] {
            // A name ending in SECTION_SIGN writes a shared variable rather than the script's own.
            run(Tokens{"SetStringVariableToValue", name("s") + SECTION_SIGN, text()});
        },
        [&] {
            run(Tokens{"AppendStringToStringVar", name("v"), text()});
        },
        [&] {
            // Here the sign goes in front, the form SetLocalEntityListGlobal also uses for shared
            // names.
            run(Tokens{"AppendStringToStringVar", SECTION_SIGN + name("s"), text()});
        },
        [&] { handler->EraseLocalStringVariable(name("v")); },
        [&] { manager->globalStringVariables.erase(name("s") + SECTION_SIGN); },
        [&] {
            run(Tokens{"CreateJsonRoot", name("R")});
        },
        [&] {
            // Reading replaces the whole root R, so the text of the tree it held must be given
            // back.
            run(Tokens{"ReadJson", name("R"), "tree.json"});
        },
        [&] {
            run(Tokens{"AddValueToRoot", name("R"), name("k") + "." + name("k"), text()});
        },
        [&] {
            // a.b is in tree.json, so after a ReadJson this replaces a value already kept rather
            // than adding one.
            run(Tokens{"AddValueToRoot", name("R"), "a.b", text()});
        },
        [&] {
            run(Tokens{"AddValueListToRoot", name("R"), name("k"), name("L")});
        },
        [&] {
            // Written back to tree.json, so later ReadJson steps may read a tree the steps built.
            run(Tokens{"WriteJson", name("R"), "tree.json"});
        },
        [&] {
            run(Tokens{"AddValueToValueList", name("L"), std::to_string(pick(20))});
        },
        [&] {
            run(Tokens{"GetValueFromJson", name("R"), "a.c", name("L"), "std::string", "true"});
        },
        [&] {
            run(Tokens{"SetName", unit(), text()});
        },
        [&] {
            run(Tokens{"SetComponentProperty", unit(), "qsf::MetadataComponent", "Name", text()});
        },
        [&]
        {
            // Entries come from 0 to 4, so adds and the removes of the next step often meet the
            // same entry.
            run(Tokens{"AddEntryToPropertyArray", unit(), "em5::BuildingComponent", "LinkedEntities",
                       std::to_string(pick(5))});
        },
        [&]
        {
            run(Tokens{"RemoveEntryFromPropertyArray", unit(), "em5::BuildingComponent", "LinkedEntities",
                       std::to_string(pick(5))});
        },
        [&] {
            // Queued actions hold their own copy of the text, which must be counted until it goes.
            run(Tokens{"PushSetCampPropertyAction", unit(), "qsf::MetadataComponent", "Name", text()});
        },
        [&] {
            run(Tokens{"PushWaitUntilPropertyIsValueAction", unit(), "qsf::MetadataComponent", "Name",
                       text()});
        },
        [&] { tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(0.1)); },
        [&] {
            run(Tokens{"StartScriptedEvent", std::to_string(pick(3)), text()});
        },
        [&] {
            run(Tokens{"SetScriptedScenarioName", std::to_string(pick(3)), text()});
        },
        [&] {
            // Two ids in one token, split by a space; the same unit may come twice.
            run(Tokens{"AddEntityToEntityList", unit() + " " + unit(), name("E")});
        },
        [&] {
            run(Tokens{"AddEntityToEntityList", unit(), name("E") + SECTION_SIGN});
        },
        [&] {
            run(Tokens{"RemoveInvalidEntitiesFromList", name("E")});
        },
        [&] {
            run(Tokens{"RemoveAllEntitiesWithComponent", name("E") + SECTION_SIGN, "em5::BuildingComponent"});
        },
        [&] {
            run(Tokens{"ClearEntityIdList", name("E"), pick(2) == 0 ? "true" : "false"});
        },
        [&] {
            run(Tokens{"ClearEntityIdList", name("E") + SECTION_SIGN, pick(2) == 0 ? "true" : "false"});
        },
        [&] { manager->globalEntityLists.erase(name("E") + SECTION_SIGN); },
        [&] {
            run(Tokens{"SetLocalEntityListGlobal", name("E")});
        },
        [&] { destroyUnit(); },
        [&] { loadMap(); },
    };
    // UpdateBudget::get gives the budget every step counts into, so the loop compares totals and
    // not what one step added.
    script::UpdateBudget& budget = script::UpdateBudget::get();
    for (std::size_t step = 0; step < 3000; ++step)
    {
        // Each step is its own update, as texts in entities are looked at when an update starts.
        budget.startUpdate();
        const std::size_t chosen = pick(steps.size());
        {
            // The step runs under a share of one or both peers, picked at random; the scope closes
            // before the walk.
            const script::UpdateBudget::ShareScope share(pick(2) == 0 ? script::FillShare::ONE_PEER
                                                                      : script::FillShare::BOTH_PEERS);
            steps[chosen]();
        }
        // The walk counts what the stores hold now, and after every step it must equal the running
        // count, not only at the end.
        const std::size_t walked = script::walkKeptText();
        // ASSERT stops at the first mismatch, and the message gives the step and kind to play
        // again.
        ASSERT_EQ(budget.fill().keptTextBytes(), walked) << "step " << step << ", kind " << chosen;
    }
    // Everything goes with its store.
    manager.reset();
    // The fixture's handler pointer is cleared because the store it pointed into is gone with the
    // manager.
    handler = nullptr;
    host().getMainMap().reset();
    const std::size_t walked = script::walkKeptText();
    EXPECT_EQ(budget.fill().keptTextBytes(), walked);
}

// Each store gives back all it kept when it is replaced, cleared or goes.
TEST_F(KeptTextInvariantTest, EachStoreGivesBackWhatItKeptWhenReplacedClearedOrGone)
{
    // value.json holds one six-byte value, array.json an empty array, and empty.json nothing.
    std::ofstream("value.json") << R"({"k": "abcdef"})";
    std::ofstream("array.json") << R"({"a": []})";
    std::ofstream("empty.json") << "{}";
    qsf::Entity& house = effects_testing::placeEntity(1.0f);
    house.getOrCreateComponent<em5::BuildingComponent>();
    const std::string houseId = std::to_string(house.getId());
    std::string unitId;
    // node is what each kept JSON value adds on top of its text, and id is what one entity id in a
    // list adds.
    const std::size_t node = script::FillLimit::BYTES_PER_KEPT_VALUE;
    const std::size_t id = script::EntityIdList::BYTES_PER_ID;
    // keep must raise the count by exactly kept, and giveBack must bring it back to where it was.
    struct Case
    {
        std::string name;
        std::function<void()> keep;
        std::size_t kept;
        std::function<void()> giveBack;
    };
    const std::vector<Case> cases{
        {"a string variable, erased",
         [&] {
             run(Tokens{"SetStringVariableToValue", "v", "abcdef"});
         },
         6, [&] { handler->EraseLocalStringVariable("v"); }},
        {"a shared string variable, emptied",
         [&] {
             run(Tokens{"SetStringVariableToValue", "s" + SECTION_SIGN, "abcdef"});
         },
         6,
         [&] {
             run(Tokens{"SetStringVariableToValue", "s" + SECTION_SIGN, ""});
         }},
        {"a tree, replaced by CreateJsonRoot",
         [&] {
             // Kept is 1 + 6 + node: the one-byte key k, the six bytes of abcdef, and one node.
             run(Tokens{"AddValueToRoot", "R", "k", "abcdef"});
         },
         1 + 6 + node,
         [&] {
             run(Tokens{"CreateJsonRoot", "R"});
         }},
        {"a tree, replaced by ReadJson",
         [&] {
             // value.json gives the same key and value as the case before, so the same 1 + 6 +
             // node is kept.
             run(Tokens{"ReadJson", "R", "value.json"});
         },
         1 + 6 + node,
         [&] {
             run(Tokens{"ReadJson", "R", "empty.json"});
         }},
        {"a value list, replaced by GetValueFromJson",
         [&]
         {
             // Kept is 1 + node for the key a and its empty array in E, then 6 + node for abcdef
             // in L.
             run(Tokens{"ReadJson", "E", "array.json"});
             run(Tokens{"AddValueToValueList", "L", "abcdef"});
         },
         1 + node + 6 + node,
         [&]
         {
             // Reading the empty array a into L replaces L's one entry, and a new root for E gives
             // back its tree.
             run(Tokens{"GetValueFromJson", "E", "a", "L", "std::string", "true"});
             run(Tokens{"CreateJsonRoot", "E"});
         }},
        {"an entity's name, when the entity goes",
         [&] {
             run(Tokens{"SetName", unitId, "abcdef"});
         },
         6, [&] { host().getMainMap().destroyEntityById(std::stoull(unitId)); }},
        {"an array entry, removed",
         [&] {
             // Kept is 5, the length of 12345 as text.
             run(Tokens{"AddEntryToPropertyArray", houseId, "em5::BuildingComponent", "LinkedEntities",
                        "12345"});
         },
         5,
         [&]
         {
             run(Tokens{"RemoveEntryFromPropertyArray", houseId, "em5::BuildingComponent", "LinkedEntities",
                        "12345"});
         }},
        {"an array entry, when another entity takes its entity's id",
         [&]
         {
             // The unit is placed with only an action component, so the building component is
             // added before its array can take an entry.
             host()
                 .getMainMap()
                 .getEntityById(std::stoull(unitId))
                 ->getOrCreateComponent<em5::BuildingComponent>();
             run(Tokens{"AddEntryToPropertyArray", unitId, "em5::BuildingComponent", "LinkedEntities",
                        "12345"});
         },
         5,
         [&]
         {
             // Written into before any update looks at it: the new entity holds only its own entry.
             host().getMainMap().destroyEntityById(std::stoull(unitId));
             // A new entity takes the same id, and the add and remove of 1 happen before
             // startUpdate looks. The count must still drop by the old entry's 5.
             host()
                 .getMainMap()
                 .createEntityWithId(std::stoull(unitId))
                 ->getOrCreateComponent<em5::BuildingComponent>();
             run(Tokens{"AddEntryToPropertyArray", unitId, "em5::BuildingComponent", "LinkedEntities", "1"});
             run(Tokens{"RemoveEntryFromPropertyArray", unitId, "em5::BuildingComponent", "LinkedEntities",
                        "1"});
         }},
        {"an action's copy, when its entity goes",
         [&] {
             run(Tokens{"PushWaitUntilPropertyIsValueAction", unitId, "qsf::MetadataComponent", "Name",
                        "abcdef"});
         },
         6, [&] { host().getMainMap().destroyEntityById(std::stoull(unitId)); }},
        {"an entity list, emptied",
         [&] {
             // Two ids cost 2 * id, however many digits they have.
             run(Tokens{"AddEntityToEntityList", houseId + " " + unitId, "E"});
         },
         2 * id,
         [&] {
             run(Tokens{"ClearEntityIdList", "E", "false"});
         }},
        {"an entity list's id, removed",
         [&] {
             run(Tokens{"AddEntityToEntityList", houseId, "E"});
         },
         id,
         [&] {
             run(Tokens{"RemoveAllEntitiesWithComponent", "E", "em5::BuildingComponent"});
         }},
        {"a shared entity list, erased",
         [&] {
             run(Tokens{"AddEntityToEntityList", houseId, "E" + SECTION_SIGN});
         },
         id,
         [&] {
             // With true, the shared list is erased; the emptied case passes false.
             run(Tokens{"ClearEntityIdList", "E" + SECTION_SIGN, "true"});
         }},
        {"a script's own entity list, moved to its shared name and erased there",
         [&] {
             run(Tokens{"AddEntityToEntityList", houseId, "M"});
         },
         id,
         [&]
         {
             // The list moves to SECTION_SIGN + "M", so the erase must use that name.
             run(Tokens{"SetLocalEntityListGlobal", "M"});
             manager->globalEntityLists.erase(SECTION_SIGN + "M");
         }},
        {"a script's own entity list, when the script goes",
         [&] {
             run(Tokens{"AddEntityToEntityList", houseId, "E"});
         },
         id, [&] { loadMap(); }},
        {"a script's own variable, when the script goes",
         [&] {
             run(Tokens{"SetStringVariableToValue", "v", "abcdef"});
         },
         6, [&] { loadMap(); }},
    };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh unit for each case, as some cases destroy theirs.
        qsf::Entity& unit = effects_testing::placeEntity(0.0f);
        unit.getOrCreateComponent<qsf::ActionComponent>();
        unitId = std::to_string(unit.getId());
        // The count is read after an update starts, so looks made at the start do not change it
        // mid-case.
        budget.startUpdate();
        const std::size_t before = budget.fill().keptTextBytes();
        c.keep();
        // Only the difference is compared, so what earlier cases left behind does not matter.
        EXPECT_EQ(budget.fill().keptTextBytes() - before, c.kept);
        c.giveBack();
        // Texts in entities are looked at as updates start.
        budget.startUpdate();
        EXPECT_EQ(budget.fill().keptTextBytes(), before);
    }
}

// Before a refusal every update looks once at all the texts in entities, not only at the few it
// looks at as it starts: a text whose entity went makes room at once.
TEST_F(KeptTextInvariantTest, EveryUpdateLooksForGoneTextsBeforeItRefuses)
{
    script::UpdateBudget& budget = script::UpdateBudget::get();
    std::vector<std::uint64_t> named;
    // Three times as many named entities as an update's start looks at, so the last one is past
    // that first look.
    for (std::size_t made = 0; made < 3 * script::EntityTexts::LOOKED_AT_EACH_UPDATE; ++made)
    {
        named.push_back(effects_testing::placeEntity(static_cast<float>(made)).getId());
        run(Tokens{"SetName", std::to_string(named.back()), "abcdef"});
    }
    // filler keeps whatever room is left up to MAX_KEPT_TEXT_BYTES, so the budget is full.
    script::KeptText filler;
    filler.keep(script::FillLimit::MAX_KEPT_TEXT_BYTES - budget.fill().keptTextBytes());
    budget.startUpdate();
    // Six more bytes for SetName are refused while the budget is full.
    EXPECT_FALSE(budget.mayKeepText("SetName", 6, 0));
    // Past what the next update's start looks at.
    host().getMainMap().destroyEntityById(named.back());
    budget.startUpdate();
    // Before refusing, the update looks at all entity texts, finds the name whose entity went and
    // gives back its six bytes, so the same request now fits.
    EXPECT_TRUE(budget.mayKeepText("SetName", 6, 0));
}

// A debug build tells at a game start when the count is not what the stores hold.
TEST_F(KeptTextInvariantTest, AGameStartTellsWhenTheCountIsNotWhatTheStoresHold)
{
    run(Tokens{"SetStringVariableToValue", "v", "abcdef"});
    loadMap();
    // A count that matches the stores gives no error at a game start.
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());
    // Five bytes are counted with nothing kept behind them, so the next game start finds a count
    // of 5 and stores holding 0.
    script::UpdateBudget::get().fill().keepText(script::FillShare::BOTH_PEERS, 5);
    loadMap();
#ifndef NDEBUG
    // Only a debug build checks, so the log is compared only when NDEBUG is not defined.
    EXPECT_EQ(
        logTextsAt(qsf::LOG_ERROR),
        std::vector<std::string>{"The scripts are counted to keep 5 bytes of text, but their stores hold 0"});
#endif
}

} // namespace
