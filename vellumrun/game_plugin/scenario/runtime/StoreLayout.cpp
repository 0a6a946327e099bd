#include "scenario/runtime/StoreLayout.h"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace script
{

namespace
{

// A layout and the pooled name appended to it.
struct Step
{
    StoreLayout layout;
    const std::string* name;
    bool operator==(const Step&) const = default;
};

struct StepHash
{
    std::size_t operator()(const Step& step) const noexcept
    {
        return std::hash<std::uint64_t>{}(step.layout * 0x9E3779B97F4A7C15ULL ^
                                          reinterpret_cast<std::uintptr_t>(step.name));
    }
};

} // namespace

StoreLayout layoutAfter(StoreLayout layout, const std::string& name)
{
    static std::unordered_map<Step, StoreLayout, StepHash> steps;
    static StoreLayout lastLayout = EMPTY_LAYOUT;
    if (steps.size() >= MOST_LAYOUT_STEPS)
    {
        steps.clear();
    }
    const auto [found, added] = steps.try_emplace(Step{layout, &name}, 0);
    if (added)
    {
        found->second = ++lastLayout;
    }
    return found->second;
}

} // namespace script
