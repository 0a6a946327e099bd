#pragma once

#include "scenario/runtime/FillLimit.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace script
{

// What one update of all scripts may make, write and run: every handler's triggers and blocks,
// every instruction from the other peer. Counts multiply (effect lines times blocks times lists
// times peers), so each effect asks here before it makes an entity, writes text or runs, and an
// update that has spent one kind is refused more of it until the next update starts. What is
// refused is not lost: the run it belongs to waits for its turn in the next update (UpdateTurns). What
// the scripts hold over a whole game has a limit too (FillLimit), asked here as well.
class UpdateBudget
{
public:
    // About a tenth of a second of persons getting into vehicles; two largest crews.
    static constexpr std::size_t MAX_ENTITIES = 2000;
    // Sixteen of the largest string values.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{16} << 20;
    // Ten times the triggers of the largest scripts measured, each firing. A conditional block
    // counts as the one effect that enters it: blocks that name others more than once multiply
    // their runs with every level, and are bounded by this as any other effect.
    static constexpr std::uint32_t MAX_EFFECT_RUNS = 100000;
    // Script bytes StartScenario parses in one update, unless it is the update's first file: about
    // a seventh of a second of parsing, so that starting many large files spreads over frames well
    // under a second each.
    static constexpr std::size_t MAX_PARSED_BYTES = std::size_t{2} << 20;

    static UpdateBudget& get() { return sBudget; }

    // Everything spent is there again.
    void startUpdate();
    // A game starts: the scripts hold none of its entities yet.
    void startGame() { mFill.startGame(); }
    // As at the process's start: tests share the one budget of their process.
    void reset() { *this = UpdateBudget(); }

    // True when one more entity may be made, and counts it; false with one ERROR for the update,
    // also when the scripts hold the most entities of a game in the current share. The maker tells
    // madeEntity what it made. Effects make entities through makeScriptEntity (ScriptEntity.h),
    // which asks both.
    bool takeEntity(std::string_view effect);
    void madeEntity(std::uint64_t id) { mFill.madeEntity(mShare, id); }
    // True when `bytes` of text may be written, and counts them; false with one ERROR for the
    // update. For text that passes: shown, sent or logged.
    bool takeText(std::string_view effect, std::size_t bytes);
    // takeText for text the scripts keep (a variable, a JSON value, a text in an entity) in place
    // of `replaced` bytes: refused too when the current share would keep more than its most. The
    // store that keeps the text counts it (KeptText).
    bool takeKeptText(std::string_view effect, std::size_t bytes, std::size_t replaced);
    // Only the kept part of takeKeptText: for a file read into a store, whose reading is weighed by its
    // bytes instead.
    bool mayKeepText(std::string_view effect, std::size_t bytes, std::size_t replaced);
    // True when one more effect may run, and counts it as `weight` runs (a costly effect weighs more,
    // see EffectWeights.h); false with one ERROR for the update, which names `effect`. A run is
    // taken while any runs are left, so an effect heavier than a whole update still runs on a fresh
    // one. The effect loop asks effectRunsLeft() and spendEffectRuns() itself, and this only once
    // refused, so that naming the run costs nothing on every run.
    bool takeEffectRun(std::string_view effect, std::uint32_t weight = 1)
    {
        if (effectRunsLeft()) [[likely]]
        {
            mEffectRuns += weight;
            return true;
        }
        return refuseEffectRun(effect);
    }
    // Counts work an effect did beyond its own run as that many more runs: an effect whose work grows
    // with what it walks pays for each piece. May overdraw; the later effects of the update wait.
    void spendEffectRuns(std::uint32_t runs) { mEffectRuns += runs; }
    // True when `bytes` of script may be parsed, and counts them; always on an update that has
    // parsed nothing yet, so a file larger than the figure is parsed too, alone. False, with one
    // INFO line for the update, past the figure: the start waits for the next update.
    bool takeParsedBytes(std::string_view effect, std::size_t bytes);
    // True when `runs` more effect runs fit in what is left of the update, or it has spent no more than
    // the asking effect's own `ownRuns`, and spends them; false, with one INFO line for the update,
    // otherwise: the effect does nothing and waits for the next update (runAgainNextUpdate), so a file
    // of any size is read or written, alone if need be, and nothing waits for ever.
    bool takeWork(std::string_view effect, std::uint64_t bytes, std::uint64_t runs, std::uint64_t ownRuns);
    // Whether effects may still run in this update, asked before work that would run some.
    bool effectRunsLeft() const { return mEffectRuns < MAX_EFFECT_RUNS; }
    // The effect runs this update has spent so far, overdrawn ones and an ended share included.
    std::uint64_t effectRunsSpent() const { return mEffectRuns; }
    // Whether a refused over-long string variable is the first of this update, and marks it told: its
    // line is told once an update, however many writes are refused.
    bool firstOverlongString() { return firstRefusal(OVERLONG_STRING); }

    FillLimit& fill() { return mFill; }

    // The share that what effects make and keep from now on is counted for.
    FillShare share() const { return mShare; }
    void setShare(FillShare share) { mShare = share; }
    // Counts for `share` while it lives, then for the share before it.
    class ShareScope
    {
    public:
        explicit ShareScope(FillShare share) : mBefore(get().share()) { get().setShare(share); }
        ~ShareScope() { get().setShare(mBefore); }
        ShareScope(const ShareScope&) = delete;
        ShareScope& operator=(const ShareScope&) = delete;

    private:
        FillShare mBefore;
    };

    // Called by an effect that did nothing because a limit of this update stopped it: the effect
    // runs again, first in its line, in the next update, and the scripts' share of this update
    // ends (effectRunsLeft() is false from then on).
    void runAgainNextUpdate() { stopListAt(0); }
    // Called by an effect over a list that a limit of this update stopped before entry `entry`: it
    // goes on from that entry, first in its line, in the next update, and the scripts' share of this
    // update ends.
    void stopListAt(std::uint32_t entry);
    // Whether a refusal of this update's entities or text ended the scripts' share: the work it
    // refused is still to do.
    bool stopped() const { return mStopped; }
    // Asked by the effect loop after each effect: true once after runAgainNextUpdate() or
    // stopListAt(); againEntry() then tells the entry to go on from.
    [[gnu::always_inline]] bool takeRunAgain()
    {
        if (!mRunAgain) [[likely]]
        {
            return false;
        }
        mRunAgain = false;
        return true;
    }
    std::uint32_t againEntry() const { return mAgainEntry; }
    // An effect that walks a list ran the last of the update's effect runs before its end: one
    // ERROR an update, as tellSpent(), naming it.
    void tellSpentBy(std::string_view effect);
    // A run that ended with the update's effect runs spent names itself, once an update, for the
    // ERROR told when something then waits without an effect being refused.
    template <std::invocable NameOf> void noteSpentBy(const NameOf& nameOf)
    {
        if (mSpentByBytes == 0)
        {
            keepSpender(nameOf());
        }
    }
    // One ERROR an update, unless one was told already: the effect runs are spent and what is
    // left waits for the next update.
    void tellSpent();

private:
    constexpr UpdateBudget() = default;

    static UpdateBudget sBudget;

    enum Kind : unsigned
    {
        ENTITIES = 1,
        TEXT = 2,
        EFFECT_RUNS = 4,
        LIVE_ENTITIES = 8,
        KEPT_TEXT = 16,
        OVERLONG_STRING = 32,
        PARSED_BYTES = 64,
        LIVE_ENTITIES_OF_BOTH_PEERS = 128,
        WORK = 256,
        KEPT_TEXT_OF_BOTH_PEERS = 512
    };

    bool refuseEffectRun(std::string_view what);
    // After a refusal of this update's entities or text: the scripts' share of the update ends, and
    // an effect run that took none of that kind before (`lastTakenIn`, the run that took one
    // last) runs again in the next, unless it could not fit in a whole update. The first such
    // refusal decides: once the share ended, no other effect runs in this update, and a later
    // refusal belongs to the effect that was already stopped.
    void refusedForThisUpdate(std::uint64_t lastTakenIn, bool fitsAnUpdate);
    void endScriptsShare();
    void keepSpender(std::string_view name);
    std::string_view spender() const { return {mSpentBy.data(), mSpentByBytes}; }
    // Whether the texts that went with their entities since they were last looked at make room to
    // keep `bytes` in place of `replaced`.
    bool textsWentSinceLastLook(std::size_t bytes, std::size_t replaced);
    // Whether this update has not yet told of that kind, and marks it told.
    bool firstRefusal(Kind kind);
    // Whether a refusal of this update's entities, text, parsing or a file's work ended the scripts'
    // share and told why.
    bool endedByAnotherRefusal() const { return (mTold & (ENTITIES | TEXT | PARSED_BYTES | WORK)) != 0; }

    std::size_t mEntities = 0;
    std::size_t mTextBytes = 0;
    // Wide enough that an overdraw by any weight cannot wrap.
    std::uint64_t mEffectRuns = 0;
    std::size_t mParsedBytes = 0;
    unsigned mTold = 0;
    bool mRunAgain = false;
    bool mStopped = false;
    std::uint32_t mAgainEntry = 0;
    // The effect run (by its count) that last took an entity, or text.
    static constexpr std::uint64_t NO_RUN = ~std::uint64_t{0};
    std::uint64_t mEntityTakenIn = NO_RUN;
    std::uint64_t mTextTakenIn = NO_RUN;
    // The spender's name in a fixed buffer, cut past it: a string would keep the budget from being
    // constant-initialized.
    static constexpr std::size_t SPENDER_BYTES = 256;
    std::array<char, SPENDER_BYTES> mSpentBy{};
    std::size_t mSpentByBytes = 0;
    FillShare mShare = FillShare::ONE_PEER;
    bool mTextsLookedAt = false;
    FillLimit mFill;
};

// Constant-initialized, so the asks on every effect run check no guard.
constinit inline UpdateBudget UpdateBudget::sBudget;

} // namespace script
