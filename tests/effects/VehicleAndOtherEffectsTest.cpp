/*
 * Tests effects that act on units, vehicles, rendering, the HUD and the platform. Each test runs a
 * token list through the fixture and then checks components on placed entities, the lines the host
 * records as shown events, emitted messages, job registrations or the log. Id lists mix placed
 * entities with 999 and with entities lacking the needed component, so the tests show whether an
 * effect skips such an entry or stops at it. The fixture class adds small helpers for id text,
 * reading a float material property and reading the shown lines.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/component/RendererComponent.h"
#include "qsf/renderer/environment/EnvironmentComponent.h"
#include "qsf/renderer/material/MaterialVariationManager.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using Tokens = std::vector<std::string>;

class VehicleAndOtherEffectsTest : public EffectsFixture
{
protected:
    // Effect arguments are tokens, so ids are passed as decimal text.
    std::string id(const qsf::Entity& entity) { return std::to_string(entity.getId()); }

    // Reads the value the host's material variation manager holds for this entity and property
    // hash; std::nullopt means no value was ever set, which lets tests tell an untouched offset
    // from one set to 0.
    std::optional<float> material(const qsf::Entity& entity, const char* property)
    {
        const auto value = host()
                               .getRendererSystem()
                               .getMaterialSystem()
                               .getMaterialVariationManager()
                               .getEntityMaterialPropertyValue(entity.getId(), qsf::StringHash(property));
        return value ? std::optional<float>(value->getFloatValue()) : std::nullopt;
    }

    // Tests compare the whole sequence of shown lines, so both order and count of an effect's
    // events matter.
    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }
};

TEST_F(VehicleAndOtherEffectsTest, AnyEntityCanBeFlaggedDrunkAndSoberAgain)
{
    // A plain placed entity is flagged, and afterwards it carries a PersonComponent with
    // FLAG_DRUNK set; the 999 in the list does not stop the run.
    const qsf::Entity& vehicle = placeEntity(0.0f);
    run({"FlagPersonAsDrunk", id(vehicle) + " 999"});
    const auto* person = vehicle.getComponent<em5::PersonComponent>();
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(person->isPersonFlagSet(em5::PersonComponent::FLAG_DRUNK));
    // A second token "false" clears the flag again and shows the "walks sober" line.
    run({"FlagPersonAsDrunk", id(vehicle), "false"});
    EXPECT_FALSE(person->isPersonFlagSet(em5::PersonComponent::FLAG_DRUNK));
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PERSON] entity " + id(vehicle) + ": walks drunk",
                                                 "[PERSON] entity " + id(vehicle) + ": walks sober"}));
}

TEST_F(VehicleAndOtherEffectsTest, SirensAreSetOrEachToggledFromItsOwnState)
{
    qsf::Entity& quiet = placeEntity(0.0f);
    qsf::Entity& loud = placeEntity(1.0f);
    const qsf::Entity& crate = placeEntity(2.0f);
    auto* quietSiren = quiet.createComponent<em5::VehicleComponent>();
    auto* loudSiren = loud.createComponent<em5::VehicleComponent>();
    loudSiren->setSirenEnabled(true);
    // Clearing the shown events drops any line from turning the loud siren on, so the expected
    // list holds only the effect's lines.
    host().getShownEvents().clear();
    const std::string ids = id(quiet) + " 999 " + id(loud) + " " + id(crate);

    // With the third token "true" each siren flips from its own state, so quiet goes on and loud
    // goes off whatever the second token says.
    run({"SetSirenState", ids, "false", "true"});
    EXPECT_TRUE(quietSiren->isSirenEnabled());
    EXPECT_FALSE(loudSiren->isSirenEnabled());
    // Without the toggle both sirens are set on; loud turns back on, while quiet, already on, adds
    // no line, giving three lines in all.
    run({"SetSirenState", ids, "true"});
    EXPECT_TRUE(quietSiren->isSirenEnabled());
    EXPECT_TRUE(loudSiren->isSirenEnabled());
    // The crate has no VehicleComponent and the effect does not create one.
    EXPECT_EQ(crate.getComponent<em5::VehicleComponent>(), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[SOUND] siren on on entity " + id(quiet),
                                                 "[SOUND] siren off on entity " + id(loud),
                                                 "[SOUND] siren on on entity " + id(loud)}));
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(VehicleAndOtherEffectsTest, DoorsOpenOnlyWhenClosedAndCloseOnlyWhenOpen)
{
    using State = em5::DoorComponent::DoorState;
    struct Case
    {
        State before;
        bool open;
        State after;
    };
    // Opening acts only on a DOOR_CLOSED door and closing only on a DOOR_OPEN one; a door that is
    // opening or closing keeps its state either way.
    const std::vector<Case> cases{
        {State::DOOR_CLOSED, true, State::DOOR_OPEN},      {State::DOOR_OPEN, true, State::DOOR_OPEN},
        {State::DOOR_OPENING, true, State::DOOR_OPENING},  {State::DOOR_CLOSING, true, State::DOOR_CLOSING},
        {State::DOOR_OPEN, false, State::DOOR_CLOSED},     {State::DOOR_CLOSED, false, State::DOOR_CLOSED},
        {State::DOOR_OPENING, false, State::DOOR_OPENING}, {State::DOOR_CLOSING, false, State::DOOR_CLOSING}};
    qsf::Entity& entity = placeEntity(0.0f);
    auto* door = entity.createComponent<em5::DoorComponent>();
    const qsf::Entity& wall = placeEntity(1.0f);
    for (const Case& testCase : cases)
    {
        door->setDoorState(testCase.before);
        // The list holds the door, 999 and a wall without a door, and the door still changes, so
        // the later entries are skipped.
        run({"OpenDoor", id(entity) + " 999 " + id(wall), testCase.open ? "true" : "false"});
        EXPECT_EQ(door->getDoorState(), testCase.after) << testCase.before << " " << testCase.open;
    }
    door->setDoorState(State::DOOR_CLOSED);
    host().getShownEvents().clear();
    // With no second token the effect opens, giving exactly one "[DOOR] ... open" line.
    run({"OpenDoor", id(entity)});
    EXPECT_EQ(shown(), std::vector<std::string>{"[DOOR] " + id(entity) + " open"});
    EXPECT_EQ(wall.getComponent<em5::DoorComponent>(), nullptr);
}

TEST_F(VehicleAndOtherEffectsTest, EveryListedVehicleIsSentToTheTowCarWithOrWithoutEntity)
{
    host().setMode(qsf::HostMode::GAME);
    const qsf::Entity& car = placeEntity(0.0f);
    run({"SendCarTowed", id(car) + " 999"});
    std::vector<std::uint64_t> towed;
    // Gathers the filters of every EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR message; together they must
    // be the car's id and 999, in list order.
    for (const auto& message : host().getMessageSystem().getEmittedMessages())
    {
        if (message.configuration.getMessageId() == em5::Messages::EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR)
        {
            towed.insert(towed.end(), message.configuration.getFilters().begin(),
                         message.configuration.getFilters().end());
        }
    }
    EXPECT_EQ(towed, (std::vector<std::uint64_t>{car.getId(), 999}));
    // Each listed id also shows one towing line, including 999.
    EXPECT_EQ(shown(), (std::vector<std::string>{"[TOWING] entity " + id(car) + ": picked up by the tow car",
                                                 "[TOWING] entity 999: picked up by the tow car"}));
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(VehicleAndOtherEffectsTest, TheSuitLockJobRunsWhileChangingSuitsIsDisabled)
{
    // The count is taken first, so the checks below measure only the change the effect makes.
    const std::size_t before = host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE);
    // Disabling suit changes registers one ANIMATION_VEHICLE job.
    run(Tokens{"EnableFirefighterChangeSuit", "false"});
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), before + 1);
    // A missing token counts as false, and a second disable does not register another job.
    run(Tokens{"EnableFirefighterChangeSuit"});
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), before + 1)
        << "Enable defaults to false: the lock stays";
    // Enabling removes the one registration, bringing the count back to its start.
    run(Tokens{"EnableFirefighterChangeSuit", "true"});
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), before);
}

TEST_F(VehicleAndOtherEffectsTest, AnimationsPlayAtOnceOrBlendAndStopAtTheFirstMissingUnit)
{
    const qsf::Entity& first = placeEntity(0.0f);
    const qsf::Entity& third = placeEntity(1.0f);
    const qsf::AssetProxy wave("em5/animation/wave");
    // The tokens after the asset are reversed, looped and blend time; the run stops at 999, so the
    // third entity gets no MeshAnimationComponent.
    run({"PlayAnimationOnClient", id(first) + " 999 " + id(third), "em5/animation/wave", "true", "false",
         "0"});
    const qsf::MeshAnimationChannel* played =
        first.getComponent<qsf::MeshAnimationComponent>()->getAnimationChannel(wave);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->isReversed());
    EXPECT_FALSE(played->isLooped());
    // A blend token of "0" gives a zero blend time.
    EXPECT_EQ(played->getBlendTime(), qsf::Time::ZERO);
    EXPECT_EQ(third.getComponent<qsf::MeshAnimationComponent>(), nullptr);

    handler->SetNumericVariable("blend", 0.5f);
    // The blend token names a numeric variable, so its 0.5 becomes a blend of 0.5 seconds.
    run({"PlayAnimationOnClient", id(third), "em5/animation/wave", "false", "true", "blend"});
    const qsf::MeshAnimationChannel* blended =
        third.getComponent<qsf::MeshAnimationComponent>()->getAnimationChannel(wave);
    ASSERT_NE(blended, nullptr);
    EXPECT_TRUE(blended->isLooped());
    EXPECT_EQ(blended->getBlendTime(), qsf::Time::fromSeconds(0.5));
    EXPECT_EQ(shown(), (std::vector<std::string>{"[ANIMATION] play em5/animation/wave on entity " +
                                                     id(first) + ", reversed",
                                                 "[ANIMATION] play em5/animation/wave on entity " +
                                                     id(third) + ", blended over 0.5 s, looped"}));
}

TEST_F(VehicleAndOtherEffectsTest, RenderQueueIdsOutsideTheUsableRangeAreRefusedSilently)
{
    qsf::Entity& particles = placeEntity(0.0f);
    // The particles component is marked as having its movable object, whose render queue group the
    // effect sets.
    particles.createComponent<qsf::ParticlesComponent>()->setOgreMovableObjectCreated(true);
    qsf::Entity& mesh = placeEntity(1.0f);
    mesh.createComponent<qsf::RendererComponent>();
    const std::string ids = id(particles) + " 999 " + id(mesh);
    struct Case
    {
        const char* value;
        bool applied;
    };
    // Of these values 0, 88, 105 and 12.9 are applied, the last truncated to 12; -1, 89, 90 and
    // 106 are refused.
    const std::vector<Case> cases{{"-1", false}, {"0", true},   {"88", true},   {"89", false},
                                  {"90", false}, {"105", true}, {"106", false}, {"12.9", true}};
    for (const Case& testCase : cases)
    {
        log().clear();
        // Both targets are reset to 50 each round, so a refused value must leave 50 in place.
        particles.getComponent<qsf::ParticlesComponent>()->getOgreMovableObject()->setRenderQueueGroup(50);
        mesh.getComponent<qsf::RendererComponent>()->setRenderQueueId(50);
        run({"SetRenderQueueId", ids, "true", testCase.value});
        // std::stof then a cast to int truncates, so "12.9" gives 12.
        const int expected = testCase.applied ? static_cast<int>(std::stof(testCase.value)) : 50;
        EXPECT_EQ(
            particles.getComponent<qsf::ParticlesComponent>()->getOgreMovableObject()->getRenderQueueGroup(),
            expected)
            << testCase.value;
        // The renderer component keeps an unsigned id, hence the cast of the expected value.
        EXPECT_EQ(mesh.getComponent<qsf::RendererComponent>()->getRenderQueueId(),
                  static_cast<unsigned>(expected))
            << testCase.value;
        // A refused id ends the effect before its trace lines, without a word.
        const std::vector<std::string> lines =
            testCase.applied ? std::vector<std::string>{"bla1", "bla2", "bla1",
                                                        "bla1", "bla2", "we have a renderercomponent"}
                             : std::vector<std::string>{};
        // An applied value logs these six trace lines in this order; a refused one logs none.
        EXPECT_EQ(logTexts(), lines) << testCase.value;
    }
    host().getShownEvents().clear();
    // 999 is skipped, so only the particles and the mesh show a render queue line.
    run({"SetRenderQueueId", ids, "true", "7"});
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"[RENDER] particles of entity " + id(particles) + ": render queue 7",
                                        "[RENDER] entity " + id(mesh) + ": render queue 7"}));
}

TEST_F(VehicleAndOtherEffectsTest, TextureOffsetsOutsideTheTextureAreLeftSilently)
{
    const qsf::Entity& unit = placeEntity(0.0f);
    handler->SetNumericVariable("v", 0.25f);
    // U = 1.5 lies outside the texture and is left unset, while V is read from the variable "v" as
    // 0.25; scrolling is switched on regardless, with no log line.
    run({"SetTextureUVPosition", id(unit), "1.5", "v"});
    EXPECT_EQ(material(unit, "UseUvScrolling"), 1.0f);
    EXPECT_EQ(material(unit, "UvOffsetU"), std::nullopt);
    EXPECT_EQ(material(unit, "UvOffsetV"), 0.25f);
    EXPECT_TRUE(logTexts().empty());

    run({"SetTextureUVPosition", id(unit), "0", "1"});
    // 0 and 1 are both applied, so the accepted range includes its ends.
    EXPECT_EQ(material(unit, "UvOffsetU"), 0.0f);
    EXPECT_EQ(material(unit, "UvOffsetV"), 1.0f);
    // The value is shown without a fraction, as "1".
    EXPECT_EQ(shown().back(), "[MATERIAL] entity " + id(unit) + ": UvOffsetV = 1");

    // Offsets already set stay as they are.
    run({"SetTextureUVPosition", id(unit), "-0.5", "2"});
    // -0.5 and 2 are both outside, so the earlier 0 and 1 remain.
    EXPECT_EQ(material(unit, "UvOffsetU"), 0.0f);
    EXPECT_EQ(material(unit, "UvOffsetV"), 1.0f);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(VehicleAndOtherEffectsTest, TheSecondViewportFollowsTheFirstEntityOrHides)
{
    host().setMode(qsf::HostMode::GAME);
    em5::IngameHud& hud = *em5::ZavudavorEda::getInstance()->getIngameHud();
    em5::SEKDroneScanWindow& window = *hud.getSEKDroneScanWindow();
    // Entity 0 carries the EnvironmentComponent whose fog starts the effect moves.
    qsf::Entity& core = *host().getMainMap().createEntityWithId(0);
    auto* environment = core.createComponent<qsf::EnvironmentComponent>();
    const qsf::Entity& drone = placeEntity(0.0f);

    // With only 998 and 999 listed, the window stays hidden and the fog is untouched.
    run(Tokens{"CreateSecondViewport", "998 999"});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(environment->getGroundFogStart(), 0.0f);

    // 999 is passed over and the drone is used: the window is shown and focused, follows the
    // drone, and both fog starts move to 5000.
    run({"CreateSecondViewport", "999 " + id(drone)});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isFocused());
    EXPECT_EQ(window.getCameraDroneId(), drone.getId());
    // Without a heat texture the minimap stays visible.
    EXPECT_TRUE(hud.getMiniMapWindow()->isVisible()) << "no heat picture yet";
    EXPECT_EQ(environment->getGroundFogStart(), 5000.0f);
    EXPECT_EQ(environment->getAtmosphereFogStart(), 5000.0f);

    // Once the heat renderer has a texture, the next run hides the minimap.
    window.getHeatRenderer().setHasHeatTexture(true);
    run({"CreateSecondViewport", id(drone)});
    EXPECT_FALSE(hud.getMiniMapWindow()->isVisible());

    // "no_list" gives no entity, so the window hides, while the fog and the hidden minimap stay as
    // they were.
    run(Tokens{"CreateSecondViewport", "no_list"});
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(hud.getMiniMapWindow()->isVisible()) << "hiding does not bring the minimap back";
    EXPECT_EQ(environment->getGroundFogStart(), 5000.0f);
    // The second showing run adds no "shown" line because the window is already visible.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{
                  "[GUI] drone view: shown", "[GUI] drone view: seen from entity " + id(drone),
                  "[ENVIRONMENT] ground fog starts at 5000", "[ENVIRONMENT] atmosphere fog starts at 5000",
                  "[GUI] drone view: seen from entity " + id(drone), "[GUI] minimap: hidden",
                  "[ENVIRONMENT] ground fog starts at 5000", "[ENVIRONMENT] atmosphere fog starts at 5000",
                  "[GUI] drone view: hidden"}));
}

TEST_F(VehicleAndOtherEffectsTest, OnlyWebPagesAreOpenedAndNothingIsStarted)
{
    struct Case
    {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases{{"https://example.org/mod", true},
                                  {"http://example.org", true},
                                  {"file:///C:/Windows/System32/cmd.exe", false},
                                  {"Url", false},
                                  {"calc & https://example.org", false}};
    for (const Case& testCase : cases)
    {
        log().clear();
        host().getShownEvents().clear();
        run(Tokens{"OpenUrl", testCase.url});
        if (testCase.opened)
        {
            EXPECT_EQ(shown(), std::vector<std::string>{"[URL] open " + std::string(testCase.url)});
            EXPECT_TRUE(logTexts().empty());
        }
        else
        {
            EXPECT_TRUE(shown().empty()) << testCase.url;
            // A refused text shows nothing and logs one line that quotes it.
            EXPECT_EQ(logTexts(), std::vector<std::string>{"OpenUrl: only http:// and https:// addresses are "
                                                           "opened, not \"" +
                                                           std::string(testCase.url) + "\""});
        }
    }
    // The platform system records only the two opened addresses, in order.
    EXPECT_EQ(host().getPlatformSystem().getOpenedUrls(),
              (std::vector<std::string>{"https://example.org/mod", "http://example.org"}));
}

TEST_F(VehicleAndOtherEffectsTest, CloudSyncIsPausedInAGameAndTheNoOpsChangeNothing)
{
    // Outside game mode the effect shows no line.
    run(Tokens{"SuppressCloudSync"});
    EXPECT_TRUE(shown().empty()) << "no game, no account";
    host().setMode(qsf::HostMode::GAME);
    run(Tokens{"SuppressCloudSync"});
    // In game mode the account manager's cloud sync ends up paused.
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getAccountManager().isCloudSyncPaused());

    const qsf::Entity& aircraft = placeEntity(0.0f);
    // These two effects, run on a placed entity, add no shown line and no log text, so the pause
    // line stays the only one.
    run({"ForceHelicopterFlying", id(aircraft)});
    run({"DoSthCool", id(aircraft)});
    EXPECT_EQ(shown(), std::vector<std::string>{"[SETTINGS] cloud sync paused"});
    EXPECT_TRUE(logTexts().empty());
}

} // namespace
