/*
 * Checks two things done when a ScenarioHandler is destroyed. The update job it registered is
 * unregistered, and every static destruction listener gets its address, even while a listener
 * removes itself or another listener during that notice.
 */
#include "HandlerFixture.h"

#include "em5/job/Jobs.h"

#include <memory>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using LifetimeTest = HandlerFixture;

TEST_F(LifetimeTest, DestructionUnregistersTheJobAndTellsTheListeners)
{
    auto doomed = std::make_unique<script::ScenarioHandler>();
    doomed->updateJobProxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG, [](const qsf::JobArguments&) {});
    ASSERT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::REALTIME_GUI_DEBUG), 1u);

    std::vector<script::ScenarioHandler*> told;
    std::uint32_t removedLater = 0;
    // The first listener removes itself and the third one while being told.
    std::uint32_t first = 0;
    first = script::ScenarioHandler::AddDestructionListener(
        [&](script::ScenarioHandler* gone)
        {
            told.push_back(gone);
            script::ScenarioHandler::RemoveDestructionListener(first);
            script::ScenarioHandler::RemoveDestructionListener(removedLater);
        });
    const std::uint32_t second = script::ScenarioHandler::AddDestructionListener(
        [&](script::ScenarioHandler* gone) { told.push_back(gone); });
    // Registered after first, which removes it before its turn comes, so it must never run.
    removedLater = script::ScenarioHandler::AddDestructionListener(
        [&](script::ScenarioHandler*) { ADD_FAILURE() << "removed listener was told"; });

    script::ScenarioHandler* address = doomed.get();
    doomed.reset();

    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::REALTIME_GUI_DEBUG), 0u);
    // Only the first and second listeners ran, each with the destroyed handler's address.
    EXPECT_EQ(told, (std::vector<script::ScenarioHandler*>{address, address}));

    // With first gone by its own removal and second removed here, destroying another handler tells
    // nobody.
    script::ScenarioHandler::RemoveDestructionListener(second);
    {
        script::ScenarioHandler another;
    }
    EXPECT_EQ(told.size(), 2u);
}

} // namespace
