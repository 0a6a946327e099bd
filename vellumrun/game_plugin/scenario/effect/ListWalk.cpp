#include "scenario/effect/ListWalk.h"

namespace script
{

void stopListWalk(const Effect& record, const ListWalkStart& start, std::size_t at, std::size_t count)
{
    UpdateBudget& budget = UpdateBudget::get();
    if (budget.stopped() != start.stopped)
    {
        budget.stopListAt(static_cast<std::uint32_t>(at));
        return;
    }
    // The last entry spent the runs: the effect is done, and the loop refuses the next one.
    if (at + 1 < count)
    {
        budget.tellSpentBy(record.name.str());
        budget.stopListAt(static_cast<std::uint32_t>(at + 1));
    }
}

} // namespace script
