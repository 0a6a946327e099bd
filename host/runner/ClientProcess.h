#pragma once

#include "runner/PeerLink.h"

#include <sys/types.h>

namespace host::runner
{

// The client process a session's host started: waited for within a limit, and stopped when
// it no longer answers.
class ClientProcess
{
public:
    explicit ClientProcess(pid_t pid) : mPid(pid) {}

    // Whether it ended within `limit`; it is then reaped.
    bool awaitEnd(PeerLink::Seconds limit);
    // Ends it, even stopped or blocked, and reaps it.
    void stop();
    // Its exit code; 1 when a signal ended it.
    int exitCode() const;

private:
    // Whether it has ended, reaping it when it has.
    bool reap(int options);

    pid_t mPid;
    bool mEnded = false;
    int mStatus = 0;
};

} // namespace host::runner
