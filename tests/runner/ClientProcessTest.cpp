#include "runner/ClientProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <unistd.h>

// The host waits for its client's end within a limit: a client that stopped or blocks must
// not hold it for ever.
namespace
{

using host::runner::ClientProcess;
using host::runner::PeerLink;

TEST(ClientProcessTest, AStoppedClientIsWaitedForWithinTheLimitAndThenStopped)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    ClientProcess client(child);
    // A wait without a limit fails the test: ending the child frees it.
    std::future<bool> ended =
        std::async(std::launch::async, [&] { return client.awaitEnd(PeerLink::Seconds(0.2)); });
    const bool returned = ended.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!returned)
    {
        ::kill(child, SIGKILL);
    }
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ended.get());
    client.stop();
    EXPECT_EQ(client.exitCode(), 1);
    EXPECT_TRUE(client.awaitEnd(PeerLink::Seconds(0.2)));
}

} // namespace
