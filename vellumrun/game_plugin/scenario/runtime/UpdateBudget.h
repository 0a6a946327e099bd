#pragma once

#include "scenario/runtime/ResidentMemory.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace script
{

// What one update of all scripts may make, write and run: every handler's triggers and blocks,
// every instruction from the other peer. Counts multiply (effect lines times blocks times lists
// times peers), so each effect asks here before it makes an entity, writes text or runs, and an
// update that has spent one kind is refused more of it until the next update starts. What the
// scripts fill over a whole game has a limit too: the process's growth since the first update,
// measured only every so many entities made or bytes written.
class UpdateBudget
{
public:
    // About a tenth of a second of persons getting into vehicles; two largest crews.
    static constexpr std::size_t MAX_ENTITIES = 2000;
    // Sixteen of the largest string values.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{16} << 20;
    // Ten times the triggers of the largest scripts measured, each firing.
    static constexpr std::uint32_t MAX_EFFECT_RUNS = 100000;
    // Blocks that name others more than once multiply their runs with every level.
    static constexpr std::uint32_t MAX_BLOCK_RUNS = 10000;
    // Script bytes StartScenario parses in one update, unless it is the update's first file: about
    // a seventh of a second of parsing, so that starting many large files spreads over frames well
    // under a second each.
    static constexpr std::size_t MAX_PARSED_BYTES = std::size_t{2} << 20;
    // What the scripts may grow the process by over a game: far above what scenarios fill, and low
    // enough that the game's own work on that many entities keeps a frame well under a second.
    static constexpr std::size_t MAX_MEMORY_GROWTH = std::size_t{256} << 20;
    // How often the growth is measured: it reads a file of the system.
    static constexpr std::size_t ENTITIES_PER_MEASURE = 256;
    static constexpr std::size_t TEXT_BYTES_PER_MEASURE = std::size_t{1} << 20;

    // Bytes the process holds; replaced by tests.
    using MemoryMeasure = std::size_t (*)();

    static UpdateBudget& get() { return sBudget; }

    // Everything spent is there again; the first update also takes the memory baseline.
    void startUpdate();

    // True when one more entity may be made, and counts it; false with one ERROR for the update.
    bool takeEntity(std::string_view effect);
    // True when `bytes` of text may be written, and counts them; false with one ERROR for the
    // update.
    bool takeText(std::string_view effect, std::size_t bytes);
    // True when one more effect may run, and counts it; false with one ERROR for the update, which
    // names the effect `nameOf()` gives. Asked on every effect run: the name is only looked up when
    // refused.
    template <std::invocable NameOf> [[gnu::always_inline]] bool takeEffectRun(const NameOf& nameOf)
    {
        if (mEffectRuns < MAX_EFFECT_RUNS) [[likely]]
        {
            ++mEffectRuns;
            return true;
        }
        return refuseEffectRun(nameOf());
    }
    bool takeEffectRun(std::string_view effect)
    {
        return takeEffectRun([effect] { return effect; });
    }
    // True when one more block may run, and counts it; false with one ERROR for the update.
    bool takeBlockRun(int blockIndex, int triggerIndex);
    // True when `bytes` of script may be parsed, and counts them; always on an update that has
    // parsed nothing yet, so a file larger than the figure is parsed too, alone. False, with one
    // INFO line for the update, past the figure: the start waits for the next update.
    bool takeParsedBytes(std::string_view effect, std::size_t bytes);
    // Asked by an effect that did nothing because a limit of this update stopped it: it runs
    // again, first in its line, in the next update, and the scripts' share of this update ends.
    void runAgainNextUpdate();
    // Whether effects may still run in this update, asked before work that would run some.
    bool effectRunsLeft() const { return mEffectRuns < MAX_EFFECT_RUNS; }

    void setMemoryMeasure(MemoryMeasure measure) { mMeasure = measure; }

private:
    constexpr UpdateBudget() = default;

    static UpdateBudget sBudget;

    enum Kind : unsigned
    {
        ENTITIES = 1,
        TEXT = 2,
        EFFECT_RUNS = 4,
        BLOCK_RUNS = 8,
        MEMORY = 16,
        PARSED_BYTES = 32
    };

    bool refuseEffectRun(std::string_view effect);
    // False, with the limit's ERROR once an update, when the scripts have filled what they may.
    bool withinMemoryLimit(std::string_view effect, std::size_t& sinceMeasure, std::size_t step,
                           std::size_t perMeasure);
    // Whether this update has not yet told of that kind, and marks it told.
    bool firstRefusal(Kind kind);
    // The process's size now; the first reading is the baseline of the game's growth.
    std::size_t readProcessSize();

    std::size_t mEntities = 0;
    std::size_t mTextBytes = 0;
    std::uint32_t mEffectRuns = 0;
    std::uint32_t mBlockRuns = 0;
    std::size_t mParsedBytes = 0;
    unsigned mTold = 0;

    MemoryMeasure mMeasure = &residentMemoryBytes;
    bool mHasBaseline = false;
    std::size_t mBaseline = 0;
    bool mOverLimit = false;
    // Made or written since the growth was last measured; past the step, it is measured again.
    std::size_t mEntitiesSinceMeasure = 0;
    std::size_t mTextSinceMeasure = 0;
};

// Constant-initialized, so the asks on every effect run check no guard.
constinit inline UpdateBudget UpdateBudget::sBudget;

} // namespace script
