#include "qsf/reflection/HostCampClasses.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/FreeplayEventFactory.h"
#include "qsf/component/Component.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/Command.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "qsf/game/link/BoneToBoneLinkComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "qsf/renderer/component/RendererComponent.h"
#include "qsf/renderer/environment/EnvironmentComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>
#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>

namespace qsf
{

namespace
{
// Components a map or a prototype creates by id are made through their class. camp
// matches a constructor argument by its exact class, hence one for each holder.
template <typename T> camp::ClassBuilder<T> declareHostComponent(const char* name)
{
    return camp::Class::declare<T>(name)
        .template base<Component>()
        .template constructor1<Prototype*>()
        .template constructor1<Entity*>();
}
} // namespace

void declareHostCampClasses()
{
    static const bool declared = []
    {
        camp::Class::declare<Prototype>("qsf::Prototype");
        camp::Class::declare<Entity>("qsf::Entity").base<Prototype>();
        camp::Class::declare<Component>("qsf::Component")
            .property("Active", &Component::isActive, &Component::setActive);
        camp::Class::declare<Action>("qsf::Action");
        camp::Class::declare<game::CommandManager>("qsf::game::CommandManager");
        camp::Class::declare<game::Command>("qsf::game::Command");
        camp::Class::declare<em5::FreeplayEvent>("em5::FreeplayEvent");
        camp::Class::declare<em5::FreeplayEventFactory>("em5::FreeplayEventFactory");
        camp::Class::declare<em5::DoorComponent>("em5::DoorComponent").base<Component>();
        declareHostComponent<TransformComponent>("qsf::TransformComponent")
            .property("Position", &TransformComponent::getPositionText, &TransformComponent::setPositionText)
            .property("Rotation", &TransformComponent::getRotationText, &TransformComponent::setRotationText);
        declareHostComponent<MetadataComponent>("qsf::MetadataComponent")
            .property("Name", &MetadataComponent::getName, &MetadataComponent::setName)
            .property("Description", &MetadataComponent::getDescription, &MetadataComponent::setDescription);
        declareHostComponent<game::TimeOfDayComponent>("qsf::game::TimeOfDayComponent");
        declareHostComponent<em5::TreeComponent>("em5::TreeComponent");
        declareHostComponent<em5::BuildingComponent>("em5::BuildingComponent")
            .property("Lights", &em5::BuildingComponent::getLightIds);
        declareHostComponent<LinkComponent>("qsf::LinkComponent")
            .property("ParentId", &LinkComponent::getParentId, &LinkComponent::setParentId);
        declareHostComponent<MovableComponent>("qsf::MovableComponent");
        declareHostComponent<game::BoneToBoneLinkComponent>("qsf::game::BoneToBoneLinkComponent");
        camp::Enum::declare<em5::PersonComponent::Gender>("em5::PersonComponent::Gender")
            .value("GENDER_UNKNOWN", em5::PersonComponent::GENDER_UNKNOWN)
            .value("GENDER_MALE", em5::PersonComponent::GENDER_MALE)
            .value("GENDER_FEMALE", em5::PersonComponent::GENDER_FEMALE);
        declareHostComponent<em5::PersonComponent>("em5::PersonComponent")
            .property("Gender", &em5::PersonComponent::getGender, &em5::PersonComponent::setGender);
        declareHostComponent<em5::EquipmentComponent>("em5::EquipmentComponent");
        declareHostComponent<em5::CommandableComponent>("em5::CommandableComponent")
            .property("PlayerId", &em5::CommandableComponent::getPlayerId,
                      &em5::CommandableComponent::setPlayerId)
            .property("UnitType", &em5::CommandableComponent::getUnitType,
                      &em5::CommandableComponent::setUnitType);
        declareHostComponent<MeshAnimationComponent>("qsf::MeshAnimationComponent");
        declareHostComponent<CameraComponent>("qsf::CameraComponent");
        declareHostComponent<ParticlesComponent>("qsf::ParticlesComponent");
        declareHostComponent<RendererComponent>("qsf::RendererComponent");
        declareHostComponent<EnvironmentComponent>("qsf::EnvironmentComponent");
        return true;
    }();
    (void)declared;
}

} // namespace qsf
