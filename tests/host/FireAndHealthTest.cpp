/*
 * Exercises fire, injury and freeplay-event bookkeeping on entities of the main map, checking both
 * component state and the lines the host shows. The fixture creates entities with fixed ids so
 * that shown lines can name them, and reaches the event manager through the plugin's freeplay
 * system. The tests expect repeated starts, stops, injuries and deaths to change state and show a
 * line only the first time. They also expect an entity's link to an event to drop when that event
 * is destroyed.
 */
#include "testing/HostFixture.h"

#include "em5/fire/FireComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/game/EntityHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/plugin/Plugin.h"
#include "qsf/map/Map.h"
#include "shown/ShownEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

class FireAndHealthTest : public host::testing::HostFixture
{
protected:
    // Fixed ids let expected lines such as "entity 12" be written out literally.
    qsf::Entity& entity(std::uint64_t id) { return *host().getMainMap().createEntityWithId(id); }
    em5::FreeplayEventManager& events()
    {
        return em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager();
    }
    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }
};

TEST_F(FireAndHealthTest, AFireStartsOnceBelongsToItsEventAndGoesOut)
{
    qsf::Entity& house = entity(12);
    em5::FreeplayEvent& event = events().addEvent(std::make_unique<em5::FreeplayEvent>());

    em5::EntityHelper(house).startFire(&event);
    // The second start, with no event, must neither show another line nor replace the event link
    // set by the first.
    em5::EntityHelper(house).startFire(nullptr);
    EXPECT_TRUE(em5::EntityHelper(house).isBurning());
    EXPECT_TRUE(house.getComponent<em5::FireComponent>()->isBurning());
    EXPECT_EQ(em5::EntityHelper(house).getFreeplayEvent(), &event);

    // Destroying the event must clear the entity's link to it.
    events().destroyEvent(event.getId());
    EXPECT_EQ(em5::EntityHelper(house).getFreeplayEvent(), nullptr);

    em5::EntityHelper(house).stopFire();
    // A second stop on a fire already out shows no further line.
    em5::EntityHelper(house).stopFire();
    EXPECT_FALSE(em5::EntityHelper(house).isBurning());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[FIRE] start on entity 12 for event 1",
                                                 "[FIRE] put out on entity 12"}));
}

TEST_F(FireAndHealthTest, AFireFromTheMapFileIsPutOutAndBurnableIsTheUnitFlag)
{
    qsf::Entity& car = entity(13);
    // Here the fire is marked burning only through the unit flag, and stopFire must still put it
    // out and show a line.
    em5::EntityHelper::setUnitFlag(car, em5::UNIT_BURNING);
    em5::FireComponent* fire = car.getOrCreateComponent<em5::FireComponent>();
    fire->setBurnable(true);
    EXPECT_TRUE(em5::EntityHelper(car).isBurnable());

    em5::EntityHelper(car).stopFire();
    EXPECT_FALSE(fire->isBurning());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[FIRE] put out on entity 13"}));
}

TEST_F(FireAndHealthTest, APersonIsInjuredOnceAndDiesOnce)
{
    qsf::Entity& person = entity(20);
    em5::HealthComponent* health = person.getOrCreateComponent<em5::HealthComponent>();
    em5::FreeplayEvent& event = events().addEvent(std::make_unique<em5::FreeplayEvent>());

    EXPECT_EQ(health->getInjury(), nullptr);
    EXPECT_TRUE(health->injurePersonByEventById(em5::injury::BROKEN_LEG, &event, false));
    // A second injury is refused and leaves the broken leg in place.
    EXPECT_FALSE(health->injurePersonByEventById(em5::injury::BURN_3_GRADE, nullptr, true));
    ASSERT_NE(health->getInjury(), nullptr);
    EXPECT_EQ(health->getInjury()->id, em5::injury::BROKEN_LEG);
    EXPECT_TRUE(em5::EntityHelper(person).isPersonInjured());

    // Only the first kill shows a death line; the second, even with an event, shows nothing and
    // keeps the injury.
    health->killPerson(nullptr);
    health->killPerson(&event);
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(health->getInjury()->id, em5::injury::BROKEN_LEG);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[INJURY] BROKEN_LEG on entity 20 for event 1",
                                                 "[INJURY] death of entity 20"}));
}

TEST_F(FireAndHealthTest, ADeathWithoutInjuryTakesTheGivenOneAndTheDeadAreNotInjuredAgain)
{
    qsf::Entity& person = entity(21);
    em5::HealthComponent* health = person.getOrCreateComponent<em5::HealthComponent>();

    // Dying uninjured sets the placeholder injury, as the next check confirms.
    health->killPerson(nullptr);
    EXPECT_EQ(health->getInjury()->id, em5::injury::DUMMY_INJURY);
    // The dead cannot be injured again, even with the last argument set to true.
    EXPECT_FALSE(health->injurePersonByEventById(em5::injury::SHOCK, nullptr, true));
    EXPECT_EQ(em5::injury::getName(em5::injury::WATER_FILLED_LUNG), "WATER_FILLED_LUNG");
    // An id without a known name is shown as its number.
    EXPECT_EQ(em5::injury::getName(7), "7");
}

TEST_F(FireAndHealthTest, EventsGetIdsInOrderAndTheLastOneIsKnownUntilItGoes)
{
    em5::FreeplayEvent& first = events().addEvent(std::make_unique<em5::FreeplayEvent>());
    em5::FreeplayEvent& second = events().addEvent(std::make_unique<em5::FreeplayEvent>());
    // Both events count as current, but only the running one counts as active.
    second.setRunning();
    EXPECT_EQ(events().getCurrentEvents().size(), 2u);
    EXPECT_EQ(events().getLastEvent(), &second);
    EXPECT_EQ(events().getNumberOfActiveEvents(), 1u);

    // Destroying the last event leaves no last event rather than falling back to the first.
    events().destroyEvent(second.getId());
    EXPECT_EQ(events().getLastEvent(), nullptr);
    EXPECT_EQ(events().getEventById(first.getId()), &first);
}

} // namespace
