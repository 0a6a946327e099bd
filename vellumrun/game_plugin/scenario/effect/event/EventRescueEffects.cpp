/*
 * Carries out three event effects that prepare rescue work: damaging e-boxes, activating diving
 * spots and placing a person at a window to wait for the dlk. Each looks up the ScenarioEvent by
 * the record's unique id. When one is found, the entity is added to it, tagged with an objective
 * through EventTargetComponent and counted into that objective's needed number by raiseObjective.
 * New entities are made through makeScriptEntity, which may refuse, and a refusal makes DamageEbox
 * stop walking its list. With no event, DamageEbox and AddDivingSpotToEvent still change their
 * entities but count them nowhere, while CreatePersonThatNeedToBeResucedByDLK does nothing.
 */
#include "component/EventTargetComponent.h"
#include "plugin/AssertionReport.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/runtime/ScriptEntity.h"

#include "em5/action/PlayAnimationAction.h"
#include "em5/component/CallForRescueComponent.h"
#include "em5/component/DivingSpotComponent.h"
#include "em5/component/EboxComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/component/MoveToDespawnComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/game/Game.h"
#include "em5/game/animation/AnimationHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/logic/PersonJumpOutOfWindowLogic.h"
#include "em5/map/MapHelper.h"
#include "qsf/Qsf.h"
#include "qsf/ai/NavigationComponent.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/HiddenComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/EntityHelper.h"

#include <boost/optional.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace script
{

using namespace event;

namespace
{
// Reason of an entity's membership in an event: put there by the event's content.
constexpr std::uint32_t EVENT_CONTENT = 1;
// Priority with which the waiting animation is pushed onto the person's action plan.
constexpr std::uint32_t ACTION_PRIORITY = 100;

// A particle prefab of the e-box, made once: at the box, a little above it, linked to it and
// first in its list. False when a limit refused it.
bool addEboxParticles(std::string_view effect, qsf::Entity& ebox, std::vector<std::uint64_t>& particleIds,
                      const qsf::NamedIdentifier& prefab)
{
    // A list that already holds an id means the particle exists, so repeated runs never add a
    // second one.
    if (!particleIds.empty())
    {
        return true;
    }
    const MadeEntity made = makeScriptEntity(
        effect,
        [&prefab] { return qsf::Qsf::instance()->getMainMap().createObjectByLocalPrefabAssetId(prefab); });
    qsf::Entity* particles = made.entity;
    if (particles == nullptr)
    {
        // No entity without a refusal still counts as success, so the box is still damaged. Only a
        // refusal makes the caller stop.
        return !made.refused;
    }
    particles->getOrCreateComponent<qsf::TransformComponent>()->setPosition(
        qsf::EntityHelper(ebox).getPosition() + glm::vec3(0.0f, 0.8f, 0.0f));
    auto* link = particles->getOrCreateComponent<qsf::LinkComponent>();
    link->setParentId(ebox.getId());
    link->setParentLinkType(0);
    // Inserted at the front, so the new particle is first in the box's list.
    particleIds.insert(particleIds.begin(), particles->getId());
    return true;
}

// Raises the event's objective by the entity, with the text it shows.
void raiseObjective(ScenarioEvent& event, const char* objectiveId, const char* text,
                    const qsf::Entity& entity)
{
    em5::Objective* objective = event.GetOrCreateObjective(objectiveId);
    objective->setText(text);
    objective->increaseNeededNumber(&entity);
}

// A prefab name drawn from the game's pool of everyday persons; empty when there is none.
std::string drawDefaultPersonPrefabName()
{
    em5::Game* game = em5::Game::getInstance();
    return game != nullptr ? game->getSimulation().getSpawnPoolManager().getRandomNameFromSpawnPool(
                                 em5::assets::SPAWNPOOL_DEFAULT_PERSON)
                           : std::string();
}
} // namespace

void ScenarioEffects_Event::DamageEbox(DamageEboxEffect& record, const EffectContext& context)
{
    // Built on the first call and reused on every later run.
    static const qsf::NamedIdentifier LIGHTNING("em5/prefab/particles/ebox_lightning");
    static const qsf::NamedIdentifier SPARKS("em5/prefab/particles/ebox_funken");
    // Set once a particle is refused; every later entity of the walk is then skipped untouched.
    bool stopped = false;
    walkEntities(
        *handler, record.entityList, record, context,
        [&](qsf::Entity& entity)
        {
            if (stopped)
            {
                return;
            }
            auto* ebox = entity.getOrCreateComponent<em5::EboxComponent>();
            // The particles first: a box is damaged once it has both, and one a limit
            // stopped between them gets the other when the effect runs again.
            if (!addEboxParticles(record.name.str(), entity, ebox->getLightningParticleIds(), LIGHTNING) ||
                !addEboxParticles(record.name.str(), entity, ebox->getSparkParticleIds(), SPARKS))
            {
                stopped = true;
                return;
            }
            // Reached only when neither particle was refused. The defaults of 0 for chance and
            // radius are passed on unchanged.
            ebox->setEboxDefectiveWithGaping(record.gapeChance.number(*handler),
                                             record.gapeRadius.number(*handler));
            entity.getOrCreateComponent<em5::UsableByEngineerComponent>();
            // Looked up for each entity. With no event, the box stays damaged and usable by an
            // engineer but is not counted.
            ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
            if (event == nullptr)
            {
                return;
            }
            event->addEntityToEvent(entity, EVENT_CONTENT, true);
            entity.getOrCreateComponent<EventTargetComponent>()->AddObjective(ScenarioEvent::BUILD_EBOX);
            em5::EventIdComponent::addToEvent(entity, event, EVENT_CONTENT);
            // Each box adds one to the BUILD_EBOX objective, so a list of three boxes raises its
            // needed number by 3.
            raiseObjective(*event, ScenarioEvent::BUILD_EBOX, "EM5_EVENTOBJECTIVE_38", entity);
        });
}

void ScenarioEffects_Event::AddDivingSpotToEvent(EventFirstEntitiesEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // Entities without a diving spot component are skipped; none is created.
                      auto* spot = entity.getComponent<em5::DivingSpotComponent>();
                      if (spot == nullptr)
                      {
                          return;
                      }
                      ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
                      // Runs before the event check, so the spot becomes intact even when no event
                      // was found, with the null event passed along.
                      spot->setIntact(true, event);
                      const auto* metadata = entity.getComponent<qsf::MetadataComponent>();
                      // A decoy spot is searched but neither counted nor part of the event.
                      if (event == nullptr ||
                          (metadata != nullptr && metadata->getName().find("fake") != std::string::npos))
                      {
                          return;
                      }
                      // Only a counted spot joins the event, and only after its objective is
                      // raised.
                      raiseObjective(*event, ScenarioEvent::DIVING_SPOT,
                                     "Suchen sie mit einem Taucher nach Personen und Objekten (%d / %d)",
                                     entity);
                      em5::EventIdComponent::addToEvent(entity, event, EVENT_CONTENT);
                  });
}

void ScenarioEffects_Event::CreatePersonThatNeedToBeResucedByDLK(
    CreatePersonThatNeedToBeResucedByDLKEffect& record, const EffectContext&)
{
    // The event and the place come first, so that a person is only drawn and made where it can
    // wait; the person is made from the draw at once.
    ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
    if (event == nullptr)
    {
        return;
    }
    // Only the first existing entity of the list is used as the place.
    qsf::Entity* location = firstExistingEntity(*handler, record.locationEntity);
    if (location == nullptr)
    {
        return;
    }
    qsf::Entity* person = makeScriptEntity(record.name.str(),
                                           []() -> qsf::Entity*
                                           {
                                               // An empty draw makes the lambda return null, so no
                                               // person is made and the effect ends.
                                               const std::string prefab = drawDefaultPersonPrefabName();
                                               return prefab.empty()
                                                          ? nullptr
                                                          : em5::MapHelper(qsf::Qsf::instance()->getMainMap())
                                                                .createObjectByLocalPrefabAssetId(
                                                                    qsf::StringHash(prefab), true);
                                           })
                              .entity;
    if (person == nullptr)
    {
        return;
    }
    em5::EventIdComponent::addToEvent(*person, event, EVENT_CONTENT);
    auto* gameLogic = person->getOrCreateComponent<qsf::GameLogicComponent>();
    if (gameLogic == nullptr)
    {
        VELLUMRUN_REPORT_ASSERTION("There was no game logic created");
        return;
    }
    gameLogic->createGameLogicByTypeId(em5::PersonJumpOutOfWindowLogic::GAMELOGIC_TYPE_ID);

    const auto* place = location->getComponent<qsf::TransformComponent>();
    // If the location has no transform, the person goes to the origin with no rotation.
    person->getOrCreateComponent<qsf::TransformComponent>()->setPositionAndRotation(
        place != nullptr ? place->getPosition() : glm::vec3(0.0f),
        place != nullptr ? place->getRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The person is set visible whatever hidden state the prefab came with.
    qsf::game::HiddenComponent::setHidden(*person, false, qsf::game::HiddenComponent::HIDDENTYPE_DEFAULT);
    if (person->getOrCreateComponent<em5::HealthComponent>() == nullptr)
    {
        VELLUMRUN_REPORT_ASSERTION("There was no health component created");
        return;
    }

    // It waits at the window for the turntable ladder.
    if (auto* despawn = person->getComponent<em5::MoveToDespawnComponent>(); despawn != nullptr)
    {
        despawn->setActive(false);
    }
    if (auto* navigation = person->getComponent<qsf::ai::NavigationComponent>(); navigation != nullptr)
    {
        navigation->setActive(false);
    }
    em5::StatusOverlayComponent::showIcon(
        *person, em5::StatusOverlayComponent::STATUS_ICON_CONDITION_RESCUE_DLK, true);
    person->getOrCreateComponent<em5::CallForRescueComponent>()->setCanRescuedByDLK(true);
    // The tag depends on injurePerson, but the objective raised below is always RESCUE_DLK, so
    // both kinds count toward that one objective.
    person->getOrCreateComponent<EventTargetComponent>()->AddObjective(
        record.injurePerson ? ScenarioEvent::RESCUE_DLK_AND_INJURE : ScenarioEvent::RESCUE_DLK);
    em5::EventIdComponent::addToEvent(*person, event, EVENT_CONTENT);
    raiseObjective(*event, ScenarioEvent::RESCUE_DLK, "EM5_EVENTOBJECTIVE_04", *person);

    // An empty Animation parameter falls back to the person's wave-for-help-from-window animation.
    const std::string animation = record.animation.empty()
                                      ? em5::AnimationHelper(*person).getAnimationWaveHelpFromWindow()
                                      : record.animation.text();
    auto* actions = person->getOrCreateComponent<qsf::ActionComponent>();
    // The plan is cleared first, so the looping animation is the only action queued.
    actions->clearPlan();
    actions->pushAction<em5::PlayAnimationAction>(ACTION_PRIORITY)
        .init(animation, true, true, false, qsf::Time::ZERO, boost::none);

    // With the default of 300, the event injures the person after 300 seconds. A value of 0 or
    // less schedules nothing, and the person just waits.
    if (const float seconds = record.timeUntilPersonJumps.number(*handler); seconds > 0.0f)
    {
        event->InjurePersonDelayed(seconds, person->getId());
    }
}

} // namespace script
