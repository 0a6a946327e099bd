/*
 * Drives the smoke component through the fire simulation job of a game host and checks what it
 * does to volumes, linked objects, particles and persons. The fixture builds one room: a physics
 * world on entity 0, the smoke on its own entity, a box volume at the origin, an object linked
 * under the smoke, an object in the house, a particle effect, and list ids that name no entity.
 * Tests call StartSimulation or the game start handler before ticking, because starting rewrites
 * the lists and cuts the links. Persons are then read back through their health, life bar and
 * smoke icon.
 */
#include "testing/HostFixture.h"

#include "component/SmokeComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/freeplay/FreeplayEventManager.h"
#include "em5/game/EntityHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/job/Jobs.h"
#include "em5/plugin/Plugin.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <algorithm>
#include <memory>

#include <optional>
#include <string>
#include <vector>

namespace
{

// One step of the fire job; a person in active smoke loses 10 health per step, which gives the
// expected 990 and 980.
const qsf::Time TICK = qsf::Time::fromMilliseconds(100);
using Bar = em5::StatusOverlayComponent::BarType;

// A smoke room: a box volume of half extent 5 around the origin, one burnable object, one
// in-house object and a smoke particle effect.
class SmokeComponentTest : public host::testing::HostFixture
{
protected:
    SmokeComponentTest()
    {
        host().setMode(qsf::HostMode::GAME);
        // The smoke's physics world lives on entity 0; the persons-in-smoke test destroys that
        // entity to show the smoke stops without it.
        host().getMainMap().createEntityWithId(0)->createComponent<qsf::PhysicsWorldComponent>();
        // The smoke's entity stands at x 50, far outside the volume at the origin, and is the
        // parent the burnable object is linked to.
        qsf::Entity& smokeEntity = place(glm::vec3(50.0f, 0.0f, 0.0f));
        smoke = smokeEntity.createComponent<script::SmokeComponent>();
        area = &place(glm::vec3(0.0f));
        // Half extents of 5 make a box from -5 to 5 on each axis around the origin: a person at x
        // 1 is inside, one at x 8 is not.
        area->createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("5 5 5");
        burnable = &place(glm::vec3(40.0f, 0.0f, 0.0f));
        burnable->createComponent<em5::FireComponent>()->setBurnable(true);
        // Linked under the smoke's entity; StartSimulation cuts this link.
        burnable->createComponent<qsf::LinkComponent>()->setParentId(smokeEntity.getId());
        inHouse = &place(glm::vec3(41.0f, 0.0f, 0.0f));
        inHouse->createComponent<em5::FireComponent>()->setBurnable(true);
        // A link without a parent; the fire search for an in-house object starts here and goes
        // down the links below it.
        inHouse->createComponent<qsf::LinkComponent>();
        particles = place(glm::vec3(0.0f)).createComponent<qsf::ParticlesComponent>();
        // The second id of each list names no entity, so the component meets ids it cannot
        // resolve.
        smoke->linkedParticles = {particles->getEntityId(), 999};
        smoke->burnableObjects = {burnable->getId(), 998};
        smoke->burnableObjectsInHouse = {inHouse->getId()};
        smoke->bulletBoxArea = {area->getId(), 997};
    }

    // Creates an entity on the main map with a transform at the position; every other entity of
    // the tests is built on it.
    qsf::Entity& place(const glm::vec3& position)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<qsf::TransformComponent>()->setPosition(position);
        return entity;
    }

    // A person with 1000 health by default, so steps of 10 show as 990 and 980 and a life bar of
    // 0.99 or 0.98.
    qsf::Entity& person(const glm::vec3& position, float health = 1000.0f)
    {
        qsf::Entity& entity = place(position);
        entity.createComponent<em5::PersonComponent>();
        entity.createComponent<em5::HealthComponent>()->setHealthEnergy(health);
        return entity;
    }

    static float health(const qsf::Entity& entity)
    {
        return entity.getComponent<em5::HealthComponent>()->getHealthEnergy();
    }

    // Empty both when the entity has no overlay and when its overlay gives no life bar value,
    // which is how the tests see a bar never shown or taken away.
    static std::optional<float> lifeBar(const qsf::Entity& entity)
    {
        const auto* overlay = entity.getComponent<em5::StatusOverlayComponent>();
        return overlay != nullptr ? overlay->getBarValue(Bar::BAR_TYPE_LIFE) : std::nullopt;
    }

    static bool smokeIcon(const qsf::Entity& entity)
    {
        const auto* overlay = entity.getComponent<em5::StatusOverlayComponent>();
        return overlay != nullptr &&
               overlay->isIconShown(em5::StatusOverlayComponent::STATUS_ICON_SMOKE_POISONING);
    }

    // Runs only the fire simulation job, the one the smoke registers on, for one 100 ms step.
    void tick() { HostFixture::tick(em5::Jobs::SIMULATION_FIRE, TICK); }
    // The shown-event lines the host collected, which include the fire starts.
    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }

    script::SmokeComponent* smoke = nullptr;
    qsf::Entity* area = nullptr;
    qsf::Entity* burnable = nullptr;
    qsf::Entity* inHouse = nullptr;
    qsf::ParticlesComponent* particles = nullptr;
};

TEST_F(SmokeComponentTest, StartingTurnsTheVolumesOffUnlinksTheBurnablesAndIgnitesThemWhenAsked)
{
    for (const bool ignite : {false, true})
    {
        // Each pass restores what the previous StartSimulation changed: the link, the fire and
        // both lists.
        burnable->getComponent<qsf::LinkComponent>()->setParentId(smoke->getEntityId());
        em5::FireComponent::stopFire(*burnable);
        smoke->burnableObjects = {burnable->getId()};
        smoke->bulletBoxArea = {area->getId()};
        // With ignite false neither object burns afterwards; with true both the linked and the
        // in-house object are set alight.
        smoke->StartSimulation(ignite);
        EXPECT_FALSE(area->getComponent<qsf::BulletCollisionComponent>()->isActive());
        EXPECT_EQ(burnable->getComponent<qsf::LinkComponent>()->getParentId(),
                  qsf::Prototype::UNINITIALIZED_ID);
        // Starting appends the in-house objects to the burnable list, which is why each pass
        // resets the list first.
        EXPECT_EQ(smoke->burnableObjects, (std::vector<std::uint64_t>{burnable->getId(), inHouse->getId()}));
        EXPECT_EQ(smoke->bulletBoxArea, std::vector<std::uint64_t>{area->getId()})
            << "the smoke's entity has no volume of its own";
        // Starting turns the particles off; only a tick with active smoke turns them on.
        EXPECT_FALSE(particles->isActive());
        EXPECT_EQ(em5::EntityHelper(*burnable).isBurning(), ignite);
        EXPECT_EQ(em5::EntityHelper(*inHouse).isBurning(), ignite);
    }
}

// Each damage step searches every volume and each update looks at every object, so a repeat in
// the lists, or a start of another game, adds none of them again.
TEST_F(SmokeComponentTest, StartingKeepsEachVolumeAndObjectOnceHoweverOftenListedOrStarted)
{
    // The smoke's own entity gets a volume here, so it is a volume that the list must not hold
    // twice.
    const std::uint64_t smokeId = smoke->getEntityId();
    qsf::Qsf::instance()
        ->getMainMap()
        .getEntityById(smokeId)
        ->createComponent<qsf::BulletCollisionComponent>();
    smoke->bulletBoxArea = {area->getId(), 997, area->getId(), smokeId};
    smoke->burnableObjects = {burnable->getId(), inHouse->getId(), burnable->getId()};
    smoke->StartSimulation(false);
    smoke->StartSimulation(false);
    // Duplicates go while first places and order stay; 997 stays although no entity has that id,
    // and the smoke's volume is not added again because it is already listed.
    EXPECT_EQ(smoke->bulletBoxArea, (std::vector<std::uint64_t>{area->getId(), 997, smokeId}));
    // The in-house object is already in the list, so neither start appends it a second time.
    EXPECT_EQ(smoke->burnableObjects, (std::vector<std::uint64_t>{burnable->getId(), inHouse->getId()}));
}

TEST_F(SmokeComponentTest, BurningObjectsTurnTheSmokeOnAndOffAndOnlyPersonsInsideAreHurt)
{
    // Inside the half extent 5 on every axis; the outside person at x 8 is beyond it.
    const qsf::Entity& inside = person(glm::vec3(1.0f, 0.0f, -2.0f));
    const qsf::Entity& outside = person(glm::vec3(8.0f, 0.0f, 0.0f));
    smoke->StartSimulation(false);
    // No object burns yet and a burning object is required by default, so the smoke stays off and
    // nobody is hurt.
    tick();
    EXPECT_FALSE(smoke->smokeActive);
    EXPECT_FALSE(particles->isActive());
    EXPECT_EQ(health(inside), 1000.0f);

    // The fire on the linked object turns the smoke on at the next tick.
    em5::FireComponent::startFire(*burnable, nullptr);
    tick();
    EXPECT_TRUE(smoke->smokeActive);
    EXPECT_TRUE(particles->isActive());
    EXPECT_TRUE(em5::EntityHelper(*inHouse).isBurning()) << "burning spreads into the house";
    EXPECT_FALSE(inHouse->getComponent<em5::FireComponent>()->isActive())
        << "no hose reaches the fire inside";
    EXPECT_EQ(health(inside), 1000.0f) << "damage starts on the tick after";

    // Two ticks of damage at 10 each: 1000 becomes 980, and the bar shows 980 over 1000, or 0.98.
    tick();
    tick();
    EXPECT_EQ(health(inside), 980.0f);
    EXPECT_EQ(lifeBar(inside), 0.98f);
    EXPECT_TRUE(smokeIcon(inside));
    EXPECT_TRUE(smoke->HasAffectedPerson(inside.getId()));
    EXPECT_EQ(health(outside), 1000.0f);
    EXPECT_EQ(lifeBar(outside), std::nullopt);

    // With every fire out, the next tick switches the smoke off and clears what it showed.
    em5::FireComponent::stopFire(*burnable);
    em5::FireComponent::stopFire(*inHouse);
    tick();
    EXPECT_FALSE(smoke->smokeActive);
    EXPECT_FALSE(particles->isActive());
    EXPECT_EQ(lifeBar(inside), std::nullopt) << "the bar goes with the smoke";
    EXPECT_FALSE(smokeIcon(inside)) << "and so does the icon";
    // An extra tick shows no damage once the smoke is off.
    tick();
    EXPECT_EQ(health(inside), 980.0f);
}

TEST_F(SmokeComponentTest, PersonsInTheSmokeAreHurtOnceATickUnlessSparedOrPoisoned)
{
    // A second volume at x 3 with half extent 2 overlaps the first, so the person at x 3 stands in
    // both.
    qsf::Entity& secondArea = place(glm::vec3(3.0f, 0.0f, 0.0f));
    secondArea.createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("2 2 2");
    smoke->bulletBoxArea.push_back(secondArea.getId());
    const qsf::Entity& inBoth = person(glm::vec3(3.0f, 0.0f, 0.0f));
    qsf::Entity& spared = person(glm::vec3(0.0f, 1.0f, 0.0f));
    // The description holds IgnoreSmoke among other comma-separated words, and that word spares
    // the person.
    spared.createComponent<qsf::MetadataComponent>()->setDescription("firefighter, IgnoreSmoke, trained");
    // Health 5 is less than one step of 10, so the step poisons this person instead of only taking
    // health.
    const qsf::Entity& weak = person(glm::vec3(0.0f, 2.0f, 0.0f), 5.0f);
    qsf::Entity& injured = person(glm::vec3(0.0f, 3.0f, 0.0f));
    // Given a bar, the smoke icon and an injury before the smoke starts, to show what the smoke
    // leaves alone.
    em5::StatusOverlayComponent::showBarOverlay(injured, Bar::BAR_TYPE_LIFE, 0.5f);
    em5::StatusOverlayComponent::showIcon(injured, em5::StatusOverlayComponent::STATUS_ICON_SMOKE_POISONING,
                                          true);
    injured.getComponent<em5::HealthComponent>()->injurePersonByEventById(em5::injury::BROKEN_LEG, nullptr,
                                                                          false);
    // Has no person component, so the smoke creates no overlay for it.
    const qsf::Entity& crate = place(glm::vec3(0.0f, 4.0f, 0.0f));

    // Without a burning object required, the smoke is on from the first tick and hurts at once,
    // unlike the one-tick wait in the burning case.
    smoke->burningObjectRequired = false;
    smoke->StartSimulation(false);
    tick();
    EXPECT_TRUE(particles->isActive()) << "on from the first tick";
    EXPECT_EQ(health(inBoth), 990.0f) << "damage every tick without a burning object";
    tick();
    EXPECT_EQ(health(inBoth), 980.0f) << "two volumes, one damage";
    EXPECT_EQ(health(spared), 1000.0f);
    EXPECT_EQ(lifeBar(spared), std::nullopt);
    const em5::HealthComponent::Injury* poisoning = weak.getComponent<em5::HealthComponent>()->getInjury();
    ASSERT_NE(poisoning, nullptr);
    EXPECT_EQ(poisoning->id, em5::injury::SMOKE_POISONING);
    EXPECT_TRUE(poisoning->collapsed);
    // A poisoned person leaves the affected list; only the person in both volumes remains in it.
    EXPECT_FALSE(smoke->HasAffectedPerson(weak.getId()));
    EXPECT_EQ(health(injured), 1000.0f);
    EXPECT_EQ(lifeBar(injured), std::nullopt) << "an injured person's bar is hidden";
    EXPECT_TRUE(smokeIcon(injured)) << "its icon stays";
    EXPECT_EQ(crate.getComponent<em5::StatusOverlayComponent>(), nullptr);
    EXPECT_EQ(smoke->affectedPersons, std::vector<std::uint64_t>{inBoth.getId()});

    // Destroying entity 0 takes the physics world away; the next tick unregisters the smoke's job.
    host().getMainMap().destroyEntityById(0);
    const std::size_t jobs = host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_FIRE);
    tick();
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_FIRE), jobs - 1)
        << "without a physics world the smoke stops";
}

TEST_F(SmokeComponentTest, APersonLeavingTheSmokeLosesItsBarAndTheGameStartAndEndDriveTheJob)
{
    // At the origin, inside the volume.
    qsf::Entity& walker = person(glm::vec3(0.0f));
    smoke->burningObjectRequired = false;
    smoke->startSimulationAtGameStart = true;
    const std::size_t jobs = host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_FIRE);
    // With startSimulationAtGameStart set, the startup handler starts the simulation itself and
    // ignites the burnable object.
    smoke->OnGameStartupFinished(qsf::MessageParameters());
    EXPECT_TRUE(em5::EntityHelper(*burnable).isBurning());
    tick();
    // No burning object is required, so the first tick already takes 10 of 1000, a bar of 0.99.
    EXPECT_EQ(lifeBar(walker), 0.99f);
    EXPECT_TRUE(smokeIcon(walker));
    // x 20 lies outside the half extent 5.
    walker.getComponent<qsf::TransformComponent>()->setPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    tick();
    EXPECT_EQ(lifeBar(walker), std::nullopt);
    EXPECT_FALSE(smokeIcon(walker));
    // Shutdown unregisters the job that startup registered, so the count returns to its value
    // before startup.
    smoke->OnGameShutdownStarting(qsf::MessageParameters());
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::SIMULATION_FIRE), jobs);
}

// The freeplay system destroys an event that is won or lost while its object burns on; the
// smoke then poisons and ignites for no event, and never reaches the ended one.
TEST_F(SmokeComponentTest, AnEventThatEndedIsNoLongerTheSmokesEvent)
{
    // An event of the freeplay system's own manager, so destroying it removes it the way an ended
    // event is removed.
    em5::FreeplayEventManager& events = em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager();
    const std::uint32_t eventId = events.addEvent(std::make_unique<em5::FreeplayEvent>()).getId();
    qsf::Entity& first = person(glm::vec3(0.0f));
    qsf::Entity& second = person(glm::vec3(1.0f, 0.0f, 0.0f));
    smoke->StartSimulation(false);
    // The fire is started for the event, which the smoke then gives its poisonings.
    em5::FireComponent::startFire(*burnable, events.getEventById(eventId));
    tick();
    // Set after the first tick, which turned the smoke on, so the next tick's step of 10 poisons
    // from 5.
    first.getComponent<em5::HealthComponent>()->setHealthEnergy(5.0f);
    tick();
    ASSERT_NE(first.getComponent<em5::HealthComponent>()->getInjury(), nullptr);
    EXPECT_EQ(first.getComponent<em5::HealthComponent>()->getInjury()->freeplayEventId, eventId)
        << "poisoned while the event runs";

    // The object keeps burning after its event is destroyed.
    events.destroyEvent(eventId);
    ASSERT_TRUE(em5::EntityHelper(*burnable).isBurning());
    second.getComponent<em5::HealthComponent>()->setHealthEnergy(5.0f);
    tick();
    ASSERT_NE(second.getComponent<em5::HealthComponent>()->getInjury(), nullptr);
    // 0 stands for no event, as the poisoning now has none.
    EXPECT_EQ(second.getComponent<em5::HealthComponent>()->getInjury()->freeplayEventId, 0u);

    // An event handed in that then ends is no event for the fires of the house either.
    em5::FireComponent::stopFire(*burnable);
    em5::FireComponent::stopFire(*inHouse);
    tick();
    ASSERT_FALSE(smoke->smokeActive);
    // An event handed in through SetFreeplayEvent and destroyed before the smoke comes on again.
    const std::uint32_t handedId = events.addEvent(std::make_unique<em5::FreeplayEvent>()).getId();
    smoke->SetFreeplayEvent(events.getEventById(handedId));
    events.destroyEvent(handedId);
    // Only lines from the restart are searched.
    host().getShownEvents().clear();
    em5::FireComponent::startFire(*burnable, nullptr);
    tick();
    EXPECT_TRUE(smoke->smokeActive);
    const std::string inHouseFire = "[FIRE] start on entity " + std::to_string(inHouse->getId());
    // The house object's fire is started and shown although the handed event no longer exists.
    EXPECT_NE(std::find(shown().begin(), shown().end(), inHouseFire), shown().end());
}

// Links aimed at the object itself or up from below it once made the search for its fire
// recurse without end.
TEST_F(SmokeComponentTest, AFireBelowAnInHouseObjectIsFoundWhereverItsLinksWereAimed)
{
    qsf::Entity& cabinet = place(glm::vec3(42.0f, 0.0f, 0.0f));
    qsf::Entity& shelf = place(glm::vec3(42.0f, 1.0f, 0.0f));
    qsf::Entity& ember = place(glm::vec3(42.0f, 2.0f, 0.0f));
    // The shelf hangs under the cabinet and the ember under the shelf, so the ember's fire is two
    // links below the cabinet.
    auto* cabinetLink = cabinet.createComponent<qsf::LinkComponent>();
    auto* shelfLink = shelf.createComponent<qsf::LinkComponent>();
    shelfLink->setParentId(cabinet.getId());
    ember.createComponent<qsf::LinkComponent>()->setParentId(shelf.getId());
    auto* fire = ember.createComponent<em5::FireComponent>();
    // Setting the parent through reflection, first to the cabinet itself, then to the ember below
    // it, is refused both times and leaves the cabinet without a parent.
    camp::UserObject(*cabinetLink).set("ParentId", camp::Value(cabinet.getId()));
    camp::UserObject(*cabinetLink).set("ParentId", camp::Value(ember.getId()));
    EXPECT_EQ(cabinetLink->getParentId(), qsf::Prototype::UNINITIALIZED_ID);

    // Only the cabinet is listed; its fire is reached through the links below it.
    smoke->burnableObjectsInHouse = {cabinet.getId()};
    smoke->StartSimulation(false);
    em5::FireComponent::startFire(*burnable, nullptr);
    tick();
    EXPECT_TRUE(smoke->smokeActive);
    EXPECT_FALSE(fire->isActive()) << "the fire two links down is out of the hoses' reach";
}

TEST_F(SmokeComponentTest, ThePropertiesAreReflectedInOrder)
{
    // Declared here so the class can be looked up by its name.
    script::SmokeComponent::declareCampClass();
    const camp::Class& reflected = camp::classByName("script::SmokeComponent");
    const std::vector<std::string> names{"Linked Particles",           "Burnable Objects",
                                         "Burnable Objects in House",  "BulletBox Area",
                                         "StartSimulationAtGameStart", "Burning Object Required"};
    // After the "Active" flag every component has.
    ASSERT_EQ(reflected.propertyCount(), names.size() + 1);
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        // Index 0 holds the Active flag, so the listed names start at 1.
        EXPECT_EQ(reflected.property(index + 1).name(), names[index]);
    }
    // Read through reflection from the fixture's component, the default of the last property is
    // true.
    EXPECT_TRUE(reflected.property("Burning Object Required").get(camp::UserObject(*smoke)).to<bool>());
}

} // namespace
