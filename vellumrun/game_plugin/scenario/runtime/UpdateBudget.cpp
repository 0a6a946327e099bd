/*
 * Counts what one update of the scripts spends and refuses more once a kind runs out, telling each
 * kind of refusal once per update through the bits of mTold. startUpdate clears the counters
 * before the update's first ask. A refused entity or text ends the scripts' share of the update by
 * raising the effect-run count to its most, and may mark the refused run to go again. Live
 * entities and kept text are also weighed against mFill, the limits over a whole game, for the
 * current share.
 */
#include "scenario/runtime/UpdateBudget.h"

#include "plugin/Log.h"
#include "plugin/RepeatedLines.h"
#include "scenario/runtime/EntityTexts.h"

#include <algorithm>

namespace script
{

void UpdateBudget::startUpdate()
{
    startUpdateLines();
    mEntities = 0;
    mTextBytes = 0;
    mEffectRuns = 0;
    mParsedBytes = 0;
    mTold = 0;
    mRunAgain = false;
    mStopped = false;
    mAgainEntry = 0;
    // The runs that took an entity or text need no reset: a refusal of either follows a take in the
    // same update, which stamps its run anew.
    mSpentByBytes = 0;
    mFill.startUpdate();
    mTextsLookedAt = false;
    // The full sweep, releaseAllGone, is left for the first kept-text refusal of the update
    // (textsWentSinceLastLook).
    EntityTexts::get().releaseGone(EntityTexts::LOOKED_AT_EACH_UPDATE);
}

bool UpdateBudget::firstRefusal(Kind kind)
{
    // Each Kind is its own bit, so each kind is told once whatever order its refusals come in.
    const bool first = (mTold & kind) == 0;
    mTold |= kind;
    return first;
}

bool UpdateBudget::takeEntity(std::string_view effect)
{
    if (mEntities >= MAX_ENTITIES)
    {
        if (firstRefusal(ENTITIES))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": stopped at " << MAX_ENTITIES
                                                 << " entities, the most one update of the scripts makes;"
                                                    " no script makes more in this update");
        }
        // One entity always fits a fresh update, so fitsAnUpdate is true here.
        refusedForThisUpdate(mEntityTakenIn, true);
        return false;
    }
    // A refusal by mFill neither ends the share nor marks the run to go again; the effect simply
    // makes nothing.
    if (!mFill.mayMakeEntity(mShare))
    {
        const bool bothPeers = mShare == FillShare::BOTH_PEERS;
        if (firstRefusal(bothPeers ? LIVE_ENTITIES_OF_BOTH_PEERS : LIVE_ENTITIES))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": not made: the scripts of this game hold "
                                                 << mFill.liveEntities(mShare) << " entities made by effects"
                                                 << (bothPeers ? " both peers run" : " one peer runs alone")
                                                 << ", the most those hold at once; no such effect makes"
                                                    " more in this update");
        }
        return false;
    }
    ++mEntities;
    // Stamps the current run count, so a later refusal in the same run tells refusedForThisUpdate
    // that this run already took an entity.
    mEntityTakenIn = mEffectRuns;
    return true;
}

bool UpdateBudget::takeText(std::string_view effect, std::size_t bytes)
{
    // Compared as a difference so a huge `bytes` cannot overflow a sum; mTextBytes never exceeds
    // MAX_TEXT_BYTES, so the difference never wraps.
    if (bytes > MAX_TEXT_BYTES - mTextBytes)
    {
        if (firstRefusal(TEXT))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": " << bytes << " bytes of text not written: "
                                                 << mTextBytes << " of the " << MAX_TEXT_BYTES
                                                 << " bytes one update of the scripts writes are spent;"
                                                    " no script writes more in this update");
        }
        // A text larger than a whole update's bytes would be refused on every update, so it
        // neither ends the share nor runs again.
        refusedForThisUpdate(mTextTakenIn, bytes <= MAX_TEXT_BYTES);
        // Spent: a smaller text later in the update is refused as well.
        mTextBytes = MAX_TEXT_BYTES;
        return false;
    }
    mTextBytes += bytes;
    mTextTakenIn = mEffectRuns;
    return true;
}

bool UpdateBudget::takeKeptText(std::string_view effect, std::size_t bytes, std::size_t replaced)
{
    return mayKeepText(effect, bytes, replaced) && takeText(effect, bytes);
}

bool UpdateBudget::mayKeepText(std::string_view effect, std::size_t bytes, std::size_t replaced)
{
    // The sweep is tried only after mFill refuses, and at most once an update.
    if (!mFill.mayKeepText(mShare, bytes, replaced) && !textsWentSinceLastLook(bytes, replaced))
    {
        const bool bothPeers = mShare == FillShare::BOTH_PEERS;
        if (firstRefusal(bothPeers ? KEPT_TEXT_OF_BOTH_PEERS : KEPT_TEXT))
        {
            VELLUMRUN_LOG(
                qsf::LOG_ERROR,
                effect << ": " << bytes << " bytes of text not written: the scripts of this game keep "
                       << mFill.keptTextBytes(mShare) << " bytes of text"
                       << (bothPeers ? " in effects both peers run" : " in effects one peer runs alone")
                       << ", and " << FillLimit::MAX_KEPT_TEXT_BYTES << " is the most they keep");
        }
        return false;
    }
    return true;
}

bool UpdateBudget::textsWentSinceLastLook(std::size_t bytes, std::size_t replaced)
{
    // Once an update: a look at every entity that holds a text costs a look-up each.
    if (mTextsLookedAt)
    {
        return false;
    }
    mTextsLookedAt = true;
    EntityTexts::get().releaseAllGone();
    return mFill.mayKeepText(mShare, bytes, replaced);
}

void UpdateBudget::refusedForThisUpdate(std::uint64_t lastTakenIn, bool fitsAnUpdate)
{
    if (!fitsAnUpdate || mStopped)
    {
        return;
    }
    mStopped = true;
    // The count at the last take differs from the current one, so the refused run took nothing of
    // this kind and goes again; when they are equal, only the share ends.
    if (lastTakenIn != mEffectRuns)
    {
        runAgainNextUpdate();
        return;
    }
    endScriptsShare();
}

void UpdateBudget::stopListAt(std::uint32_t entry)
{
    mRunAgain = true;
    mAgainEntry = entry;
    endScriptsShare();
}

void UpdateBudget::tellSpentBy(std::string_view effect)
{
    noteSpentBy([effect] { return effect; });
    tellSpent();
}

void UpdateBudget::endScriptsShare()
{
    // Raised, never lowered: an overdrawn count stays as it is, and effectRunsLeft() is false
    // either way.
    if (mEffectRuns < MAX_EFFECT_RUNS)
    {
        mEffectRuns = MAX_EFFECT_RUNS;
    }
}

bool UpdateBudget::refuseEffectRun(std::string_view what)
{
    // A refusal of another kind ended the update for the scripts and told why.
    if (!endedByAnotherRefusal() && firstRefusal(EFFECT_RUNS))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, what << ": not run yet: " << MAX_EFFECT_RUNS
                                           << " effects have run, the most one update of the scripts runs;"
                                              " it and the rest wait for the next update, where what waited"
                                              " goes first");
    }
    return false;
}

void UpdateBudget::keepSpender(std::string_view name)
{
    static constexpr std::string_view CUT = "...";
    if (name.size() <= SPENDER_BYTES)
    {
        mSpentByBytes = name.copy(mSpentBy.data(), SPENDER_BYTES);
        return;
    }
    // Example: a 300-byte name keeps its first 253 bytes and the three-byte cut mark, filling all
    // 256.
    const std::size_t kept = name.copy(mSpentBy.data(), SPENDER_BYTES - CUT.size());
    mSpentByBytes = kept + CUT.copy(mSpentBy.data() + kept, CUT.size());
}

void UpdateBudget::tellSpent()
{
    if (!endedByAnotherRefusal() && firstRefusal(EFFECT_RUNS))
    {
        // With no spender noted, the line names the scripts in general.
        VELLUMRUN_LOG(qsf::LOG_ERROR, (mSpentByBytes == 0 ? std::string_view("The scripts") : spender())
                                          << " ran the last of the " << MAX_EFFECT_RUNS
                                          << " effects one update of the scripts runs; the rest waits for the"
                                             " next update, where what waited goes first");
    }
}

bool UpdateBudget::takeParsedBytes(std::string_view effect, std::size_t bytes)
{
    // The first parse of an update always passes, and the min keeps an overdrawn count from
    // wrapping the difference. Example: with 1.5 MiB parsed, a 1 MiB file sees 0.5 MiB left and
    // waits.
    if (mParsedBytes != 0 && bytes > MAX_PARSED_BYTES - std::min(mParsedBytes, MAX_PARSED_BYTES))
    {
        if (firstRefusal(PARSED_BYTES))
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, effect << ": waits for the next update: this one has parsed "
                                                << mParsedBytes
                                                << " bytes of script; one update parses at most "
                                                << MAX_PARSED_BYTES << ", or one file of any size");
        }
        // Spent: a smaller file later in the update waits as well, so starts keep their order.
        mParsedBytes = std::max(mParsedBytes, MAX_PARSED_BYTES);
        return false;
    }
    mParsedBytes += bytes;
    return true;
}

bool UpdateBudget::takeWork(std::string_view effect, std::uint64_t bytes, std::uint64_t runs,
                            std::uint64_t ownRuns)
{
    // Example: with 99,990 runs spent, 10 are left; a file worth 50 runs is refused unless the
    // update has spent no more than ownRuns, in which case it is taken and overdraws.
    const std::uint64_t left = MAX_EFFECT_RUNS - std::min<std::uint64_t>(mEffectRuns, MAX_EFFECT_RUNS);
    if (runs <= left || mEffectRuns <= ownRuns)
    {
        mEffectRuns += runs;
        return true;
    }
    if (firstRefusal(WORK))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      effect << ": waits for the next update: its " << bytes << " bytes count as " << runs
                             << " effect runs, and this one has " << left << " of its " << MAX_EFFECT_RUNS
                             << " left; an update that has run nothing else runs it whatever its size");
    }
    // Here the effect did nothing, so it always goes again, whatever it took before.
    runAgainNextUpdate();
    return false;
}

} // namespace script
