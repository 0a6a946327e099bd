/*
 * Makes an area smoky while linked objects burn. At game start, StartSimulation turns off
 * collision on the areas, adds the smoke's own entity as a volume when it has collision, merges
 * the in-house objects into the burnables, unlinks them and may ignite them, then registers
 * UpdateSmokeState on the fire simulation job. Each update counts burning objects and switches the
 * particles when the wanted state changes; while smoke stays on, it runs UpdateSmokeDamageJob.
 * That step drains health from persons inside each volume, injures those left with too little, and
 * clears overlays from persons who left.
 */
#include "component/SmokeComponent.h"

#include "plugin/ReflectedClassBuilders.h"
#include "scenario/event/ScenarioEventLookup.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/component/PersonComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/units/OrderInfo.h"
#include "em5/health/HealthComponent.h"
#include "em5/health/Injuries.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/job/JobConfiguration.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/CollisionHelper.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/reflection/HostCampClasses.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <span>
#include <unordered_set>
#include <utility>

namespace script
{

namespace
{

bool contains(const std::vector<std::uint64_t>& ids, std::uint64_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids, then those added, each once in the order first listed.
void appendOnce(std::vector<std::uint64_t>& ids, std::span<const std::uint64_t> added)
{
    // Example: ids {3, 5, 3} with added {5, 7} become {3, 5, 7}.
    std::unordered_set<std::uint64_t> held;
    std::vector<std::uint64_t> kept;
    for (const std::span<const std::uint64_t> part : {std::span<const std::uint64_t>(ids), added})
    {
        for (const std::uint64_t id : part)
        {
            if (held.insert(id).second)
            {
                kept.push_back(id);
            }
        }
    }
    ids = std::move(kept);
}

template <typename ComponentType> ComponentType* findComponent(std::uint64_t entityId)
{
    // Null both when the entity is missing and when it lacks the component.
    qsf::Entity* entity = findMainMapEntity(entityId);
    return entity != nullptr ? entity->getComponent<ComponentType>() : nullptr;
}

// A person is spared when its unit or its description says "IgnoreSmoke".
bool ignoresSmoke(const qsf::Entity& person)
{
    // The unit tag is checked first. The description check is a plain substring search, so any
    // description containing the word counts.
    const em5::OrderInfo* orderInfo = em5::EntityHelper(person).getOrderInfo();
    if (orderInfo != nullptr && orderInfo->hasUnitTag("IgnoreSmoke"))
    {
        return true;
    }
    const auto* metadata = person.getComponent<qsf::MetadataComponent>();
    return metadata != nullptr && metadata->getDescription().find("IgnoreSmoke") != std::string::npos;
}

void hideSmokeDamage(std::uint64_t personId)
{
    if (qsf::Entity* person = findMainMapEntity(personId); person != nullptr)
    {
        // Clears both the life bar and the smoke icon; a person no longer on the map is skipped.
        em5::StatusOverlayComponent::hideBarOverlay(*person, em5::StatusOverlayComponent::BAR_TYPE_LIFE);
        em5::StatusOverlayComponent::showIcon(
            *person, em5::StatusOverlayComponent::STATUS_ICON_SMOKE_POISONING, false);
    }
}

} // namespace

SmokeComponent::SmokeComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void SmokeComponent::declareCampClass()
{
    const char* slot = qsf::SlotHelper::HARD_LINK_TYPE;
    script::declareComponentClass<SmokeComponent>("script::SmokeComponent", "script::SmokeComponent",
                                                  "script::SmokeComponent")
        .property("Linked Particles", &SmokeComponent::linkedParticles)
        .tag("Description", "link smoke particles to this slot")
        .tag("Slot", slot)
        .property("Burnable Objects", &SmokeComponent::burnableObjects)
        .tag("Description", "link objects that can burn. Notice they get unlinked at gamestart which makes "
                            "them usable as targets")
        .tag("Slot", slot)
        .property("Burnable Objects in House", &SmokeComponent::burnableObjectsInHouse)
        .tag("Description", "A special kind of entity, which has the fire component in the child. This "
                            "makes it impossible to be extinguished by hoses and vehicles")
        .tag("Slot", slot)
        .property("BulletBox Area", &SmokeComponent::bulletBoxArea)
        .tag("Description", "Use Collisionmask: 16. CollisionFiltergroup 1540 and set AIProximityProxy as "
                            "type to let units walk at the component")
        .tag("Slot", slot)
        .property("StartSimulationAtGameStart", &SmokeComponent::startSimulationAtGameStart)
        .tag("Description", "If true smoke will appear. If 'Burn Object Required' is true, it will ignite "
                            "these objects ")
        .tag("Default", false)
        .property("Burning Object Required", &SmokeComponent::burningObjectRequired)
        .tag("Description", "If true the smoke will turn on if any object is burning and go off when all "
                            "entities are extinguished")
        .tag("Default", true);
}

bool SmokeComponent::onStartup()
{
    using boost::placeholders::_1;
    startupProxy.registerAt(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED),
                            boost::bind(&SmokeComponent::OnGameStartupFinished, this, _1));
    shutdownProxy.registerAt(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING),
                             boost::bind(&SmokeComponent::OnGameShutdownStarting, this, _1));
    return true;
}

void SmokeComponent::onShutdown()
{
    startupProxy.unregister();
    shutdownProxy.unregister();
    // Also drops the job registration made by StartSimulation, just as game shutdown does.
    jobProxy.unregister();
}

void SmokeComponent::OnGameStartupFinished(const qsf::MessageParameters&)
{
    // The simulation is set up in either case; the property only decides whether burnables are
    // ignited.
    StartSimulation(startSimulationAtGameStart);
}

void SmokeComponent::OnGameShutdownStarting(const qsf::MessageParameters&)
{
    jobProxy.unregister();
}

void SmokeComponent::StartSimulation(bool igniteBurnables)
{
    // The areas stop colliding, but the damage step still reads them as volumes.
    for (const std::uint64_t areaId : bulletBoxArea)
    {
        qsf::Entity* area = findMainMapEntity(areaId);
        if (auto* collision = area != nullptr ? area->getComponent<qsf::BulletCollisionComponent>() : nullptr;
            collision != nullptr)
        {
            collision->setActive(false);
            em5::EntityHelper(*area).setCollisionEnabled(false);
        }
    }
    // Calling StartSimulation again registers the job anew; appendOnce below keeps the lists from
    // growing on a repeat call.
    jobProxy.registerAt(em5::Jobs::SIMULATION_FIRE,
                        boost::bind(&SmokeComponent::UpdateSmokeState, this, boost::placeholders::_1),
                        qsf::jobs::JobConfiguration(2));
    // Every damage step searches each volume, and every update looks at each object: each is
    // kept once, however often listed or started.
    const std::uint64_t ownId = getEntityId();
    const bool ownVolume = findComponent<qsf::BulletCollisionComponent>(ownId) != nullptr;
    // The smoke's own entity counts as a volume when it has a collision component: a span of
    // length 1 appends it, length 0 appends nothing.
    appendOnce(bulletBoxArea, std::span<const std::uint64_t>(&ownId, ownVolume ? 1 : 0));
    // In-house objects join the burnables, so their burning also counts toward the smoke.
    appendOnce(burnableObjects, burnableObjectsInHouse);
    for (const std::uint64_t burnableId : burnableObjects)
    {
        qsf::Entity* burnable = findMainMapEntity(burnableId);
        if (burnable == nullptr)
        {
            continue;
        }
        // Unlinked from the smoke, the objects become targets of their own.
        if (auto* link = burnable->getComponent<qsf::LinkComponent>();
            link != nullptr && link->getParentId() == getEntityId())
        {
            link->unlinkFromParent();
        }
        if (igniteBurnables)
        {
            // Fires lit here are given no freeplay event.
            em5::EntityHelper(*burnable).startFire(nullptr, false);
        }
    }
    // The particles start off; UpdateSmokeState turns them on when it finds smoke wanted while
    // smokeActive is false.
    SetParticlesActive(false);
}

void SmokeComponent::UpdateSmokeState(const qsf::JobArguments&)
{
    // Counts the burning objects and takes the freeplay event id from them.
    int burning = 0;
    for (const std::uint64_t burnableId : burnableObjects)
    {
        const qsf::Entity* burnable = findMainMapEntity(burnableId);
        if (burnable == nullptr || !em5::EntityHelper(*burnable).isBurning())
        {
            continue;
        }
        ++burning;
        if (const em5::FreeplayEvent* event = em5::EntityHelper(*burnable).getFreeplayEvent();
            event != nullptr)
        {
            // A later burning object that has an event overwrites the id from an earlier one;
            // objects without an event leave it as it was.
            freeplayEventId = event->getId();
        }
    }
    bool wanted = burning >= 1;
    // Without the burning requirement, smoke is always wanted and smokeActive is set to true
    // first, so the transition branch below never runs and the damage step runs on every update.
    if (!burningObjectRequired)
    {
        wanted = true;
        smokeActive = true;
        for (const std::uint64_t particlesId : linkedParticles)
        {
            auto* particles = findComponent<qsf::ParticlesComponent>(particlesId);
            if (particles == nullptr)
            {
                continue;
            }
            // Particles are switched on in list order until one is found already active, which
            // ends the loop.
            if (particles->isActive())
            {
                break;
            }
            particles->setActive(true);
        }
    }
    // Acts only on a change. Turning off clears the event id, clears the overlays of the last
    // damaged persons and stops the particles. Turning on starts the particles and fires the
    // in-house objects. Neither change runs the damage step; that waits for the next update where
    // smoke is still wanted.
    if (wanted != smokeActive)
    {
        if (!wanted)
        {
            freeplayEventId = 0;
            std::for_each(previousAffectedPersons.begin(), previousAffectedPersons.end(), hideSmokeDamage);
            SetParticlesActive(false);
        }
        else
        {
            SetParticlesActive(true);
            for (const std::uint64_t objectId : burnableObjectsInHouse)
            {
                qsf::Entity* object = findMainMapEntity(objectId);
                if (object == nullptr)
                {
                    continue;
                }
                const em5::EntityHelper helper(*object);
                if (helper.isBurnable())
                {
                    // Fires start under the event whose id was found above; 0 stands for no event.
                    helper.startFire(currentFreeplayEvent(freeplayEventId), false);
                }
                // Hoses and vehicles cannot put out what burns inside the house.
                if (const auto* link = object->getComponent<qsf::LinkComponent>(); link != nullptr)
                {
                    if (qsf::Component* fire =
                            link->getComponentFromEntityOrLinkedChildById(em5::FireComponent::COMPONENT_ID);
                        fire != nullptr)
                    {
                        fire->setActive(false);
                    }
                }
            }
        }
    }
    else if (wanted)
    {
        UpdateSmokeDamageJob();
    }
    // Stored after the branch so the next update compares against this result.
    smokeActive = wanted;
}

void SmokeComponent::UpdateSmokeDamageJob()
{
    // Rebuilt on every step. previousAffectedPersons holds the previous step's list, so persons
    // who left can be cleared.
    affectedPersons.clear();
    std::unordered_set<std::uint64_t> affected;
    qsf::Qsf* host = qsf::Qsf::instance();
    qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    // Without a physics world on the core entity no volume can be queried, so the job unregisters
    // itself, and damage stops until StartSimulation registers it again.
    if (core == nullptr || core->getComponent<qsf::PhysicsWorldComponent>() == nullptr)
    {
        jobProxy.unregister();
        return;
    }
    const qsf::CollisionHelper collisions(host->getMainMap());
    for (const std::uint64_t areaId : bulletBoxArea)
    {
        auto* volume = findComponent<qsf::BulletCollisionComponent>(areaId);
        if (volume == nullptr)
        {
            continue;
        }
        std::vector<qsf::Entity*> inside;
        collisions.getCollisionsAt(*volume->getWrappedBulletCollisionObject(),
                                   volume->getCollisionFilterGroup(), volume->getCollisionMask(), inside);
        for (qsf::Entity* person : inside)
        {
            // The affected set means a person inside two volumes is damaged only once per step.
            if (person->getComponent<em5::PersonComponent>() == nullptr ||
                affected.count(person->getId()) != 0 || ignoresSmoke(*person))
            {
                continue;
            }
            // A person who is already injured only loses the life bar and takes no further damage.
            if (em5::EntityHelper(*person).isPersonInjured())
            {
                em5::StatusOverlayComponent::hideBarOverlay(*person,
                                                            em5::StatusOverlayComponent::BAR_TYPE_LIFE);
                continue;
            }
            auto* health = person->getComponent<em5::HealthComponent>();
            if (health == nullptr)
            {
                continue;
            }
            // Each step takes 1% of maximum energy. With a maximum of 200 and energy 3, energy
            // drops to 1. With energy 1 the result is −1, which is below zero, so the person is
            // injured instead and the energy is left unchanged.
            const float energy = health->getHealthEnergy() - 0.01f * health->getMaximumHealthEnergy();
            if (energy < 0.0f)
            {
                health->injurePersonByEventById(em5::injury::SMOKE_POISONING,
                                                currentFreeplayEvent(freeplayEventId), true);
                // An injured person is not counted as affected, so if that person was affected
                // last step, the loop below clears the overlays.
                continue;
            }
            // The bar shows the remaining energy as a fraction of the maximum.
            em5::StatusOverlayComponent::showBarOverlay(*person, em5::StatusOverlayComponent::BAR_TYPE_LIFE,
                                                        energy / health->getMaximumHealthEnergy());
            em5::StatusOverlayComponent::showIcon(
                *person, em5::StatusOverlayComponent::STATUS_ICON_SMOKE_POISONING, true);
            health->setHealthEnergy(energy);
            affected.insert(person->getId());
            affectedPersons.push_back(person->getId());
        }
    }
    // Persons damaged last step but not this one (they left, were injured or became immune) get
    // their bar and icon hidden.
    for (const std::uint64_t previousId : previousAffectedPersons)
    {
        if (affected.count(previousId) == 0)
        {
            hideSmokeDamage(previousId);
        }
    }
    previousAffectedPersons = affectedPersons;
}

void SmokeComponent::SetFreeplayEvent(const em5::FreeplayEvent* event)
{
    // 0 means no event. UpdateSmokeState may later overwrite it with the event of a burning
    // object.
    freeplayEventId = event != nullptr ? event->getId() : 0;
}

bool SmokeComponent::HasAffectedPerson(std::uint64_t id) const
{
    // Answers from the last damage step only.
    return contains(affectedPersons, id);
}

void SmokeComponent::SetParticlesActive(bool active) const
{
    for (const std::uint64_t particlesId : linkedParticles)
    {
        // Missing entities and entities without particles are skipped.
        if (auto* particles = findComponent<qsf::ParticlesComponent>(particlesId); particles != nullptr)
        {
            particles->setActive(active);
        }
    }
}

} // namespace script
