#include "runner/ClientProcess.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>

namespace host::runner
{

bool ClientProcess::reap(int options)
{
    if (mEnded)
    {
        return true;
    }
    pid_t result = 0;
    do
    {
        result = ::waitpid(mPid, &mStatus, options);
    } while (result < 0 && errno == EINTR);
    // A process that is no child of ours (already reaped) has nothing left to wait for.
    mEnded = result == mPid || result < 0;
    return mEnded;
}

bool ClientProcess::awaitEnd(PeerLink::Seconds limit)
{
    SilenceDeadline silence(limit);
    for (SilenceDeadline::Milliseconds asked(0); !reap(WNOHANG);)
    {
        if (silence.passedAfter(asked))
        {
            return false;
        }
        asked = std::min(SilenceDeadline::Milliseconds(5), silence.left());
        std::this_thread::sleep_for(asked);
    }
    return true;
}

void ClientProcess::stop()
{
    if (!mEnded)
    {
        // The one signal that also ends a stopped process.
        ::kill(mPid, SIGKILL);
        reap(0);
    }
}

int ClientProcess::exitCode() const
{
    return WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : 1;
}

} // namespace host::runner
