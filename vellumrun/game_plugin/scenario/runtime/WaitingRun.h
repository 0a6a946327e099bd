#pragma once

#include <cstdint>
#include <vector>

namespace script
{

// Where one list of a run of effects stands: a trigger's own effects, or a branch of one of its
// conditional blocks. Named by indices into the handler's script and looked up again when the
// run goes on, so nothing kept across updates points into what a script can destroy.
struct EffectFrame
{
    static constexpr std::int32_t TRIGGER_EFFECTS = -1;

    std::uint32_t triggerIndex = 0;
    std::int32_t blockIndex = TRIGGER_EFFECTS;
    bool thenBranch = true;
    // The effect of the list that runs next.
    std::uint32_t next = 0;
    // The entry of its own list that effect goes on from, where a limit stopped it midway.
    std::uint32_t entry = 0;
};

// A run of a trigger's effects that the update's budget cut: its lists, outermost first, with the
// effect that was refused next to run, and the entry it stopped at.
struct WaitingRun
{
    std::uint32_t globalHash = 0;
    std::vector<EffectFrame> frames;

    bool empty() const { return frames.empty(); }
};

} // namespace script
