#include "runner/ClientProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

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

// Time in which the waiting host itself was stopped (as by Ctrl-Z) is no time the client took:
// a client that ends soon after the host runs again is still waited for.
TEST(ClientProcessTest, TimeInWhichTheWaitingHostWasStoppedDoesNotCount)
{
    using namespace std::chrono_literals;
    const pid_t host = ::fork();
    ASSERT_GE(host, 0);
    if (host == 0)
    {
        const pid_t child = ::fork();
        if (child == 0)
        {
            std::this_thread::sleep_for(3300ms);
            ::_exit(0);
        }
        ClientProcess client(child);
        ::_exit(client.awaitEnd(PeerLink::Seconds(1)) ? 0 : 1);
    }
    std::this_thread::sleep_for(300ms);
    ::kill(host, SIGSTOP);
    std::this_thread::sleep_for(2500ms);
    ::kill(host, SIGCONT);
    int status = 0;
    ASSERT_EQ(::waitpid(host, &status, 0), host);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
