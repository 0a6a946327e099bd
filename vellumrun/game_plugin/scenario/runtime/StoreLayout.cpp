#include "scenario/runtime/StoreLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace script
{

namespace
{

// From a layout, by appending a pooled name, to the next. A layout of 0 marks a free
// place: no layout is 0.
struct Step
{
    StoreLayout layout = 0;
    const std::string* name = nullptr;
    StoreLayout next = 0;
};

// Steps in one array, found by probing from their hash: taking one allocates nothing
// beside the records and stores that scripts make as they create their variables.
class Steps
{
public:
    StoreLayout after(StoreLayout layout, const std::string* name)
    {
        if (const Step& place = placeOf(layout, name); place.layout != 0)
        {
            return place.next;
        }
        // A new step: taken when a variable's name is first created, never on a read.
        if (mCount == MOST_LAYOUT_STEPS)
        {
            forgetAll();
        }
        else if ((mCount + 1) * 4 > mPlaces.size() * 3)
        {
            grow();
        }
        return add(layout, name);
    }

private:
    static constexpr std::size_t FIRST_PLACES = 1024;

    static std::size_t hashOf(StoreLayout layout, const std::string* name)
    {
        const std::uint64_t mixed =
            (layout ^ reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ULL) * 0xBF58476D1CE4E5B9ULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 31));
    }

    // The place of that step, or the free place where it goes.
    Step& placeOf(StoreLayout layout, const std::string* name)
    {
        const std::size_t mask = mPlaces.size() - 1;
        for (std::size_t at = hashOf(layout, name) & mask;; at = (at + 1) & mask)
        {
            Step& place = mPlaces[at];
            if (place.layout == 0 || (place.layout == layout && place.name == name))
            {
                return place;
            }
        }
    }

    StoreLayout add(StoreLayout layout, const std::string* name)
    {
        Step& place = placeOf(layout, name);
        place = Step{layout, name, ++mLastLayout};
        ++mCount;
        return place.next;
    }

    void grow()
    {
        std::vector<Step> old(mPlaces.size() * 2);
        old.swap(mPlaces);
        for (const Step& step : old)
        {
            if (step.layout != 0)
            {
                placeOf(step.layout, step.name) = step;
            }
        }
    }

    // Layouts keep their identities: a store built before and one built after never
    // share one, as no step leads to the old identities any more.
    void forgetAll()
    {
        mPlaces.assign(mPlaces.size(), Step{});
        mCount = 0;
    }

    std::vector<Step> mPlaces = std::vector<Step>(FIRST_PLACES);
    std::size_t mCount = 0;
    StoreLayout mLastLayout = EMPTY_LAYOUT;
};

} // namespace

StoreLayout layoutAfter(StoreLayout layout, const std::string& name)
{
    static Steps steps;
    return steps.after(layout, &name);
}

} // namespace script
