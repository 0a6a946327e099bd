/*
 * Tests the job manager through JobProxy registrations on a host fixture, ticking one job id at a
 * time with a fixed frame. Each test registers callbacks, calls tick and checks which callbacks
 * ran, in what order, and what the proxy and manager report afterwards. Several tests cover
 * changes made while a tick is being dispatched: a callback unregistering or destroying its own
 * proxy, destroying one that has not run yet, or registering a new one. The last job tests run
 * without a fixture, to check a proxy with no host and one that outlives its host.
 */
#include "testing/HostFixture.h"

#include "em5/job/Jobs.h"
#include "qsf/job/JobProxy.h"

#include <memory>
#include <vector>

namespace
{

using JobManagerTest = host::testing::HostFixture;

// The time passed on by every tick; the first test checks that a callback sees exactly this value
// through its arguments.
const qsf::Time FRAME = qsf::Time::fromMilliseconds(50);

TEST_F(JobManagerTest, RunsRegisteredJobsInOrderWithTheirIdAndTimePassed)
{
    std::vector<int> calls;
    qsf::Time seen;
    qsf::JobProxy first;
    qsf::JobProxy second;
    qsf::JobProxy other;
    // first and second share one job id, so their registration order decides the call order,
    // giving {1, 2}.
    first.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                     [&](const qsf::JobArguments& arguments)
                     {
                         calls.push_back(1);
                         seen = arguments.getTimePassed();
                     });
    // The configuration value 2 given here is what getConfigurationValue reads back below.
    second.registerAt(
        em5::Jobs::REALTIME_GUI_DEBUG, [&](const qsf::JobArguments&) { calls.push_back(2); },
        qsf::jobs::JobConfiguration(2));
    // Registered at another job id, so ticking REALTIME_GUI_DEBUG must leave 3 out of calls.
    other.registerAt(em5::Jobs::SIMULATION_LOGIC, [&](const qsf::JobArguments&) { calls.push_back(3); });

    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);

    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(seen, FRAME);
    EXPECT_EQ(second.getConfigurationValue(), 2u);
    EXPECT_EQ(second.getJobId(), em5::Jobs::REALTIME_GUI_DEBUG);
}

TEST_F(JobManagerTest, ProxyUnregistersWhenDestroyed)
{
    int calls = 0;
    {
        // The proxy is destroyed at the closing brace, which takes the count from 1 to 0, so the
        // tick below calls nothing.
        qsf::JobProxy proxy;
        proxy.registerAt(em5::Jobs::ANIMATION_VEHICLE, [&](const qsf::JobArguments&) { ++calls; });
        EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 1u);
    }
    tick(em5::Jobs::ANIMATION_VEHICLE, FRAME);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
}

TEST_F(JobManagerTest, CallbackMayUnregisterItself)
{
    int calls = 0;
    qsf::JobProxy proxy;
    proxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                     [&](const qsf::JobArguments&)
                     {
                         ++calls;
                         // Unregistering from inside the running callback: the second tick finds
                         // no registration, so calls stays 1.
                         proxy.unregister();
                     });
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(proxy.isValid());
}

TEST_F(JobManagerTest, CallbackMayDestroyItsOwnProxy)
{
    int calls = 0;
    auto proxy = std::make_unique<qsf::JobProxy>();
    proxy->registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                      [&](const qsf::JobArguments&)
                      {
                          ++calls;
                          // The proxy is destroyed while its own callback is still running; the
                          // dispatch must carry on, and the second tick calls nothing.
                          proxy.reset();
                      });
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    EXPECT_EQ(calls, 1);
}

TEST_F(JobManagerTest, CallbackMayDestroyAnotherProxyWhichThenDoesNotRun)
{
    int laterCalls = 0;
    auto later = std::make_unique<qsf::JobProxy>();
    qsf::JobProxy first;
    // first is registered before later, so it runs first and destroys later before its turn; only
    // first's registration is left afterwards.
    first.registerAt(em5::Jobs::REALTIME_GUI_DEBUG, [&](const qsf::JobArguments&) { later.reset(); });
    later->registerAt(em5::Jobs::REALTIME_GUI_DEBUG, [&](const qsf::JobArguments&) { ++laterCalls; });
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::REALTIME_GUI_DEBUG), 1u);
}

TEST_F(JobManagerTest, ProxyRegisteredDuringDispatchRunsFromTheNextTick)
{
    int addedCalls = 0;
    qsf::JobProxy added;
    qsf::JobProxy registering;
    registering.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                           [&](const qsf::JobArguments&)
                           {
                               // The guard registers added only on the first tick, so it is
                               // counted once on the second.
                               if (!added.isValid())
                               {
                                   added.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                                                    [&](const qsf::JobArguments&) { ++addedCalls; });
                               }
                           });
    // The first tick only registers added; it runs from the second tick on.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    EXPECT_EQ(addedCalls, 0);
    tick(em5::Jobs::REALTIME_GUI_DEBUG, FRAME);
    EXPECT_EQ(addedCalls, 1);
}

// A plain TEST, not the fixture, so no host exists and registerAt returns false.
TEST(JobProxyWithoutHost, DoesNotRegister)
{
    qsf::JobProxy proxy;
    EXPECT_FALSE(proxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG, [](const qsf::JobArguments&) {}));
    EXPECT_FALSE(proxy.isValid());
}

TEST(JobProxyOutlivingHost, UnregistersSafely)
{
    qsf::JobProxy proxy;
    {
        // The host lives only in this block; once it is gone the proxy reports invalid and
        // unregister must still be callable.
        qsf::Qsf host;
        proxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG, [](const qsf::JobArguments&) {});
        EXPECT_TRUE(proxy.isValid());
    }
    EXPECT_FALSE(proxy.isValid());
    proxy.unregister();
}

TEST(Time, SumsOfFrameTimesAreExact)
{
    // Adding two frame times must give a Time equal to the one made from their sum, and Time must
    // order as the seconds do.
    EXPECT_EQ(qsf::Time::fromSeconds(0.05) + qsf::Time::fromSeconds(0.05), qsf::Time::fromSeconds(0.1));
    EXPECT_LT(qsf::Time::fromSeconds(0.05), qsf::Time::fromSeconds(0.1));
}

} // namespace
