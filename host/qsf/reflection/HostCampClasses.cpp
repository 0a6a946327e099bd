// Declaring text properties compiles camp's conversion of any value to text in this file, and GCC 12
// misreads the one-letter copy in boost's bool-to-text inside it as overlapping itself. The code is
// the libraries'; nothing of ours can be reshaped, so this one file does not hear of it. Clang has no
// such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "qsf/reflection/HostCampClasses.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/CallForRescueComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/DivingSpotComponent.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/EboxComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/component/FadeEffectComponent.h"
#include "em5/component/IndustrialPlantComponent.h"
#include "em5/component/MoveToDespawnComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/FreeplayEventFactory.h"
#include "em5/health/HealthComponent.h"
#include "qsf/ai/NavigationComponent.h"
#include "qsf/audio/AudioComponent.h"
#include "qsf/audio/DynamicMusicCompositorComponent.h"
#include "qsf/component/Component.h"
#include "qsf/component/GroundComponents.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/compositing/MaterialLightAnimationComponent.h"
#include "qsf/game/Command.h"
#include "qsf/game/EventTagComponent.h"
#include "qsf/game/InventoryComponent.h"
#include "qsf/game/LightControllerComponent.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "qsf/game/link/BoneToBoneLinkComponent.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/Action.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/Entity.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/renderer/LightComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "qsf/renderer/component/RendererComponent.h"
#include "qsf/renderer/environment/EnvironmentComponent.h"
#include "qsf/renderer/mesh/MeshComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>
#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{

namespace
{
// Components a map or a prototype creates by id are made through their class. camp
// matches a constructor argument by its exact class, hence one for each holder.
template <typename T> camp::ClassBuilder<T> declareHostComponent(const char* name)
{
    // Gives each class declared here Component as its base and constructors taking a Prototype* or
    // an Entity*; callers chain properties onto the builder that is returned.
    return camp::Class::declare<T>(name)
        .template base<Component>()
        .template constructor1<Prototype*>()
        .template constructor1<Entity*>();
}
} // namespace

// Repeated calls do nothing after the first, because all the declarations sit in the initialiser
// of a function-local static.
void declareHostCampClasses()
{
    // The language runs this initialiser once, even under concurrent calls. If it throws, the
    // static stays uninitialised and the next call runs it again.
    static const bool declared = []
    {
        // Prototype, Entity and Component come first because later declarations name them as
        // bases.
        camp::Class::declare<Prototype>("qsf::Prototype");
        camp::Class::declare<Entity>("qsf::Entity").base<Prototype>();
        // The one property every component carries; classes declared with base<Component>()
        // inherit it.
        camp::Class::declare<Component>("qsf::Component")
            .property("Active", &Component::isActive, &Component::setActive);
        // Declared with no base, constructor or property: camp can resolve these types when other
        // classes name them, but cannot create them.
        camp::Class::declare<Action>("qsf::Action");
        camp::Class::declare<game::CommandManager>("qsf::game::CommandManager");
        camp::Class::declare<game::Command>("qsf::game::Command");
        camp::Class::declare<em5::FreeplayEvent>("em5::FreeplayEvent");
        camp::Class::declare<em5::FreeplayEventFactory>("em5::FreeplayEventFactory");
        // Declared directly rather than through declareHostComponent, so camp has no constructor
        // for DoorComponent and cannot create it by id. Its three properties are getter/setter
        // pairs.
        camp::Class::declare<em5::DoorComponent>("em5::DoorComponent")
            .base<Component>()
            .property("State", &em5::DoorComponent::getDoorStateText, &em5::DoorComponent::setDoorStateText)
            .property("LocalRotation", &em5::DoorComponent::getLocalRotationText,
                      &em5::DoorComponent::setLocalRotationText)
            .property("Sound", &em5::DoorComponent::getSoundText, &em5::DoorComponent::setSoundText);
        // Each of these properties is a getter/setter pair, giving camp both a way to read it and
        // a way to set it.
        declareHostComponent<TransformComponent>("qsf::TransformComponent")
            .property("Position", &TransformComponent::getPositionText, &TransformComponent::setPositionText)
            .property("Rotation", &TransformComponent::getRotationText, &TransformComponent::setRotationText);
        declareHostComponent<MetadataComponent>("qsf::MetadataComponent")
            .property("Name", &MetadataComponent::getName, &MetadataComponent::setName)
            .property("Description", &MetadataComponent::getDescription, &MetadataComponent::setDescription);
        // Components without properties are still declared, so they can be created by id and named
        // as bases.
        declareHostComponent<game::TimeOfDayComponent>("qsf::game::TimeOfDayComponent");
        declareHostComponent<DynamicMusicCompositorComponent>("qsf::DynamicMusicCompositorComponent");
        declareHostComponent<em5::TreeComponent>("em5::TreeComponent");
        declareHostComponent<AudioComponent>("qsf::AudioComponent");
        // The cast picks the getLinkedEntityIds overload that returns a non-const vector
        // reference. Without it, the overloaded name could not be passed as a single member
        // pointer.
        declareHostComponent<em5::BuildingComponent>("em5::BuildingComponent")
            .property("LinkedEntities",
                      static_cast<std::vector<std::uint64_t>& (em5::BuildingComponent::*)()>(
                          &em5::BuildingComponent::getLinkedEntityIds));
        // ParentId is exposed as a plain getter/setter pair.
        declareHostComponent<LinkComponent>("qsf::LinkComponent")
            .property("ParentId", &LinkComponent::getParentId, &LinkComponent::setParentId);
        declareHostComponent<MovableComponent>("qsf::MovableComponent")
            .property("Moving", &MovableComponent::isMoving, &MovableComponent::setMoving);
        declareHostComponent<TerrainComponent>("qsf::TerrainComponent");
        declareHostComponent<StreetCrossingComponent>("qsf::StreetCrossingComponent");
        declareHostComponent<StreetSectionComponent>("qsf::StreetSectionComponent");
        // VehicleDoors picks its overload the same way. Equipment has a getter and no setter.
        declareHostComponent<em5::RoadVehicleComponent>("em5::RoadVehicleComponent")
            .property("VehicleDoors",
                      static_cast<std::vector<std::uint64_t>& (em5::RoadVehicleComponent::*)()>(
                          &em5::RoadVehicleComponent::getVehicleDoorIds))
            .property("Equipment", &em5::RoadVehicleComponent::getEquipmentNames);
        declareHostComponent<em5::HelicopterComponent>("em5::HelicopterComponent")
            .property("Flying", &em5::HelicopterComponent::isFlying, &em5::HelicopterComponent::setFlying);
        // Equipment again has only a getter.
        declareHostComponent<game::InventoryComponent>("qsf::game::InventoryComponent")
            .property("Equipment", &game::InventoryComponent::getEquipmentNames);
        // The cast picks the non-const getList overload, as for LinkedEntities.
        declareHostComponent<em5::UnitSpawnPointComponent>("em5::UnitSpawnPointComponent")
            .property("List", static_cast<std::vector<std::string>& (em5::UnitSpawnPointComponent::*)()>(
                                  &em5::UnitSpawnPointComponent::getList));
        declareHostComponent<game::LightControllerComponent>("qsf::game::LightControllerComponent");
        declareHostComponent<compositing::MaterialLightAnimationComponent>(
            "qsf::compositing::MaterialLightAnimationComponent");
        declareHostComponent<em5::StatusOverlayComponent>("em5::StatusOverlayComponent");
        declareHostComponent<em5::FadeEffectComponent>("em5::FadeEffectComponent");
        declareHostComponent<game::BoneToBoneLinkComponent>("qsf::game::BoneToBoneLinkComponent");
        // Registers each Gender value under its enumerator name, so camp can map between names and
        // values of the Gender property declared below.
        camp::Enum::declare<em5::PersonComponent::Gender>("em5::PersonComponent::Gender")
            .value("GENDER_UNKNOWN", em5::PersonComponent::GENDER_UNKNOWN)
            .value("GENDER_MALE", em5::PersonComponent::GENDER_MALE)
            .value("GENDER_FEMALE", em5::PersonComponent::GENDER_FEMALE);
        // Gender is typed by the enum declared just above.
        declareHostComponent<em5::PersonComponent>("em5::PersonComponent")
            .property("Gender", &em5::PersonComponent::getGender, &em5::PersonComponent::setGender);
        // EquipmentName is a getter/setter pair.
        declareHostComponent<em5::EquipmentComponent>("em5::EquipmentComponent")
            .property("EquipmentName", &em5::EquipmentComponent::getEquipmentName,
                      &em5::EquipmentComponent::setEquipmentName);
        // CanBeTowed and SirenEnabled are separate getter/setter pairs.
        declareHostComponent<em5::VehicleComponent>("em5::VehicleComponent")
            .property("CanBeTowed", &em5::VehicleComponent::getCanBeTowed,
                      &em5::VehicleComponent::setCanBeTowed)
            .property("SirenEnabled", &em5::VehicleComponent::isSirenEnabled,
                      &em5::VehicleComponent::setSirenEnabled);
        declareHostComponent<LightComponent>("qsf::LightComponent");
        // PlayingAnimations is exchanged through a getter/setter pair of text accessors.
        declareHostComponent<MeshAnimationComponent>("qsf::MeshAnimationComponent")
            .property("PlayingAnimations", &MeshAnimationComponent::getPlayingAnimationsText,
                      &MeshAnimationComponent::setPlayingAnimationsText);
        declareHostComponent<CameraComponent>("qsf::CameraComponent");
        declareHostComponent<ParticlesComponent>("qsf::ParticlesComponent");
        declareHostComponent<RendererComponent>("qsf::RendererComponent");
        declareHostComponent<MeshComponent>("qsf::MeshComponent");
        declareHostComponent<EnvironmentComponent>("qsf::EnvironmentComponent");
        declareHostComponent<game::SelectableComponent>("qsf::game::SelectableComponent");
        declareHostComponent<PhysicsWorldComponent>("qsf::PhysicsWorldComponent");
        // PhysicsComponent gets Component as its base but no constructor, so camp cannot create it
        // by itself. BulletCollisionComponent inherits its two filter properties through
        // base<PhysicsComponent>().
        camp::Class::declare<PhysicsComponent>("qsf::PhysicsComponent")
            .base<Component>()
            .property("CollisionFilterGroup", &PhysicsComponent::getCollisionFilterGroup,
                      &PhysicsComponent::setCollisionFilterGroup)
            .property("CollisionMask", &PhysicsComponent::getCollisionMask,
                      &PhysicsComponent::setCollisionMask);
        // Written out in full because declareHostComponent fixes the base to Component, while here
        // the base is PhysicsComponent. The same two constructors still let it be created by id.
        // The HalfExtents setter throws PropertyValueError on malformed text.
        camp::Class::declare<BulletCollisionComponent>("qsf::BulletCollisionComponent")
            .base<PhysicsComponent>()
            .constructor1<Prototype*>()
            .constructor1<Entity*>()
            .property("HalfExtents", &BulletCollisionComponent::getHalfExtentsText,
                      &BulletCollisionComponent::setHalfExtentsText);
        // PlayerId and UnitType are each a getter/setter pair.
        declareHostComponent<em5::CommandableComponent>("em5::CommandableComponent")
            .property("PlayerId", &em5::CommandableComponent::getPlayerId,
                      &em5::CommandableComponent::setPlayerId)
            .property("UnitType", &em5::CommandableComponent::getUnitType,
                      &em5::CommandableComponent::setUnitType);
        // Plan is exchanged as text through a getter/setter pair.
        declareHostComponent<ActionComponent>("qsf::ActionComponent")
            .property("Plan", &ActionComponent::getPlanText, &ActionComponent::setPlanText);
        // GameLogics is exchanged as text through a getter/setter pair.
        declareHostComponent<GameLogicComponent>("qsf::GameLogicComponent")
            .property("GameLogics", &GameLogicComponent::getGameLogicsText,
                      &GameLogicComponent::setGameLogicsText);
        declareHostComponent<em5::EventIdComponent>("em5::EventIdComponent");
        declareHostComponent<em5::CallForRescueComponent>("em5::CallForRescueComponent");
        // Defect has a getter only.
        declareHostComponent<em5::EboxComponent>("em5::EboxComponent")
            .property("Defect", &em5::EboxComponent::isDefect);
        declareHostComponent<em5::UsableByEngineerComponent>("em5::UsableByEngineerComponent");
        declareHostComponent<em5::IndustrialPlantComponent>("em5::IndustrialPlantComponent");
        // EventTags is exchanged as text through a getter/setter pair.
        declareHostComponent<game::EventTagComponent>("qsf::game::EventTagComponent")
            .property("EventTags", &game::EventTagComponent::getEventTagsText,
                      &game::EventTagComponent::setEventTagsText);
        declareHostComponent<em5::FireComponent>("em5::FireComponent")
            .property("Burnable", &em5::FireComponent::isBurnable, &em5::FireComponent::setBurnable);
        // The two health values are independent properties; nothing here ties one to the other.
        declareHostComponent<em5::HealthComponent>("em5::HealthComponent")
            .property("HealthEnergy", &em5::HealthComponent::getHealthEnergy,
                      &em5::HealthComponent::setHealthEnergy)
            .property("MaximumHealthEnergy", &em5::HealthComponent::getMaximumHealthEnergy,
                      &em5::HealthComponent::setMaximumHealthEnergy);
        declareHostComponent<em5::DivingSpotComponent>("em5::DivingSpotComponent");
        declareHostComponent<em5::MoveToDespawnComponent>("em5::MoveToDespawnComponent");
        declareHostComponent<ai::NavigationComponent>("qsf::ai::NavigationComponent");
        // The value only initialises the static; the cast below keeps the compiler from warning
        // that it is unused.
        return true;
    }();
    (void)declared;
}

} // namespace qsf
