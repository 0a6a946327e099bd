/*
 * Tests the unit and entity state effects: player ids, component activation, vehicle lights, light
 * toggling, status icons and bars, destroying, killing, targeting under the mouse, fading and
 * transforms. Each test places entities with placeEntity, runs effect tokens and then checks
 * component state, shown-event lines and the error log. The helpers logged() and shown() clear
 * what they return, so each call sees only what happened since the previous one. Many runs put
 * "999" before real ids to check that an unknown id is either logged or skipped while the
 * remaining ids are still handled.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/component/CommandableComponent.h"
#include "em5/component/FadeEffectComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/FreeplayEventManager.h"
#include "em5/health/HealthComponent.h"
#include "em5/job/Jobs.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/compositing/MaterialLightAnimationComponent.h"
#include "qsf/game/LightControllerComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/math/EulerAngles.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::positionOf;
using Tokens = std::vector<std::string>;
using Lines = std::vector<std::string>;
using em5::RoadVehicleComponent;
using em5::StatusOverlayComponent;

class OndineUnitStateEffectsTest : public EffectsFixture
{
protected:
    // Decimal id text, used both in command tokens and in expected log and shown lines.
    static std::string id(const qsf::Entity& entity) { return std::to_string(entity.getId()); }

    // The texts logged, in order; every one of these effects logs as an error.
    Lines logged()
    {
        Lines texts;
        for (const auto& line : log().getLines())
        {
            EXPECT_EQ(line.severity, qsf::LOG_ERROR) << line.text;
            texts.push_back(line.text);
        }
        // Clearing makes the next call return only lines logged after this one.
        log().clear();
        return texts;
    }

    // Also clears the shown events. A bare call, as in the light test, discards lines produced by
    // setup.
    Lines shown()
    {
        Lines lines = host().getShownEvents().getLines();
        host().getShownEvents().clear();
        return lines;
    }

    std::string stringVariable(const std::string& name)
    {
        const std::string* value = handler->FindStringVariable(name);
        // A missing variable yields "<missing>" so that a failed comparison prints readable text.
        return value != nullptr ? *value : "<missing>";
    }

    // Advances the simulation logic job by the given time; the fade tests step their fades with
    // it.
    void runSeconds(double seconds) { tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(seconds)); }
};

TEST_F(OndineUnitStateEffectsTest, SetPlayerIdTruncatesThePlayerAndKeepsItsLow32Bits)
{
    qsf::Entity& unit = placeEntity(0.0f);
    handler->SetNumericVariable("who", 2.7f);
    struct Case
    {
        std::string playerId;
        std::uint32_t expected;
    };
    // Values are truncated: "1.9" becomes 1 and the variable "who" (2.7) becomes 2. "-1" keeps its
    // low 32 bits, all ones, which is 4294967295. "nan" gives 0 and "1e30" gives 4294967295.
    for (const Case& c : std::vector<Case>{
             {"3", 3u}, {"1.9", 1u}, {"-1", 4294967295u}, {"who", 2u}, {"nan", 0u}, {"1e30", 4294967295u}})
    {
        run(Tokens{"SetPlayerId", id(unit), c.playerId});
        EXPECT_EQ(unit.getComponent<em5::CommandableComponent>()->getPlayerId(), c.expected) << c.playerId;
    }

    // Without a list the effect reads the empty list "empty_list".
    run(Tokens{"SetPlayerId"});
    EXPECT_EQ(handler->GetEntityIdsFromString("empty_list"), std::vector<std::uint64_t>{});
    // The unknown 999 is logged, yet the known unit in the same list still gets player 5.
    run(Tokens{"SetPlayerId", "999 " + id(unit), "5"});
    EXPECT_EQ(unit.getComponent<em5::CommandableComponent>()->getPlayerId(), 5u);
    EXPECT_EQ(logged(), Lines{"SetPlayerIdEffect::Entity 999 was not found"});
}

TEST_F(OndineUnitStateEffectsTest, ActivateComponentSwitchesTheNamedComponentAndLogsItAsWritten)
{
    qsf::Entity& entity = placeEntity(0.0f);
    const auto* metadata = entity.getComponent<qsf::MetadataComponent>();
    // "false" deactivates. The next run has no flag and activates again, so the flag defaults to
    // true.
    run(Tokens{"ActivateComponent", "qsf::MetadataComponent", id(entity), "false"});
    EXPECT_FALSE(metadata->isActive());
    handler->SetStringVariable("component", "qsf::MetadataComponent");
    run(Tokens{"ActivateComponent", "svar(component", id(entity)});
    EXPECT_TRUE(metadata->isActive());
    EXPECT_EQ(logged(), Lines{});

    handler->SetStringVariable("component", "qsf::LinkComponent");
    // The component is looked up by its resolved name, but the error quotes the token as written
    // ("svar(component"). The missing component is not created.
    run(Tokens{"ActivateComponent", "svar(component", "999 " + id(entity), "false"});
    EXPECT_EQ(logged(),
              (Lines{"ActivateComponent::Entity 999 was not found",
                     "ActivateComponent::Component svar(component was not found for entity " + id(entity)}));
    EXPECT_EQ(entity.getComponent<qsf::LinkComponent>(), nullptr);
}

TEST_F(OndineUnitStateEffectsTest, ActivateComponentOnALightShowsTheLightSwitchOnce)
{
    qsf::Entity& lamp = placeEntity(0.0f);
    lamp.createComponent<qsf::game::LightControllerComponent>();
    // Discards the lines produced while building the lamp.
    shown();
    run(Tokens{"ActivateComponent", "qsf::game::LightControllerComponent", id(lamp), "false"});
    // The repeat finds the light already off, so only one "off" line is shown.
    run(Tokens{"ActivateComponent", "qsf::game::LightControllerComponent", id(lamp), "false"});
    EXPECT_EQ(shown(), Lines{"[LIGHT] light " + id(lamp) + " off"});
}

TEST_F(OndineUnitStateEffectsTest, LightOnOffSwitchesTheVehicleLightsAndBlinkersIgnoreTheFlag)
{
    qsf::Entity& vehicle = placeEntity(0.0f);
    const auto& lights = *vehicle.createComponent<RoadVehicleComponent>();
    struct Case
    {
        Tokens arguments;
        bool blue, head, brake;
        std::uint32_t blinker;
    };
    // Each case runs on the state left by the previous one. No mode turns the blue light on. The
    // flag defaults to true. Blinker modes ignore the flag: "BLINKERLEFT false" still sets left
    // and "BLINKEROFF true" clears. Lower-case "headlight false" changes nothing and logs nothing.
    for (const Case& c : std::vector<Case>{
             {{}, true, false, false, 0},
             {{"HEADLIGHT"}, true, true, false, 0},
             {{"BRAKELIGHT", "true"}, true, true, true, 0},
             {{"BLUELIGHT", "false"}, false, true, true, 0},
             {{"BLINKERLEFT", "false"}, false, true, true, RoadVehicleComponent::BLINKER_LEFT},
             {{"BLINKERRIGHT"}, false, true, true, RoadVehicleComponent::BLINKER_RIGHT},
             {{"BLINKERBOTH"}, false, true, true, RoadVehicleComponent::BLINKER_BOTH},
             {{"headlight", "false"}, false, true, true, RoadVehicleComponent::BLINKER_BOTH},
             {{"BLINKEROFF", "true"}, false, true, true, RoadVehicleComponent::BLINKER_OFF},
         })
    {
        Tokens command{"LightOnOff", id(vehicle)};
        // Mode and flag follow the entity id in the command.
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        run(command);
        const std::string trace = c.arguments.empty() ? "default" : c.arguments.front();
        EXPECT_EQ(lights.getBlueLightState(), c.blue) << trace;
        EXPECT_EQ(lights.getHeadLightState(), c.head) << trace;
        EXPECT_EQ(lights.getBrakeLightState(), c.brake) << trace;
        EXPECT_EQ(lights.getBlinkerState(), c.blinker) << trace;
    }
    EXPECT_EQ(logged(), Lines{});
    const Lines lines = shown();
    EXPECT_EQ(lines.front(), "[LIGHT] blue lights on on entity " + id(vehicle));
    EXPECT_EQ(lines.back(), "[LIGHT] blinker off on entity " + id(vehicle));

    const qsf::Entity& car = placeEntity(1.0f);
    // The unknown id and the entity without a RoadVehicleComponent are each logged, in list order.
    run(Tokens{"LightOnOff", "999 " + id(car)});
    EXPECT_EQ(logged(),
              (Lines{"LightOnOffEffect::Entity 999 was not found",
                     "LightsOnOffEffect::RoadVehicleComponent from entity " + id(car) + " was not found"}));
}

class ToggleLightTest : public OndineUnitStateEffectsTest
{
protected:
    // A light entity of the vehicle at that position, with a controller in that state
    // (none when absent) and a glowing material.
    qsf::Entity& addLight(qsf::Entity& vehicle, std::uint32_t position, std::optional<bool> controller)
    {
        // The light is a separate entity whose id is registered on the vehicle under the given
        // position.
        qsf::Entity& light = placeEntity(0.0f);
        if (controller)
        {
            light.createComponent<qsf::game::LightControllerComponent>()->setActive(*controller);
        }
        light.createComponent<qsf::compositing::MaterialLightAnimationComponent>();
        // Appends to the ids already stored at that position, so several lights can share one
        // position.
        std::vector<std::uint64_t> ids;
        vehicle.getComponent<RoadVehicleComponent>()->getVehicleLightIdsByType(position, ids);
        ids.push_back(light.getId());
        vehicle.getComponent<RoadVehicleComponent>()->setVehicleLightIds(position, ids);
        return light;
    }

    static qsf::Entity& vehicle()
    {
        qsf::Entity& entity = placeEntity(0.0f);
        entity.createComponent<RoadVehicleComponent>();
        return entity;
    }

    // "controller glow" of a light: 1 on, 0 off, - none.
    static std::string stateOf(const qsf::Entity& light)
    {
        const auto* controller = light.getComponent<qsf::game::LightControllerComponent>();
        const auto* glow = light.getComponent<qsf::compositing::MaterialLightAnimationComponent>();
        // Controller column: "-" when there is no controller, else 1 or 0. Glow column: 1 or 0.
        return std::string(controller == nullptr    ? "-"
                           : controller->isActive() ? "1"
                                                    : "0") +
               " " + (glow->isActive() ? "1" : "0");
    }
};

TEST_F(ToggleLightTest, TogglesTheControllersOfEachVehicleOnceAndTheGlowFollows)
{
    qsf::Entity& first = vehicle();
    qsf::Entity& second = vehicle();
    // Position 5 is toggled when no mode is given; position 1 is toggled with HEADLIGHT.
    const qsf::Entity& lit = addLight(first, 5, true);
    const qsf::Entity& dark = addLight(first, 5, false);
    const qsf::Entity& bare = addLight(second, 5, std::nullopt);
    const qsf::Entity& head = addLight(second, 1, false);
    host().getShownEvents().clear();

    run(Tokens{"ToggleLight", idText({&first, &second})});
    // Each controller flips and the glow follows its new state. "bare" has no controller, so only
    // its glow goes off. "head" sits at position 1 and keeps its glow on and its controller off.
    EXPECT_EQ(stateOf(lit), "0 0");
    EXPECT_EQ(stateOf(dark), "1 1");
    EXPECT_EQ(stateOf(bare), "- 0");
    EXPECT_EQ(stateOf(head), "0 1");
    // Only changes are shown: the glow of "dark" is already on, so it adds no line.
    EXPECT_EQ(shown(), (Lines{"[LIGHT] light " + id(lit) + " off", "[LIGHT] glow " + id(lit) + " off",
                              "[LIGHT] light " + id(dark) + " on", "[LIGHT] glow " + id(bare) + " off"}));

    run(Tokens{"ToggleLight", id(second), "HEADLIGHT"});
    // HEADLIGHT flips only the position 1 light, and its already active glow stays on.
    EXPECT_EQ(stateOf(head), "1 1");
    EXPECT_EQ(logged(), Lines{});
}

TEST_F(ToggleLightTest, BlinkersBothTakesLeftThenRightAndUnknownModesAreLogged)
{
    qsf::Entity& car = vehicle();
    const qsf::Entity& left = addLight(car, 3, false);
    const qsf::Entity& right = addLight(car, 4, false);
    host().getShownEvents().clear();
    run(Tokens{"ToggleLight", id(car), "BLINKERBOTH"});
    // BLINKERBOTH toggles position 3 before position 4, in that shown order.
    EXPECT_EQ(shown(), (Lines{"[LIGHT] light " + id(left) + " on", "[LIGHT] light " + id(right) + " on"}));

    const qsf::Entity& plain = placeEntity(0.0f);
    // BLINKEROFF is not a ToggleLight mode. It is logged and leaves "left" on, as checked below.
    run(Tokens{"ToggleLight", id(car), "BLINKEROFF"});
    run(Tokens{"ToggleLight", "999 " + id(plain)});
    run(Tokens{"ToggleLight"});
    EXPECT_EQ(logged(),
              (Lines{"ToggleLightEffect Mode BLINKEROFFwas not found",
                     "ToggleLightEffect::Entity 999 was not found",
                     "ToggleLightEffect::RoadVehicleComponent from entity " + id(plain) + " was not found"}));
    EXPECT_EQ(stateOf(left), "1 1");
}

TEST_F(OndineUnitStateEffectsTest, SetStatusIconShowsAndHidesIconsNamedInAnyCase)
{
    qsf::Entity& person = placeEntity(0.0f);
    handler->SetStringVariable("icon", "status_icon_dead");
    // The variable's lower-case name and the mixed-case token below both match their icons.
    run(Tokens{"SetStatusIcon", id(person), "svar(icon"});
    run(Tokens{"SetStatusIcon", "999 " + id(person), "STATUS_ICON_Sick"});
    const auto* overlay = person.getComponent<StatusOverlayComponent>();
    EXPECT_TRUE(overlay->isIconShown(StatusOverlayComponent::STATUS_ICON_DEAD));
    EXPECT_TRUE(overlay->isIconShown(StatusOverlayComponent::STATUS_ICON_SICK));
    run(Tokens{"SetStatusIcon", id(person), "STATUS_ICON_DEAD", "false"});
    EXPECT_FALSE(overlay->isIconShown(StatusOverlayComponent::STATUS_ICON_DEAD));
    EXPECT_EQ(shown(), (Lines{"[OVERLAY] show icon 7 on entity " + id(person),
                              "[OVERLAY] show icon 25 on entity " + id(person),
                              "[OVERLAY] hide icon 7 on entity " + id(person)}));

    // An unknown icon name and a run without an entity list are logged and show nothing.
    run(Tokens{"SetStatusIcon", id(person), "STATUS_ICON_UNKNOWN"});
    run(Tokens{"SetStatusIcon"});
    // The first line comes from the "999" run above, because logged() had not been called since.
    EXPECT_EQ(logged(), (Lines{"SetStatusIconEffect::EntityList did not found 999",
                               "SetStatusIconEffect::StatusIcon STATUS_ICON_UNKNOWN is no status icon",
                               "SetStatusIconEffect::EntityList not found"}));
    EXPECT_EQ(shown(), Lines{});
}

TEST_F(OndineUnitStateEffectsTest, SetStatusBarShowsTheProgressAndHidesWithoutReadingIt)
{
    qsf::Entity& house = placeEntity(0.0f);
    handler->SetNumericVariable("burnt", 0.25f);
    // The bar type is matched in lower case and the value comes from the numeric variable "burnt"
    // (0.25). Unlike SetStatusIcon, the unknown 999 is skipped without a log line.
    run(Tokens{"SetStatusBar", "999 " + id(house), "bar_type_health", "burnt"});
    const auto* overlay = house.getComponent<StatusOverlayComponent>();
    EXPECT_EQ(overlay->getBarValue(StatusOverlayComponent::BAR_TYPE_HEALTH), 0.25f);
    // With only an entity list, the fire bar is shown at full value 1.0.
    run(Tokens{"SetStatusBar", id(house)});
    EXPECT_EQ(overlay->getBarValue(StatusOverlayComponent::BAR_TYPE_FIRE), 1.0f);

    // Hiding never reads the value token: the bar value becomes empty and no "unread" variable is
    // created.
    run(Tokens{"SetStatusBar", id(house), "BAR_TYPE_HEALTH", "unread", "false"});
    EXPECT_EQ(overlay->getBarValue(StatusOverlayComponent::BAR_TYPE_HEALTH), std::nullopt);
    EXPECT_EQ(handler->numericVariables.find("unread"), nullptr);
    EXPECT_EQ(shown(), (Lines{"[OVERLAY] show bar 1 on entity " + id(house),
                              "[OVERLAY] show bar 0 on entity " + id(house),
                              "[OVERLAY] hide bar 1 on entity " + id(house)}));

    // BAR_TYPE_SMOKE is rejected as a bar type and logged.
    run(Tokens{"SetStatusBar", id(house), "BAR_TYPE_SMOKE"});
    run(Tokens{"SetStatusBar"});
    EXPECT_EQ(logged(), (Lines{"SetStatusBarEffect::BarType BAR_TYPE_SMOKE is no bar type",
                               "SetStatusBarEffect::EntityList not found"}));
}

TEST_F(OndineUnitStateEffectsTest, DestroyObjectRemovesTheEntitiesFromTheMap)
{
    const qsf::Entity& crate = placeEntity(0.0f);
    const qsf::Entity& palm = placeEntity(1.0f);
    // The ids are copied first because the effect destroys the entities that crate and palm refer
    // to.
    const std::uint64_t crateId = crate.getId();
    const std::uint64_t palmId = palm.getId();
    // The unknown 999 is skipped silently; only the missing list below is logged.
    run(Tokens{"DestroyObject", "999 " + std::to_string(crateId) + " " + std::to_string(palmId)});
    EXPECT_EQ(host().getMainMap().getEntityById(crateId), nullptr);
    EXPECT_EQ(host().getMainMap().getEntityById(palmId), nullptr);
    run(Tokens{"DestroyObject"});
    EXPECT_EQ(logged(), Lines{"DestroyObjectEffect::EntityList not found"});
}

TEST_F(OndineUnitStateEffectsTest, KillPersonHandsTheDeathToTheLastEventWhenAsked)
{
    qsf::Entity& first = placeEntity(0.0f);
    qsf::Entity& second = placeEntity(1.0f);
    qsf::Entity& third = placeEntity(2.0f);
    // No event runs: the person dies for none.
    run(Tokens{"KillPerson", "999 " + id(first)});
    const auto* health = first.getComponent<em5::HealthComponent>();
    EXPECT_TRUE(health->isDead());
    // With no event running, the death gets a dummy injury and event id 0.
    EXPECT_EQ(health->getInjury()->id, em5::injury::DUMMY_INJURY);
    EXPECT_EQ(health->getInjury()->freeplayEventId, 0u);

    em5::FreeplayEventManager& events = em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager();
    // Two events are added; the death is handed to the last one added.
    events.addEvent(std::make_unique<em5::FreeplayEvent>());
    const em5::FreeplayEvent& last = events.addEvent(std::make_unique<em5::FreeplayEvent>());
    run(Tokens{"KillPerson", id(second)});
    // "false" keeps the death out of the event, leaving its event id 0.
    run(Tokens{"KillPerson", id(third), "false"});
    EXPECT_EQ(second.getComponent<em5::HealthComponent>()->getInjury()->freeplayEventId, last.getId());
    EXPECT_EQ(third.getComponent<em5::HealthComponent>()->getInjury()->freeplayEventId, 0u);
    EXPECT_EQ(shown(),
              (Lines{"[INJURY] death of entity " + id(first),
                     "[INJURY] death of entity " + id(second) + " for event " + std::to_string(last.getId()),
                     "[INJURY] death of entity " + id(third)}));

    run(Tokens{"KillPerson"});
    // The first line comes from the "999" list at the start of the test.
    EXPECT_EQ(logged(), (Lines{"KillPersonEffect::EntityList did not found 999",
                               "KillPersonEffect::EntityList not found"}));
}

TEST_F(OndineUnitStateEffectsTest, GetTargetEntityAddsTheEntityUnderTheMouseOnce)
{
    const qsf::Entity& boat = placeEntity(0.0f);
    // Outside game mode there is no window to pick from.
    run(Tokens{"GetTargetEntity", "Targets"});
    EXPECT_EQ(logged(), Lines{"GetTargetEntityEffect: there is no game window to point into"});

    host().setMode(qsf::HostMode::GAME);
    host().getMainMap().getGeometry().setEntityAtPixel(480, 270, boat.getId());
    host().getInputSystem().getMouse().setPosition({480.0f, 270.0f});
    run(Tokens{"GetTargetEntity", "Targets"});
    // A second pick of the same entity does not add a duplicate id.
    run(Tokens{"GetTargetEntity", "Targets"});
    EXPECT_EQ(handler->GetEntityIdsFromString("Targets"), std::vector<std::uint64_t>{boat.getId()});

    // Over nothing the list stays as it is.
    host().getInputSystem().getMouse().setPosition({1.0f, 1.0f});
    // Drops earlier lines. The check below reads the log directly because logged() expects every
    // line to be an error, and this one is info.
    log().clear();
    run(Tokens{"GetTargetEntity", "Targets"});
    EXPECT_EQ(handler->GetEntityIdsFromString("Targets"), std::vector<std::uint64_t>{boat.getId()});
    ASSERT_EQ(log().getLines().size(), 1u);
    EXPECT_EQ(log().getLines().at(0).text, "GetTargetEntityEffect: there is no entity under the mouse");
    EXPECT_EQ(log().getLines().at(0).severity, qsf::LOG_INFO);

    log().clear();
    // Without a list variable name the effect logs an error.
    run(Tokens{"GetTargetEntity"});
    EXPECT_EQ(logged(), Lines{"GetTargetEntityEffect::EntityVariable was not found"});
}

TEST_F(OndineUnitStateEffectsTest, FadeOutRunsOverSimulatedTimeAndHidesTheEntityAtTheEnd)
{
    qsf::Entity& palm = placeEntity(0.0f);
    handler->SetNumericVariable("slow", 2.0f);
    // "false" fades out. The duration is read from the numeric variable "slow" (2 s). The unknown
    // 999 is skipped silently.
    run(Tokens{"FadeInOut", "999 " + id(palm), "false", "slow"});
    const auto* fade = palm.getComponent<em5::FadeEffectComponent>();
    EXPECT_TRUE(fade->isFading());
    EXPECT_FLOAT_EQ(fade->getOpacity(), 1.0f);

    runSeconds(0.5);
    // The fade is linear over 2 s: 0.5 s gives 1 - 0.25 = 0.75, 1.5 s gives 0.25, and 2 s gives 0,
    // at which point the entity is hidden.
    EXPECT_FLOAT_EQ(fade->getOpacity(), 0.75f);
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(fade->getOpacity(), 0.25f);
    EXPECT_FALSE(palm.isHidden());
    runSeconds(0.5);
    EXPECT_FALSE(fade->isFading());
    EXPECT_FLOAT_EQ(fade->getOpacity(), 0.0f);
    EXPECT_TRUE(palm.isHidden());
    EXPECT_EQ(shown(),
              (Lines{"[FADE] entity " + id(palm) + ": fade out over 2 s",
                     "[FADE] entity " + id(palm) + ": faded out", "[ENTITY] " + id(palm) + " hidden"}));

    // A fade in shows the entity at once and ends fully visible.
    run(Tokens{"FadeInOut", id(palm)});
    EXPECT_FALSE(palm.isHidden());
    // The default duration is 1 s, so half a second gives 0.5.
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(fade->getOpacity(), 0.5f);
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(fade->getOpacity(), 1.0f);
    // "shown" comes right after the fade-in starts, before "faded in".
    EXPECT_EQ(shown(),
              (Lines{"[FADE] entity " + id(palm) + ": fade in over 1 s", "[ENTITY] " + id(palm) + " shown",
                     "[FADE] entity " + id(palm) + ": faded in"}));
    EXPECT_EQ(logged(), Lines{});
}

TEST_F(OndineUnitStateEffectsTest, FadeOutWithDeleteOwnerDestroysTheEntityAtTheEnd)
{
    const qsf::Entity& crate = placeEntity(0.0f);
    const std::uint64_t crateId = crate.getId();
    // Fade out over a negative duration with delete-owner "true".
    run(Tokens{"FadeInOut", id(crate), "false", "-3", "true"});
    // Nothing happens until a tick. After 0.1 s the fade has already ended and the entity is
    // destroyed.
    EXPECT_NE(host().getMainMap().getEntityById(crateId), nullptr);
    runSeconds(0.1);
    EXPECT_EQ(host().getMainMap().getEntityById(crateId), nullptr);
    EXPECT_EQ(shown().back(), "[FADE] entity " + std::to_string(crateId) + ": faded out, destroyed");

    run(Tokens{"FadeInOut"});
    EXPECT_EQ(logged(), Lines{"FadeInOutEffect::EntityList was not found"});
}

TEST_F(OndineUnitStateEffectsTest, SetLocalTransformLinksAndPlacesRelativeToTheParent)
{
    // The parent stands at x = 10 and is turned 90 degrees.
    qsf::Entity& quay = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    quay.getComponent<qsf::TransformComponent>()->setRotation(
        qsf::EulerAngles::eulerToQuaternion(glm::radians(90.0f), 0.0f, 0.0f));
    qsf::Entity& crate = placeEntity(0.0f);
    // Arguments: entity, parent, set position "0 0 -2", set rotation "0 0 0". After the parent's
    // quarter turn, the local z of -2 becomes a world x offset: 10 - 2 = 8, with z staying 0.
    run(Tokens{"SetLocalTransform", id(crate), id(quay), "true", "0 0 -2", "true", "0 0 0"});
    const auto* link = crate.getComponent<qsf::LinkComponent>();
    EXPECT_EQ(link->getParentId(), quay.getId());
    EXPECT_EQ(link->getParentLinkType(), 0);
    const glm::vec3 position = positionOf(crate);
    EXPECT_NEAR(position.x, 8.0f, 1e-5f);
    EXPECT_NEAR(position.z, 0.0f, 1e-5f);

    // Two blanks leave an empty piece: the numeric variable of the empty name.
    run(Tokens{"SetLocalTransform", id(crate), id(quay), "true", "1  2 3", "false"});
    EXPECT_EQ(link->getLocalPosition(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(logged(), Lines{});

    // Its own parent: nothing changes.
    run(Tokens{"SetLocalTransform", id(crate), id(crate), "true", "5 5 5"});
    EXPECT_EQ(link->getParentId(), quay.getId());
    EXPECT_EQ(link->getLocalPosition(), glm::vec3(1.0f, 0.0f, 2.0f));

    // A parent that does not exist (or no parent id at all) keeps the link; the local
    // transform is still set.
    run(Tokens{"SetLocalTransform", id(crate), "999", "true", "4 0 0", "true", "90 0 0"});
    EXPECT_EQ(link->getParentId(), quay.getId());
    EXPECT_EQ(link->getLocalPosition(), glm::vec3(4.0f, 0.0f, 0.0f));
    const glm::vec3 angles = qsf::EulerAngles::quaternionToEuler(link->getLocalRotation());
    EXPECT_NEAR(angles.x, glm::radians(90.0f), 1e-5f);
    // A parent token that is not an id behaves like the missing 999.
    run(Tokens{"SetLocalTransform", id(crate), "nobody", "true", "6 0 0", "false"});
    EXPECT_EQ(link->getLocalPosition(), glm::vec3(6.0f, 0.0f, 0.0f));

    // "1 2" and "0" do not hold three numbers. Both are logged and the position keeps its earlier
    // value.
    run(Tokens{"SetLocalTransform", id(crate), id(quay), "true", "1 2", "true", "0"});
    EXPECT_EQ(link->getLocalPosition(), glm::vec3(6.0f, 0.0f, 0.0f));
    run(Tokens{"SetLocalTransform"});
    // An entity list with no parent id is logged as a missing parent.
    run(Tokens{"SetLocalTransform", id(crate)});
    EXPECT_EQ(logged(), (Lines{"SetLocalTransformEffect::Position \"1 2\" does not hold three numbers",
                               "SetLocalTransformEffect::Rotation \"0\" does not hold three numbers",
                               "SetLocalTransformEffect::EntityList was not found",
                               "SetLocalTransformEffect::ParentEntity was not found"}));
}

TEST_F(OndineUnitStateEffectsTest, GetTransformWritesPositionAndRotationInRadians)
{
    qsf::Entity& crate = placeEntity(glm::vec3(1.5f, 0.0f, -2.25f));
    crate.getComponent<qsf::TransformComponent>()->setRotation(
        qsf::EulerAngles::eulerToQuaternion(0.5f, 0.0f, 0.0f));
    // The position is written as plain text and the rotation as radians. The 999 is skipped
    // without a log line.
    run(Tokens{"GetTransform", "999 " + id(crate), "where", "turned"});
    EXPECT_EQ(stringVariable("where"), "1.5 0 -2.25");
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    // Reads the rotation text back through "svar(" as yaw, pitch and roll.
    ASSERT_TRUE(handler->SplitVecInXYZ("svar(turned", yaw, pitch, roll));
    EXPECT_NEAR(yaw, 0.5f, 1e-5f);
    EXPECT_NEAR(pitch, 0.0f, 1e-5f);

    // An entity without a transform gets one, at the origin.
    qsf::Entity& bare = host().getMainMap().createEntity();
    run(Tokens{"GetTransform", id(bare), "where", "turned"});
    EXPECT_EQ(stringVariable("where"), "0 0 0");
    EXPECT_EQ(logged(), Lines{});

    // Both this call and the "no_var" call log the same PositionVariable line.
    run(Tokens{"GetTransform", id(crate), "where"});
    run(Tokens{"GetTransform", id(crate), "no_var", "turned"});
    run(Tokens{"GetTransform"});
    EXPECT_EQ(logged(), (Lines{"GetTransformEffect::PositionVariable was not found",
                               "GetTransformEffect::PositionVariable was not found",
                               "GetTransformEffect::EntityList was not found"}));
}

} // namespace
