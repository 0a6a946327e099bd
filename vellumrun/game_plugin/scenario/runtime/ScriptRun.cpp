/*
 * Counts nested runs in one shared depth and queues work until that depth returns to zero, when
 * the outermost run's destructor does it.
 */
#include "scenario/runtime/ScriptRun.h"

#include <utility>
#include <vector>

namespace script
{

namespace
{
unsigned gRunDepth = 0;

std::vector<std::function<void()>>& waitingWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}
} // namespace

ScriptRun::ScriptRun()
{
    ++gRunDepth;
}

ScriptRun::~ScriptRun()
{
    if (--gRunDepth != 0 || waitingWork().empty())
    {
        return;
    }
    // Swapped out first, so a step that starts runs or queues work never changes the vector being
    // iterated.
    std::vector<std::function<void()>> work;
    work.swap(waitingWork());
    for (const auto& step : work)
    {
        step();
    }
}

bool ScriptRun::Active()
{
    return gRunDepth != 0;
}

void ScriptRun::WhenNoneRuns(std::function<void()> work)
{
    if (gRunDepth == 0)
    {
        work();
        return;
    }
    waitingWork().push_back(std::move(work));
}

} // namespace script
