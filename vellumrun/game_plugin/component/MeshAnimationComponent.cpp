/*
 * Drives a ladder's extension by holding a mesh animation of another entity as a still frame whose
 * offset is the level. Setting the wanted or current level clamps it to 0..1 and calls StartJob,
 * which registers UpdateJob only while the two levels differ. Each tick StepExtension moves the
 * current level toward the wanted one, and the job unregisters once a step finds them equal.
 * playMeshAnimation is the shared helper that finds the entity's channel or starts one.
 */
#include "component/MeshAnimationComponent.h"

#include "plugin/ReflectedClassBuilders.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/job/Jobs.h"
#include "qsf/asset/QsfAssetTypes.h"
#include "qsf/job/JobConfiguration.h"
#include "qsf/reflection/HostCampClasses.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <boost/bind/bind.hpp>

#include <algorithm>

namespace scenario
{

namespace
{
float clampLevel(float level)
{
    return std::clamp(level, 0.0f, 1.0f);
}
} // namespace

qsf::MeshAnimationChannel* playMeshAnimation(std::uint64_t entityId, const qsf::AssetProxy& animation,
                                             float offset, float speed)
{
    qsf::Entity* entity = script::findMainMapEntity(entityId);
    if (entity == nullptr)
    {
        return nullptr;
    }
    auto* component = static_cast<qsf::MeshAnimationComponent*>(
        entity->createComponentById(qsf::MeshAnimationComponent::COMPONENT_ID));
    if (component == nullptr)
    {
        return nullptr;
    }
    // An animation already playing is returned as it is, without the given speed or offset, so
    // callers that need a position set the offset themselves.
    if (qsf::MeshAnimationChannel* playing = component->getAnimationChannel(animation); playing != nullptr)
    {
        return playing;
    }
    qsf::MeshAnimationChannel* channel = component->playAnimation(animation, false, true, 1);
    channel->setSpeed(speed);
    // -1 keeps the position the animation starts at.
    if (offset != -1.0f)
    {
        channel->setOffset(offset);
    }
    return channel;
}

MeshAnimationComponent::MeshAnimationComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

MeshAnimationComponent::~MeshAnimationComponent()
{
    // The job is bound to this, so it must be unregistered before the component goes away.
    jobProxy.unregister();
}

bool MeshAnimationComponent::onStartup()
{
    // With wantedLevel 0 this makes the levels differ, so the channel is started near 0 and a job
    // is registered. A first step of 0.5 s at speed 10, 0.0001 - 0.05 clamped to 0, brings it to
    // 0, and the next step ends the job.
    setCurrentLevel(0.0001f);
    StartJob();
    return true;
}

void MeshAnimationComponent::setWantedLevel(float level)
{
    // Beyond the range the level could never arrive and the job would run for ever.
    wantedLevel = clampLevel(level);
    StartJob();
}

void MeshAnimationComponent::setCurrentLevel(float level)
{
    currentLevel = clampLevel(level);
    // Speed 0 keeps the channel as a still frame. The offset is set again because an already
    // playing channel comes back unchanged.
    if (qsf::MeshAnimationChannel* channel = playMeshAnimation(entityId, anim, currentLevel, 0.0f);
        channel != nullptr)
    {
        channel->setOffset(currentLevel);
    }
    StartJob();
}

void MeshAnimationComponent::StartJob()
{
    // Equal levels register nothing.
    if (currentLevel == wantedLevel)
    {
        return;
    }
    jobProxy.registerAt(em5::Jobs::ANIMATION_VEHICLE,
                        boost::bind(&MeshAnimationComponent::UpdateJob, this, boost::placeholders::_1),
                        qsf::jobs::JobConfiguration(2));
}

void MeshAnimationComponent::UpdateJob(const qsf::JobArguments& arguments)
{
    if (StepExtension(arguments.getSecondsPassed()))
    {
        jobProxy.unregister();
    }
}

bool MeshAnimationComponent::StepExtension(float seconds)
{
    // Returning true makes UpdateJob unregister. A step that arrives returns false, so the job
    // ends on the following tick.
    if (currentLevel == wantedLevel)
    {
        return true;
    }
    const bool up = wantedLevel > currentLevel;
    // Example: speed 10, 0.5 s, current 0.5, wanted 0.52: 0.5 + 0.5 × 0.1 = 0.55, then cut back to
    // 0.52 below.
    float next = clampLevel(currentLevel + seconds * (speed / 100.0f) * (up ? 1.0f : -1.0f));
    qsf::MeshAnimationChannel* channel = playMeshAnimation(entityId, anim, currentLevel, 0.0f);
    if (channel == nullptr)
    {
        // Without the ladder or its animation the job stops though the levels still differ; the
        // next level setter starts it again.
        return true;
    }
    // A step never passes the wanted level, so the levels end exactly equal and the equality test
    // above can end the job.
    if ((up && next > wantedLevel) || (!up && next < wantedLevel))
    {
        next = wantedLevel;
    }
    channel->setOffset(next);
    currentLevel = next;
    return false;
}

void MeshAnimationComponent::declareCampClass()
{
    script::declareComponentClass<MeshAnimationComponent>(
        "scenario::MeshAnimationComponent", "scenario::MeshAnimationComponent",
        "A standalone ladder controller which can be used by camp-reflection or by the Hollowbrace Component "
        "for the DLK. It is responsible for extending the smaller ladder when there is one attached to the "
        "notch")
        .property("Anim", &MeshAnimationComponent::getAnimName, &MeshAnimationComponent::setAnimName)
        .tag("Description", "The animation which is used to extend the arm")
        .tag("Default", "")
        .tag("AssetType", qsf::QsfAssetTypes::SKELETON)
        .property("Entity", &MeshAnimationComponent::entityId)
        .tag("Description", "The Ladderentity which you want to control the extending")
        .tag("Default", ~std::uint64_t(0))
        .tag("Slot", qsf::SlotHelper::HARD_LINK_TYPE)
        .property("Animation Speed", &MeshAnimationComponent::getSpeed, &MeshAnimationComponent::setSpeed)
        .tag("Description", "set the speed which your animation has")
        .tag("Default", 10.0f)
        .property("Wanted Level", &MeshAnimationComponent::getWantedLevel,
                  &MeshAnimationComponent::setWantedLevel)
        .tag("Description", "set the extend level which shall be reached")
        .tag("Default", 0.0f)
        .tag("RangeMinimum", 0.0f)
        .tag("RangeMaximum", 1.0f)
        .tag("Serializable", false)
        .property("Current Level", &MeshAnimationComponent::getCurrentLevel,
                  &MeshAnimationComponent::setCurrentLevel)
        .tag("Description", "set the extend level which we currently have")
        .tag("Default", 0.0f)
        .tag("RangeMinimum", 0.0f)
        .tag("RangeMaximum", 1.0f)
        .tag("Serializable", false)
        .property("Animation Finished", &MeshAnimationComponent::isAnimationFinished,
                  &MeshAnimationComponent::setAnimationFinished)
        .tag("Description", "True if the Animation job is finished")
        .tag("Default", true);
}

} // namespace scenario
