#pragma once

#include "qsf/component/Component.h"
#include "qsf/job/JobArguments.h"
#include "qsf/job/JobProxy.h"
#include "qsf/message/MessageProxy.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <vector>

namespace em5
{
class FreeplayEvent;
}

namespace qsf
{
class MessageParameters;
}

namespace script
{

// Smoke that fills a room or building while objects in it burn: linked particles follow the
// burning state, burning spreads to the special in-house objects, and while the smoke is on
// persons inside the collision volumes ("BulletBox Area") lose health until smoke poisoning
// injures them; a person losing health shows the life bar and the smoke poisoning icon. Runs in a job on
// em5::Jobs::SIMULATION_FIRE from game start.
class SmokeComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit SmokeComponent(qsf::Prototype* prototype);

    void OnGameStartupFinished(const qsf::MessageParameters& parameters);
    void OnGameShutdownStarting(const qsf::MessageParameters& parameters);

    void StartSimulation(bool igniteBurnables);
    void UpdateSmokeState(const qsf::JobArguments& arguments);
    void UpdateSmokeDamageJob();
    bool HasAffectedPerson(std::uint64_t id) const;
    void SetFreeplayEvent(const em5::FreeplayEvent* event);

    std::vector<std::uint64_t> linkedParticles;
    std::vector<std::uint64_t> burnableObjects;
    std::vector<std::uint64_t> bulletBoxArea;
    qsf::JobProxy jobProxy;
    qsf::MessageProxy startupProxy;
    qsf::MessageProxy shutdownProxy;
    bool burningObjectRequired = true;
    bool startSimulationAtGameStart = false;
    std::vector<std::uint64_t> burnableObjectsInHouse;
    bool smokeActive = false;
    // The id of the event of a burning object, passed on to fires and injuries; 0 for none.
    // By id: the freeplay system destroys an event that ends while its object burns on.
    std::uint32_t freeplayEventId = 0;
    // Persons damaged in the current damage step and in the one before.
    std::vector<std::uint64_t> affectedPersons;
    std::vector<std::uint64_t> previousAffectedPersons;

    CAMP_RTTI()

protected:
    bool onStartup() override;
    void onShutdown() override;

private:
    void SetParticlesActive(bool active) const;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::SmokeComponent)
