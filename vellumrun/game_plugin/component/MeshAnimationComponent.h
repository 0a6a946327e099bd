#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/component/Component.h"
#include "qsf/job/JobArguments.h"
#include "qsf/job/JobProxy.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace scenario
{

// Holds one animation of another entity (a ladder) frozen at an offset, the level, from
// 0 (retracted) to 1 (extended), and moves it toward a wanted level at a set speed in
// a job that runs only while the two differ. Driven through its reflected properties.
class MeshAnimationComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit MeshAnimationComponent(qsf::Prototype* prototype);
    ~MeshAnimationComponent() override;

    bool onStartup() override;
    void onShutdown() override {}

    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }
    float getWantedLevel() const { return wantedLevel; }
    void setWantedLevel(float level);
    float getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(float level);
    // True whenever no job is registered.
    bool isAnimationFinished() const { return !jobProxy.isValid(); }
    void setAnimationFinished(bool) {}
    const std::string& getAnimName() const { return anim.getLocalAssetName(); }
    void setAnimName(const std::string& name) { anim = qsf::AssetProxy(name); }

    void StartJob();
    // One step of the job; true when it is done.
    bool StepExtension(float seconds);

    // The ladder entity.
    std::uint64_t entityId = ~std::uint64_t(0);
    qsf::AssetProxy anim;
    // Hundredths of the full range per second: 10 takes ten seconds from 0 to 1.
    float speed = 10.0f;
    float wantedLevel = 0.0f;
    float currentLevel = 0.0f;
    qsf::JobProxy jobProxy;

    CAMP_RTTI()

private:
    void UpdateJob(const qsf::JobArguments& arguments);
};

// The channel of the animation on that entity of the main map, started (at that speed
// and, unless it is -1, at that offset) when it does not play yet; null without the
// entity or its mesh animation component.
qsf::MeshAnimationChannel* playMeshAnimation(std::uint64_t entityId, const qsf::AssetProxy& animation,
                                             float offset, float speed);

} // namespace scenario

CAMP_TYPE_NONCOPYABLE(scenario::MeshAnimationComponent)
