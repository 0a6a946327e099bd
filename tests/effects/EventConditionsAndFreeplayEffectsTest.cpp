/*
 * Tests the script event conditions against the freeplay events that are running, and the freeplay
 * effects that start events, add event pools and switch freeplay off. `check` builds a condition
 * from its tokens through the condition factory and evaluates it with the fixture's handler at
 * time zero. `addScenarioEvent` triggers a script event through the freeplay system and then
 * relabels it with an id and type. Effects run through `run`, and their results are read back
 * through `events`, `infoLines` and `shown`.
 */
#include "EventFixture.h"

#include "component/EventTargetComponent.h"
#include "scenario/condition/event/ScenarioConditions_Event.h"

#include "em5/component/EboxComponent.h"
#include "em5/debug/GameDebugGroup.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/game/EntityHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using effects_testing::EventFixture;
using Tokens = std::vector<std::string>;

class EventConditionsTest : public EventFixture
{
protected:
    // The answer of the condition line, 1 holds and 0 does not.
    std::uint32_t check(Tokens tokens)
    {
        std::unique_ptr<script::Condition> record(
            script::ScenarioConditions_Event::CreateCondition(std::move(tokens)));
        EXPECT_NE(record, nullptr);
        // When the factory rejects the tokens, 2 is returned, which matches neither 1 nor 0, so
        // every expectation on that line also fails and points at the bad tokens.
        return record != nullptr
                   ? script::ScenarioConditions_Event(handler).CheckCondition(qsf::Time::ZERO, record.get())
                   : 2u;
    }

    // A script event as the host triggers it, with the id and type a script gave it.
    void addScenarioEvent(std::int32_t uniqueId, const std::string& type)
    {
        em5::Plugin::getInstanceSafe().getFreeplaySystem().triggerEventByPath(
            em5::FreeplaySystem::SCENARIO_EVENT_DEFINITION, em5::FreeplayEventTriggerInfo(true));
        // A freshly triggered script event carries unique id -1, so it is found under that id
        // before it is relabelled.
        script::ScenarioEvent* added = scenarioEvent(-1);
        ASSERT_NE(added, nullptr);
        added->uniqueId = uniqueId;
        added->SetEventTypeName(type);
    }
};

TEST_F(EventConditionsTest, EventConditionsAnswerForTheRunningEvents)
{
    struct Case
    {
        Tokens condition;
        std::uint32_t withoutEvents;
        std::uint32_t withEvents; // script events -1 ("harbour") and 7 ("flood"), and a plain event
    };
    // Without an operand, `NumberOfActiveEvents` holds for zero events and fails for three. With
    // "3 >=" it holds once three are running. "7.0" is read as id 7. A bare
    // `ScenarioEventIsRunning` holds for any running script event.
    const std::vector<Case> cases = {
        {{"NumberOfActiveEvents"}, 1, 0},
        {{"NumberOfActiveEvents", "3", ">="}, 0, 1},
        {{"ScenarioEventIsRunning", "7"}, 0, 1},
        {{"ScenarioEventIsRunning", "7.0"}, 0, 1},
        {{"ScenarioEventIsRunning", "8"}, 0, 0},
        {{"ScenarioEventIsRunning"}, 0, 1},
        {{"NewScenarioEventWasTriggered"}, 0, 1},
        {{"ScenarioEventIsOfEventtype", "-1", "harbour"}, 0, 1},
        {{"ScenarioEventIsOfEventtype", "7", "harbour"}, 0, 0},
        {{"ScenarioEventIsOfEventtype", "7", "flood"}, 0, 1},
    };
    // All answers without events are taken before any event exists, so the same condition lines
    // are checked in both states; each failure message carries the condition name and its case
    // index.
    std::vector<std::uint32_t> before;
    for (const Case& entry : cases)
    {
        before.push_back(check(entry.condition));
    }
    // The "flood" event is added and renamed to 7 first, because the lookup by -1 inside
    // `addScenarioEvent` would find two events if the -1 "harbour" one were added first.
    addScenarioEvent(7, "flood");
    addScenarioEvent(-1, "harbour");
    // A plain freeplay event raises the active count to three without being a script event, so no
    // id or type condition can match it.
    events().addEvent(std::make_unique<em5::FreeplayEvent>()).setRunning();
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        EXPECT_EQ(before[index], cases[index].withoutEvents) << cases[index].condition[0] << " " << index;
        EXPECT_EQ(check(cases[index].condition), cases[index].withEvents)
            << cases[index].condition[0] << " " << index;
    }
}

TEST_F(EventConditionsTest, EntitiesOfAnObjectiveAreFilteredIntoTheOutputList)
{
    entity(150).getOrCreateComponent<script::EventTargetComponent>()->AddObjective("crates");
    entity(151).getOrCreateComponent<script::EventTargetComponent>()->AddObjective("other");
    entity(152);
    // The list holds 150 (objective "crates"), 151 (objective "other"), 152 (no target component)
    // and 999 (no entity), so only 150 passes the filter.
    for (const std::uint64_t id : {150u, 151u, 152u, 999u})
    {
        handler->AddEntityToList("cargo", id);
    }
    EXPECT_EQ(check({"HasEntityEventObjective", "cargo", "cargo", "crates"}), 1u);
    EXPECT_EQ(*handler->entityLists.find("cargo"), (std::vector<std::uint64_t>{150}));
    // Because the first check wrote just {150} back into "cargo", entity 151 with "other" is no
    // longer in the list, and the condition fails.
    EXPECT_EQ(check({"HasEntityEventObjective", "cargo", "none", "other"}), 0u);
}

TEST_F(EventConditionsTest, AnEboxIsRepairedWhenNeitherDefectNorBurning)
{
    entity(153).getOrCreateComponent<em5::EboxComponent>();
    entity(154).getOrCreateComponent<em5::EboxComponent>()->setEboxDefectiveWithGaping(0.0f, 0.0f);
    entity(155).getOrCreateComponent<em5::EboxComponent>();
    em5::EntityHelper(entity(155)).startFire(nullptr);
    entity(156);
    // With no list the condition holds despite the defective 154 and the burning 155. In "153 156
    // 999", 156 has no ebox and 999 does not exist, so only the intact 153 is judged.
    EXPECT_EQ(check({"IsEboxRepaired"}), 1u);
    EXPECT_EQ(check({"IsEboxRepaired", "153 156 999"}), 1u);
    EXPECT_EQ(check({"IsEboxRepaired", "153 154"}), 0u);
    EXPECT_EQ(check({"IsEboxRepaired", "155"}), 0u);
}

// Its events are read with the event conditions.
using FreeplayEventEffectsTest = EventConditionsTest;

TEST_F(FreeplayEventEffectsTest, EventsStartByPathAndCanBeMadeWinnable)
{
    handler->SetStringVariable("path", "ScenarioEvent_Definition/ScenarioEvent");
    // The "svar(path" token is read as the string variable set just above, and so starts the
    // script event class.
    run(Tokens{"StartEvent", "svar(path", "true"});
    ASSERT_EQ(events().getCurrentEvents().size(), 1u);
    em5::FreeplayEvent* started = events().getLastEvent();
    EXPECT_EQ(started->campClassName(), "script::ScenarioEvent");

    started->setCanWinEvent(false);
    // With one event running, both later starts are refused and logged, the count stays at one,
    // and the refused "true" does not restore the running event's win flag.
    run(Tokens{"StartEvent", "svar(path"});
    EXPECT_EQ(infoLines().back(), "Cant start the Event svar(path");
    run(Tokens{"StartEvent", "StandardEvents/Sabotage", "true"});
    EXPECT_EQ(infoLines().back(), "Cant start the Event StandardEvents/Sabotage");
    EXPECT_FALSE(started->getCanWinEvent());
    EXPECT_EQ(events().getCurrentEvents().size(), 1u);
}

TEST_F(FreeplayEventEffectsTest, PoolsTheGameKnowsAreAddedAndOthersAreLogged)
{
    em5::FreeplaySystem& freeplay = em5::Plugin::getInstanceSafe().getFreeplaySystem();
    freeplay.addKnownEventPool("em5/em5_eventpool/worldevents/HARBOUR");
    run(Tokens{"AddFreeplayEventPool", "em5/em5_eventpool/worldevents/HARBOUR"});
    // The run without a pool name falls back to a pool the game was never told about, so that pool
    // is the only failure logged, while the known HARBOUR pool is added.
    run(Tokens{"AddFreeplayEventPool"});
    EXPECT_EQ(freeplay.getAddedEventPools(),
              (std::set<std::string>{"em5/em5_eventpool/worldevents/HARBOUR"}));
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"Add eventpools by name failed to add your pool: "
                                        "em5/em5_eventpool/worldevents/MY_CUSTOM_WORLDEVENTPOOL"}));

    run(Tokens{"EnableFreeplayEvents", "false"});
    EXPECT_FALSE(em5::GameDebugGroup::getInstanceSafe().getActiveFreeplay());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[EVENT] pool em5/em5_eventpool/worldevents/HARBOUR: added",
                                                 "[EVENT] freeplay events off"}));
}

// A pool's events cannot be started before the pool is added; then each carries its pool's event
// type, which the type condition reads.
TEST_F(FreeplayEventEffectsTest, APoolsEventsStartOnceItIsAddedAndCarryTheirEventtype)
{
    em5::FreeplaySystem& freeplay = em5::Plugin::getInstanceSafe().getFreeplaySystem();
    freeplay.addKnownEventPool("m/eventpool/harbour",
                               {{"Harbour/BoatFire", "boat_fire"}, {"Harbour/Quiet", ""}});
    run(Tokens{"StartEvent", "Harbour/BoatFire"});
    EXPECT_EQ(infoLines().back(), "Cant start the Event Harbour/BoatFire");
    EXPECT_TRUE(events().getCurrentEvents().empty());

    run(Tokens{"AddFreeplayEventPool", "m/eventpool/harbour"});
    run(Tokens{"StartEvent", "Harbour/BoatFire"});
    // Starting from a pool yields a script event with id -1 whose type is the one the pool paired
    // with that path.
    script::ScenarioEvent* boatFire = scenarioEvent(-1);
    ASSERT_NE(boatFire, nullptr);
    EXPECT_EQ(boatFire->GetEventTypeName(), "boat_fire");
    EXPECT_EQ(infoLines().back(), "Eventtype: boat_fire");
    EXPECT_EQ(check({"ScenarioEventIsOfEventtype", "-1", "boat_fire"}), 1u);
    EXPECT_EQ(check({"ScenarioEventIsOfEventtype", "-1", "no_type"}), 0u);

    // The first event is moved off -1 so that the next lookup by -1 finds the "Harbour/Quiet"
    // event, whose pool entry has an empty type.
    boatFire->uniqueId = 1;
    run(Tokens{"StartEvent", "Harbour/Quiet"});
    ASSERT_NE(scenarioEvent(-1), nullptr);
    EXPECT_EQ(scenarioEvent(-1)->GetEventTypeName(), "");
}

} // namespace
