/*
 * Runs scripted-event effects through the EventFixture and checks what they do: starting,
 * claiming, naming, objectives, fail conditions, timed injuries and game messages. Each test
 * issues effect tokens with run, advances simulated time with step, or emits messages through the
 * host's message system. It then reads the results from scenarioEvent lookups, the lines the
 * fixture records as shown, and the INFO and ERROR log. Entities are made or fetched by id through
 * entity, so an id with no such call, like 999, names no entity. One test spends the update
 * budget's text so that a rename fails until the next update starts.
 */
#include "EventFixture.h"
#include "UpdateBudgetSpent.h"

#include "component/EventTargetComponent.h"

#include "em5/component/CallForRescueComponent.h"
#include "em5/component/EboxComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/message/Messages.h"
#include "qsf/game/EventTagComponent.h"
#include "qsf/job/JobManager.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageParameters.h"
#include "qsf/message/MessageSystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using effects_testing::EventFixture;
using Tokens = std::vector<std::string>;

class ScenarioEventTest : public EventFixture
{
protected:
    // Searches the whole shown record rather than its last line, so other lines and their order do
    // not affect the result.
    bool wasShown(const std::string& line)
    {
        // The begin and end iterators come from separate shown() calls, so this comparison relies
        // on shown() returning the same stored container each time.
        return std::find(shown().begin(), shown().end(), line) != shown().end();
    }

    // Only the first filter is set; the tests pass the entity id the message is about in it.
    void emit(std::uint32_t messageId, std::uint64_t filter1)
    {
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(messageId, filter1));
    }

    // Fetches the entity by id and creates a health component on it if it has none, so injury
    // effects and checks have one to use.
    em5::HealthComponent& person(std::uint64_t id)
    {
        return *entity(id).getOrCreateComponent<em5::HealthComponent>();
    }
};

// The objective is already 2 of 2 before the first step, yet the event stays until the script
// allows it to finish; the next step then wins and removes it.
TEST_F(ScenarioEventTest, ScriptsDriveAnEventFromStartToWinOnlyOnceItMayFinish)
{
    // The script's unique id is 7 while the shown lines call it event 1, so the two numberings are
    // distinct.
    run(Tokens{"StartScriptedEvent", "7", "Harbour fire", "EVENT_HARBOUR", "true"});
    run(Tokens{"CreateObjective", "7", "Put out the fires (%d / %d)", "fires_out", "2"});
    run(Tokens{"ObjectiveSetCurrentNumber", "7", "fires_out", "2"});
    step();
    ASSERT_NE(scenarioEvent(7), nullptr);

    run(Tokens{"AllowScriptedEventToFinish", "7", "true"});
    step();
    EXPECT_EQ(scenarioEvent(7), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "[EVENT] event 1: started",
                           "[EVENT] event 1: named Harbour fire",
                           "[SUPERVISOR] EVENT_HARBOUR",
                           "[OBJECTIVE] event 1: Put out the fires (0 / 2)",
                           "[OBJECTIVE] event 1: Put out the fires (2 / 2)",
                           "[EVENT] event 1: won Harbour fire",
                       }));
    // Starting the event logs these three INFO lines; "Eventtype: " is followed by nothing here.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"TRY TRIGGER EVENT", "RUNNING", "Eventtype: "}));
}

TEST_F(ScenarioEventTest, AReachedFailConditionLosesTheEvent)
{
    // The boat is made before the effect so ObjectStartBurning has an entity to set on fire and
    // tie to event 3.
    qsf::Entity& boat = entity(120);
    run(Tokens{"StartScriptedEvent", "3", "Boat fire", "", "true"});
    run(Tokens{"CreateObjective", "3", "Rescue", "rescue", "1"});
    run(Tokens{"AddEventFailConditionBurningObjects", "3", "1"});
    run(Tokens{"AllowScriptedEventToFinish", "3"});
    step();
    ASSERT_NE(scenarioEvent(3), nullptr);

    run(Tokens{"ObjectStartBurning", "3", "120"});
    // Setting the fire already ties the boat to the event, before any step runs.
    EXPECT_EQ(em5::EntityHelper(boat).getFreeplayEvent(), scenarioEvent(3));
    step();
    EXPECT_EQ(scenarioEvent(3), nullptr);
    // The burning-objects fail condition needs 1, and one burning boat reaches it, so the next
    // step loses the event.
    EXPECT_TRUE(wasShown("[OBJECTIVE] event 1: burning objects 1/1"));
    EXPECT_TRUE(wasShown("[EVENT] event 1: lost Boat fire"));
}

TEST_F(ScenarioEventTest, AnUnclaimedEventRefusesANewOneAndIsClaimedInstead)
{
    // An id of -1 starts an event with no unique id; while that one is unclaimed, a second start
    // with -1 adds nothing.
    run(Tokens{"StartScriptedEvent", "-1", "First"});
    run(Tokens{"StartScriptedEvent", "-1", "Second"});
    EXPECT_EQ(events().getCurrentEvents().size(), 1u);

    // A start with a real id claims the unclaimed event and renames it, so the count stays at one.
    run(Tokens{"StartScriptedEvent", "5", "Claimed"});
    ASSERT_NE(scenarioEvent(5), nullptr);
    EXPECT_EQ(scenarioEvent(5)->getEventName(), "Claimed");
    EXPECT_EQ(events().getCurrentEvents().size(), 1u);

    // With the only event now claimed, there is no new event to give id 9, and the effect logs the
    // nullptr line.
    run(Tokens{"SetUniqueIdofNewEvent", "9"});
    EXPECT_EQ(infoLines().back(), "ScenarioEvent is a nullptr");
    // No event is unclaimed now, so this start adds a second one.
    run(Tokens{"StartScriptedEvent", "6", "Next"});
    EXPECT_NE(scenarioEvent(6), nullptr);
    EXPECT_EQ(events().getCurrentEvents().size(), 2u);
}

TEST_F(ScenarioEventTest, UniqueIdsAreComparedAsFloats)
{
    run(Tokens{"StartScriptedEvent", "7", "Seven"});
    handler->SetNumericVariable("eventId", 7.0f);
    // All three spellings match 7: "7.0" reads as the same float, and the variable holds 7.0f.
    for (const std::string id : {"7", "7.0", "eventId"})
    {
        run(Tokens{"SetScriptedScenarioName", id, "Renamed " + id});
        EXPECT_EQ(scenarioEvent(7)->getEventName(), "Renamed " + id);
    }
    // No event has id 8, so the rename only logs.
    run(Tokens{"SetScriptedScenarioName", "8", "Nobody"});
    EXPECT_EQ(infoLines().back(), "ScenarioEvent is a nullptr");
}

// The event keeps the name it is given: a new name asks the update's text first.
TEST_F(ScenarioEventTest, ANewEventNameAsksTheUpdatesText)
{
    run(Tokens{"StartScriptedEvent", "7", "Seven"});
    script::UpdateBudget& budget = script::UpdateBudget::get();
    budget.startUpdate();
    // Starting a fresh update and taking all of its text bytes leaves nothing for the rename
    // below.
    ASSERT_TRUE(budget.takeText("Spender", script::UpdateBudget::MAX_TEXT_BYTES));
    run(Tokens{"SetScriptedScenarioName", "7", "Renamed"});
    EXPECT_EQ(scenarioEvent(7)->getEventName(), "Seven");
    // The error names the effect and 7, the byte length of "Renamed", and the old name stays.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::textSpent("SetScriptedScenarioName", 7)});

    // A new update restores the text budget, so the same rename now goes through.
    budget.startUpdate();
    run(Tokens{"SetScriptedScenarioName", "7", "Renamed"});
    EXPECT_EQ(scenarioEvent(7)->getEventName(), "Renamed");
}

TEST_F(ScenarioEventTest, EffectsOnAnEventNoScriptStartedLogAndDoNothing)
{
    // Entity 121 exists so the objective command has a real entity; the checks after the loop show
    // it was never tied to an event.
    entity(121).getOrCreateComponent<em5::HealthComponent>();
    const std::vector<Tokens> commands = {
        {"AllowScriptedEventToFinish", "4"},
        {"CreateObjective", "4"},
        {"ObjectiveSetCurrentNumber", "4"},
        {"ObjectiveSetRequiredNumber", "4"},
        {"SetScriptedScenarioName", "4"},
        {"SetUniqueIdofNewEvent", "4"},
        {"AddEventFailConditionBurningObjects", "4"},
        {"AddEventFailConditionDiedPersons", "4"},
        {"AddEntitiesToEventObjective", "121", "4", "x"},
        {"DecreaseRequiredNumber", "4"},
    };
    for (const Tokens& command : commands)
    {
        // Cleared for each command, so every one must log exactly one nullptr line by itself.
        log().clear();
        run(command);
        EXPECT_EQ(infoLines(), (std::vector<std::string>{"ScenarioEvent is a nullptr"})) << command[0];
    }
    EXPECT_EQ(entity(121).getComponent<em5::EventIdComponent>(), nullptr);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ScenarioEventTest, TheKindOfAnObjectiveIsReadExactly)
{
    run(Tokens{"StartScriptedEvent", "1", "Kinds"});
    // Kinds match case-sensitively: lower-case spellings are not recognised and give a required
    // objective.
    const std::vector<std::pair<std::string, em5::Objective::ObjectiveType>> kinds = {
        {"REQUIRED", em5::Objective::OBJECTIVETYPE_REQUIRED},
        {"OPTIONAL", em5::Objective::OBJECTIVETYPE_OPTIONAL},
        {"FAIL", em5::Objective::OBJECTIVETYPE_FAILCONDITION},
        {"optional", em5::Objective::OBJECTIVETYPE_REQUIRED},
        {"fail", em5::Objective::OBJECTIVETYPE_REQUIRED},
    };
    for (const auto& [kind, type] : kinds)
    {
        run(Tokens{"CreateObjective", "1", "text", "id_" + kind, "1", kind});
        const em5::Objective* objective =
            scenarioEvent(1)->getObjectives().getObjectiveByTypeId(qsf::StringHash("id_" + kind));
        ASSERT_NE(objective, nullptr) << kind;
        EXPECT_EQ(objective->getObjectiveType(), type) << kind;
    }
    // Again: the same objective with a new text and number.
    run(Tokens{"CreateObjective", "1", "new text", "id_REQUIRED", "4"});
    const em5::Objective* again =
        scenarioEvent(1)->getObjectives().getObjectiveByTypeId(qsf::StringHash("id_REQUIRED"));
    EXPECT_EQ(again->getText(), "new text");
    EXPECT_EQ(again->getNeededNumber(), 4u);
    // Re-creating id_REQUIRED changed that objective in place, so there is still one objective per
    // entry above, five in all.
    EXPECT_EQ(scenarioEvent(1)->getObjectives().getObjectives().size(), kinds.size());
}

TEST_F(ScenarioEventTest, ScriptNumbersThatAreNoCountGiveZeroOrTheLargestCount)
{
    // 1e30 is too large for an id and is clamped to the largest 32-bit signed value, 2147483647.
    run(Tokens{"StartScriptedEvent", "1e30", "Huge"});
    ASSERT_NE(scenarioEvent(2147483647), nullptr);
    // A negative count and nan both give a needed number of 0.
    run(Tokens{"CreateObjective", "2147483647", "t", "negative", "-1"});
    run(Tokens{"CreateObjective", "2147483647", "t", "nan", "nan"});
    const auto& objectives = scenarioEvent(2147483647)->getObjectives();
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("negative"))->getNeededNumber(), 0u);
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("nan"))->getNeededNumber(), 0u);
}

TEST_F(ScenarioEventTest, EntitiesOfAnObjectiveRaiseItsNumbersAndAreCountedWhenDone)
{
    entity(130);
    entity(131);
    run(Tokens{"StartScriptedEvent", "2", "Cargo"});
    run(Tokens{"CreateObjective", "2", "Check the crates", "crates", "0"});
    run(Tokens{"CreateObjective", "2", "Seal the crates", "sealed", "0"});
    // 130 is listed twice: each listed entry raises the needed number, so "130 130 131" makes it
    // 3, while 130's own objective list holds crates once.
    run(Tokens{"AddEntitiesToEventObjective", "130 130 131", "2", "crates"});
    run(Tokens{"AddEntitiesToEventObjective", "130", "2", "sealed"});
    const auto& objectives = scenarioEvent(2)->getObjectives();
    em5::Objective* crates = objectives.getObjectiveByTypeId(qsf::StringHash("crates"));
    em5::Objective* sealed = objectives.getObjectiveByTypeId(qsf::StringHash("sealed"));
    EXPECT_EQ(crates->getNeededNumber(), 3u);
    EXPECT_EQ(entity(130).getComponent<script::EventTargetComponent>()->objectives,
              (std::vector<std::string>{"crates", "sealed"}));
    EXPECT_EQ(entity(130).getComponent<em5::EventIdComponent>()->getFreeplayEvent(), scenarioEvent(2));

    // Marking crates done twice for 130 raises its current number by one only; afterwards crates
    // keeps no counted ids while sealed records 130.
    run(Tokens{"EntityOperationIsDone", "130", "crates"});
    run(Tokens{"EntityOperationIsDone", "130", "crates"});
    run(Tokens{"EntityOperationIsDone", "130", "sealed"});
    EXPECT_EQ(crates->getCurrentNumber(), 1u);
    EXPECT_TRUE(crates->getCountedEntityIds().empty());
    EXPECT_EQ(sealed->getCurrentNumber(), 1u);
    EXPECT_EQ(sealed->getCountedEntityIds(), (std::vector<std::uint64_t>{130}));

    // Lowers crates' needed number from 3 to 2.
    run(Tokens{"DecreaseRequiredNumber", "2", "crates"});
    EXPECT_EQ(crates->getNeededNumber(), 2u);
}

TEST_F(ScenarioEventTest, ObjectivesAreLoweredByTextAndRemovedWhenLast)
{
    run(Tokens{"StartScriptedEvent", "1", "Text"});
    script::ScenarioEvent& scenario = *scenarioEvent(1);
    scenario.CreateObjective("EM5_EVENTOBJECTIVE_03", "a", 1, "REQUIRED");
    scenario.CreateObjective("EM5_EVENTOBJECTIVE_03", "b", 3, "REQUIRED");
    scenario.CreateObjective("other", "c", 1, "REQUIRED");
    // Every objective with this text is lowered: a, needing 1, is removed because removal is
    // asked; b goes from needing 3 to needing 2 with current 1; c has another text and stays.
    scenario.DecreaseObjectiveByText("EM5_EVENTOBJECTIVE_03", true);
    const auto& objectives = scenario.getObjectives();
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("a")), nullptr);
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("b"))->getNeededNumber(), 2u);
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("b"))->getCurrentNumber(), 1u);
    EXPECT_NE(objectives.getObjectiveByTypeId(qsf::StringHash("c")), nullptr);

    // Lowered to nothing without removal: the current number does not wrap.
    scenario.DecreaseObjectiveByText("other", false);
    EXPECT_EQ(objectives.getObjectiveByTypeId(qsf::StringHash("c"))->getCurrentNumber(), 0u);
}

TEST_F(ScenarioEventTest, TimedInjuriesFallDueInSimulatedTimeAndStopWithTheEvent)
{
    em5::HealthComponent& first = person(140);
    em5::HealthComponent& second = person(141);
    em5::HealthComponent& late = person(142);
    run(Tokens{"StartScriptedEvent", "1", "Timed"});
    scenarioEvent(1)->InjurePersonDelayed(2.0f, 140);
    scenarioEvent(1)->InjurePersonDelayed(2.0f, 141);
    scenarioEvent(1)->InjurePersonDelayed(5.0f, 142);
    // 999 has no entity; when its time comes it is dropped from the waiting list without injuring
    // anyone.
    scenarioEvent(1)->InjurePersonDelayed(1.0f, 999);

    // Both 2.0 timers are not yet due at 1.5 and fall due once the further 0.5 brings the total to
    // 2.0.
    step(1.5);
    EXPECT_EQ(first.getInjury(), nullptr);
    step(0.5);
    ASSERT_NE(first.getInjury(), nullptr);
    ASSERT_NE(second.getInjury(), nullptr);
    EXPECT_EQ(first.getInjury()->id, em5::injury::BROKEN_LEG);
    // Only 142 still waits, with 3.0 of its 5.0 left.
    EXPECT_EQ(scenarioEvent(1)->delayedInjuries,
              (std::vector<script::ScenarioEvent::DelayedInjury>{{3.0f, 142}}));

    run(Tokens{"CreateObjective", "1", "Done", "done", "0"});
    run(Tokens{"AllowScriptedEventToFinish", "1"});
    // An objective needing 0 is already met, so this short step ends the event; 142's remaining
    // timer never fires after that.
    step(0.1);
    EXPECT_EQ(scenarioEvent(1), nullptr);
    step(10.0);
    EXPECT_EQ(late.getInjury(), nullptr);
}

TEST_F(ScenarioEventTest, TheInjuryJobGoesWhenNothingWaits)
{
    person(140);
    run(Tokens{"StartScriptedEvent", "1", "Timed"});
    scenarioEvent(1)->InjurePersonDelayed(0.5f, 140);
    step(1.0);
    // This count still includes the event's timer job; one more step with nothing waiting lowers
    // it by exactly one.
    const std::size_t withJob = host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_LOGIC);
    step(1.0);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_LOGIC), withJob - 1);
}

TEST_F(ScenarioEventTest, APersonCarriedOffByTheLadderCountsOnceAndEscapesItsTimedInjury)
{
    run(Tokens{"StartScriptedEvent", "1", "Window"});
    script::ScenarioEvent& scenario = *scenarioEvent(1);
    scenario.CreateObjective("EM5_EVENTOBJECTIVE_04", "rescue_dlk", 2, "REQUIRED");
    const std::vector<std::pair<std::uint64_t, std::string>> persons = {{143, "rescue_dlk"},
                                                                        {144, "rescue_dlk_and_injure"}};
    for (const auto& [id, tag] : persons)
    {
        person(id);
        // Each person is tied to this event, given its objective tag and a call for rescue, and
        // has a timed injury due at 3.0.
        em5::EventIdComponent::addToEvent(entity(id), &scenario, 1);
        entity(id).getOrCreateComponent<script::EventTargetComponent>()->AddObjective(tag);
        entity(id).getOrCreateComponent<em5::CallForRescueComponent>();
        scenario.InjurePersonDelayed(3.0f, id);
    }
    // Another event's person is not this event's to count.
    person(145);
    entity(145).getOrCreateComponent<script::EventTargetComponent>()->AddObjective("rescue_dlk");

    // 143 is sent twice and 145 belongs to no event, so only 143 and 144 count, and current
    // reaches the needed 2.
    for (const std::uint64_t id : {143u, 144u, 145u, 143u})
    {
        emit(em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK, id);
    }
    const em5::Objective* rescue =
        scenario.getObjectives().getObjectiveByTypeId(qsf::StringHash("rescue_dlk"));
    EXPECT_EQ(rescue->getCurrentNumber(), 2u);
    // Loading clears both timed injuries; the rescue_dlk_and_injure tag gives 144 a burn, 143
    // loses its call for rescue, and 144's objective list empties.
    EXPECT_TRUE(scenario.delayedInjuries.empty());
    EXPECT_EQ(entity(143).getComponent<em5::HealthComponent>()->getInjury(), nullptr);
    EXPECT_EQ(entity(144).getComponent<em5::HealthComponent>()->getInjury()->id, em5::injury::BURN_3_GRADE);
    EXPECT_EQ(entity(143).getComponent<em5::CallForRescueComponent>(), nullptr);
    EXPECT_TRUE(entity(144).getComponent<script::EventTargetComponent>()->IsEmpty());
}

TEST_F(ScenarioEventTest, APersonWhoJumpsIsBurnedAndCountedAndItsTimedInjuryFindsItInjured)
{
    run(Tokens{"StartScriptedEvent", "1", "Window"});
    script::ScenarioEvent& scenario = *scenarioEvent(1);
    scenario.CreateObjective("EM5_EVENTOBJECTIVE_04", "rescue_dlk", 1, "REQUIRED");
    person(146);
    em5::EventIdComponent::addToEvent(entity(146), &scenario, 1);
    entity(146).getOrCreateComponent<script::EventTargetComponent>()->AddObjective("rescue_dlk");
    scenario.InjurePersonDelayed(1.0f, 146);

    // Two jumps count once; the burn comes from the jump, and the timed injury due at 1.0 leaves
    // it in place.
    emit(em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON, 146);
    emit(em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON, 146);
    step(2.0);
    EXPECT_EQ(entity(146).getComponent<em5::HealthComponent>()->getInjury()->id, em5::injury::BURN_3_GRADE);
    EXPECT_EQ(
        scenario.getObjectives().getObjectiveByTypeId(qsf::StringHash("rescue_dlk"))->getCurrentNumber(), 1u);
}

TEST_F(ScenarioEventTest, ARepairedEboxOfTheEventIsSetIntactAndCounted)
{
    run(Tokens{"StartScriptedEvent", "1", "Power"});
    script::ScenarioEvent& scenario = *scenarioEvent(1);
    scenario.CreateObjective("EM5_EVENTOBJECTIVE_38", "build_ebox", 1, "REQUIRED");
    for (const std::uint64_t id : {147u, 148u})
    {
        // Both boxes are defective and usable by an engineer, but only 147 is added to the event
        // below.
        entity(id).getOrCreateComponent<em5::EboxComponent>()->setEboxDefectiveWithGaping(0.0f, 0.0f);
        entity(id).getOrCreateComponent<em5::UsableByEngineerComponent>();
    }
    em5::EventIdComponent::addToEvent(entity(147), &scenario, 1);

    // 148 belongs to no event, so its repair leaves it defective; 147 is set intact, loses the
    // engineer component and counts toward build_ebox.
    emit(em5::Messages::EM5_ACTION_REPAIRED_OR_USED, 148);
    emit(em5::Messages::EM5_ACTION_REPAIRED_OR_USED, 147);
    EXPECT_TRUE(entity(148).getComponent<em5::EboxComponent>()->isDefect());
    EXPECT_FALSE(entity(147).getComponent<em5::EboxComponent>()->isDefect());
    EXPECT_EQ(entity(147).getComponent<em5::UsableByEngineerComponent>(), nullptr);
    EXPECT_EQ(
        scenario.getObjectives().getObjectiveByTypeId(qsf::StringHash("build_ebox"))->getCurrentNumber(), 1u);
    // Each repair message logs the box's id, in the order the messages were sent.
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"TRY TRIGGER EVENT", "RUNNING", "Eventtype: ", "148", "147"}));
}

TEST_F(ScenarioEventTest, FiresAndInjuriesOfAnEffectBelongToTheEventOrToNone)
{
    person(122);
    person(123);
    entity(124);
    run(Tokens{"StartScriptedEvent", "1", "Injuries"});
    // Of 122, 124 and 999, only 122 has health, and its line names event 1; the expected lines
    // show no injury line for the other two.
    run(Tokens{"ObjectInjure", "1", "122 124 999", "broken_leg", "false"});
    // There is no event 2 and the injury name is unknown; the expected line is a collapsed burn
    // with no event named.
    run(Tokens{"ObjectInjure", "2", "123", "NO_SUCH_INJURY"});
    // Event 2 does not exist, so the fire line names no event.
    run(Tokens{"ObjectStartBurning", "2", "124"});
    EXPECT_EQ(shown().back(), "[FIRE] start on entity 124");
    EXPECT_TRUE(wasShown("[INJURY] BROKEN_LEG on entity 122 for event 1"));
    EXPECT_TRUE(wasShown("[INJURY] BURN_3_GRADE on entity 123, collapsed"));
}

TEST_F(ScenarioEventTest, EntitiesAreListedByTheirEventTag)
{
    entity(125).getOrCreateComponent<qsf::game::EventTagComponent>()->setEventTagsText("harbour,crate");
    entity(126).getOrCreateComponent<qsf::game::EventTagComponent>()->setEventTagsText("crate");
    entity(127).getOrCreateComponent<qsf::game::EventTagComponent>()->setEventTagsText("harbour");
    // 126 is already in the list, so adding the crate entities with false appends only 125 after
    // it.
    handler->AddEntityToList("found", 126);
    run(Tokens{"AddEntitiesByEventTagToEntityList", "crate", "found", "false"});
    EXPECT_EQ(*handler->entityLists.find("found"), (std::vector<std::uint64_t>{126, 125}));
    // Without the flag, the list ends up holding only the harbour entities, 125 and 127.
    run(Tokens{"AddEntitiesByEventTagToEntityList", "harbour", "found"});
    EXPECT_EQ(*handler->entityLists.find("found"), (std::vector<std::uint64_t>{125, 127}));
}

} // namespace
