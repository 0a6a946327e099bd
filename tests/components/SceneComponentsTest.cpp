/*
 * Tests three scenario components on a single fixture entity. The first is a door that stops its
 * sound and logs a line when its local rotation is set while it is fully open or closed, and that
 * shows a stop line for a playing sound when it goes. The second is an event target's list of
 * objectives, and the third is a commandable whose two command lists are reflected as camp arrays.
 * DoorTest registers the door's state enum and reflected class, then starts each test with the
 * door's sound playing and the log and shown events empty, so every check sees only what the
 * action produced.
 */
#include "testing/HostFixture.h"

#include "component/EventTargetComponent.h"
#include "component/NewDoorComponent.h"
#include "component/ScenarioCommandableComponent.h"
#include "qsf/base/StringHash.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

class SceneComponentsTest : public host::testing::HostFixture
{
protected:
    // Each test gets one fresh entity in the main map to hold the component under test.
    qsf::Entity& entity = host().getMainMap().createEntity();
};

class DoorTest : public SceneComponentsTest
{
protected:
    DoorTest()
    {
        vo::NewDoorComponent::declareDoorStateEnum();
        vo::NewDoorComponent::declareCampClass();
        door = entity.createComponent<vo::NewDoorComponent>();
        // Sets a sound so the door starts each test playing it.
        door->setSoundText("audio/door_creak.ogg");
        log().clear();
        host().getShownEvents().clear();
    }

    vo::NewDoorComponent* door = nullptr;
};

TEST_F(DoorTest, TurningADoorAtRestSilencesItsSound)
{
    struct Case
    {
        em5::DoorComponent::DoorState state;
        bool silenced;
    };
    for (const Case& c :
         {Case{em5::DoorComponent::DOOR_OPEN, true}, Case{em5::DoorComponent::DOOR_CLOSED, true},
          Case{em5::DoorComponent::DOOR_OPENING, false}, Case{em5::DoorComponent::DOOR_CLOSING, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Each case restarts the sound and clears the output after changing the state, so only the
        // rotation write is measured.
        door->setDoorState(c.state);
        door->setSoundText("audio/door_creak.ogg");
        log().clear();
        host().getShownEvents().clear();

        // Only a door at rest (open or closed) reacts: one log line, its audio stopped and
        // detached, and one stop line naming this entity.
        camp::UserObject(*door).set("LocalRotation", "0 90 0");
        EXPECT_EQ(logTexts(), c.silenced ? Lines{"we hack the door state"} : Lines{});
        EXPECT_EQ(door->getAudioProxy().isPlaying(), !c.silenced);
        EXPECT_EQ(door->getAudioProxy().isAttached(), !c.silenced);
        const std::string stopped =
            "[SOUND] stop audio/door_creak.ogg on entity " + std::to_string(entity.getId());
        EXPECT_EQ(host().getShownEvents().getLines(), c.silenced ? Lines{stopped} : Lines{});
    }
}

// A map switch resets the main map and the end of play clears it; either way the doors go with
// their entities, and a sound still playing says it stops, as the map's other sounds do.
TEST_F(DoorTest, ItsSoundStopsWithALineWhenTheDoorGoes)
{
    struct Case
    {
        const char* how;
        void (*goes)(qsf::Qsf& host, qsf::Entity& doorEntity);
    };
    // Lambdas without captures convert to the plain function pointer held in Case.
    const Case cases[] = {
        {"entity destroyed", [](qsf::Qsf& host, qsf::Entity& doorEntity)
         { host.getMainMap().destroyEntityById(doorEntity.getId()); }},
        {"door destroyed", [](qsf::Qsf&, qsf::Entity& doorEntity)
         { doorEntity.destroyComponentById(vo::NewDoorComponent::COMPONENT_ID); }},
        {"a new game", [](qsf::Qsf& host, qsf::Entity&) { host.startNewGame(); }},
        {"end of play", [](qsf::Qsf& host, qsf::Entity&) { host.releasePluginObjects(); }},
    };
    // Empties the fixture door's sound so that, when a new game or the end of play removes that
    // door too, only the door made in each case can show a stop line.
    door->setSoundText("");
    for (const Case& c : cases)
    {
        for (const bool silenced : {false, true})
        {
            SCOPED_TRACE(std::string(c.how) + (silenced ? ", silenced" : ""));
            qsf::Entity& doorEntity = host().getMainMap().createEntity();
            auto* const playing = doorEntity.createComponent<vo::NewDoorComponent>();
            playing->setSoundText("audio/door_hum.ogg");
            if (silenced)
            {
                // A silenced door has already stopped its sound, so its removal must show no
                // further stop line.
                camp::UserObject(*playing).set("LocalRotation", "0 90 0");
            }
            host().getShownEvents().clear();
            const Lines stopped = {"[SOUND] stop audio/door_hum.ogg on entity " +
                                   std::to_string(doorEntity.getId())};

            c.goes(host(), doorEntity);
            EXPECT_EQ(host().getShownEvents().getLines(), silenced ? Lines{} : stopped);
        }
    }
}

TEST_F(DoorTest, OnlyTheLocalRotationCounts)
{
    // A change to Rotation rather than LocalRotation logs nothing and leaves the sound playing.
    door->onComponentPropertyChange(*door, qsf::StringHash("Rotation"));
    EXPECT_TRUE(logTexts().empty());
    EXPECT_TRUE(door->getAudioProxy().isPlaying());
}

TEST_F(DoorTest, TheReflectedDoorStateShowsTheStateAndCannotSetIt)
{
    door->setDoorState(em5::DoorComponent::DOOR_OPEN);
    const camp::UserObject object(*door);
    EXPECT_EQ(object.get("DoorState").to<std::string>(), "DOOR_OPEN");
    // Neither an enum value nor a state name set through camp changes the state.
    object.set("DoorState", em5::DoorComponent::DOOR_CLOSING);
    object.set("DoorState", "DOOR_CLOSED");
    EXPECT_EQ(door->getDoorState(), em5::DoorComponent::DOOR_OPEN);
    const camp::Property& property = camp::classByName("vo::NewDoorComponent").property("DoorState");
    // The Default tag holds DOOR_CLOSED as an int.
    EXPECT_EQ(property.tag("Default").to<int>(), em5::DoorComponent::DOOR_CLOSED);
}

TEST_F(SceneComponentsTest, EventTargetObjectivesAreKeptOnceAndRemovedWhole)
{
    auto* target = entity.createComponent<script::EventTargetComponent>();
    EXPECT_TRUE(target->IsEmpty());
    target->AddObjective("Rescue");
    target->AddObjective("Extinguish");
    // An exact duplicate is ignored, but matching is case-sensitive, so "rescue" is kept as a new
    // entry.
    target->AddObjective("Rescue");
    target->AddObjective("rescue");
    EXPECT_EQ(target->objectives, (Lines{"Rescue", "Extinguish", "rescue"}));
    EXPECT_TRUE(target->HasObjective("rescue"));
    EXPECT_FALSE(target->HasObjective("RESCUE"));

    target->objectives.push_back("Rescue"); // as a duplicate made by hand
    // Removal takes out every copy, including one pushed past AddObjective's duplicate check by
    // hand.
    target->RemoveObjective("Rescue");
    EXPECT_EQ(target->objectives, (Lines{"Extinguish", "rescue"}));
    EXPECT_FALSE(target->HasObjective("Rescue"));
    target->RemoveObjective("Extinguish");
    target->RemoveObjective("rescue");
    EXPECT_TRUE(target->IsEmpty());
}

TEST_F(SceneComponentsTest, CommandableListsAreArraysOfStringsThroughCamp)
{
    script::ScenarioCommandableComponent::declareCampClass();
    auto* commandable = entity.createComponent<script::ScenarioCommandableComponent>();
    const camp::Class& commandableClass = camp::classByName("script::ScenarioCommandableComponent");
    // The two lists after the "Active" flag every component has.
    ASSERT_EQ(commandableClass.propertyCount(), 3u);
    const camp::UserObject object(*commandable);

    const auto& actionBar =
        static_cast<const camp::ArrayProperty&>(commandableClass.property("ActionBarCommandArray"));
    const auto& mouseClick =
        static_cast<const camp::ArrayProperty&>(commandableClass.property("MouseClickCommandArray"));
    // The casts above assume array properties; the type check here confirms the first of them.
    ASSERT_EQ(actionBar.type(), camp::arrayType);
    EXPECT_TRUE(actionBar.dynamic());
    actionBar.resize(object, 2);
    actionBar.set(object, 0, camp::Value("Extinguish"));
    actionBar.set(object, 1, camp::Value("Evacuate"));
    // Inserting twice at index 0 puts the later value first: "" then "Cut".
    mouseClick.insert(object, 0, camp::Value("Cut"));
    mouseClick.insert(object, 0, camp::Value(""));
    EXPECT_EQ(commandable->actionBarCommands, (Lines{"Extinguish", "Evacuate"}));
    EXPECT_EQ(commandable->mouseClickCommands, (Lines{"", "Cut"}));
    EXPECT_EQ(actionBar.get(object, 1).to<std::string>(), "Evacuate");
    EXPECT_EQ(mouseClick.size(object), 2u);

    EXPECT_TRUE(commandable->HasMouseClickCommand("Cut"));
    EXPECT_FALSE(commandable->HasMouseClickCommand("cut"));
    // Only the mouse-click list is searched, and matching is exact, the empty string included.
    EXPECT_FALSE(commandable->HasMouseClickCommand("Extinguish"));
    EXPECT_TRUE(commandable->HasMouseClickCommand(""));
    // Removing index 0 drops the empty entry.
    mouseClick.remove(object, 0);
    EXPECT_FALSE(commandable->HasMouseClickCommand(""));
}

} // namespace
