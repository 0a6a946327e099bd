#include "scenario/effect/camera/ScenarioCameraMovement.h"

#include "plugin/Log.h"

namespace script
{

ScenarioCameraMovement* gScenarioCameraMovement = nullptr;

void ScenarioCameraMovement::Startup()
{
    if (gScenarioCameraMovement == nullptr)
    {
        gScenarioCameraMovement = new ScenarioCameraMovement();
    }
}

void ScenarioCameraMovement::Shutdown()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioCameraMovement shutdown");
    gScenarioCameraMovement->updateJobProxy.unregister();
    delete gScenarioCameraMovement;
    gScenarioCameraMovement = nullptr;
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioCameraMovement shutdown finished");
}

} // namespace script
