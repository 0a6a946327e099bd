#pragma once

#include <functional>

namespace script
{

// Marks that a script is running, in its own update or as effects run for it from
// elsewhere (a client's instruction on the host). While any run is on the stack, work
// that would destroy a script waits: the stopped script's handler, triggers and records
// stay valid until nothing of it runs any more.
class ScriptRun
{
public:
    ScriptRun();
    // The outermost run does the waiting work as its very last step, since that work may
    // destroy whatever started the run.
    ~ScriptRun();
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    static bool Active();
    // Does the work at once when no script runs, else once the outermost run has ended.
    static void WhenNoneRuns(std::function<void()> work);
};

} // namespace script
