#include "scenario/runtime/UpdateBudget.h"

#include "plugin/Log.h"

namespace script
{

void UpdateBudget::startUpdate()
{
    mEntities = 0;
    mTextBytes = 0;
    mEffectRuns = 0;
    mTold = 0;
    mRunAgain = false;
    mEntityTakenIn = NO_RUN;
    mTextTakenIn = NO_RUN;
    mSpentBy.clear();
    if (!mHasBaseline)
    {
        readProcessSize();
    }
}

std::size_t UpdateBudget::readProcessSize()
{
    const std::size_t now = mMeasure();
    if (!mHasBaseline)
    {
        mBaseline = now;
        mHasBaseline = true;
    }
    return now;
}

bool UpdateBudget::firstRefusal(Kind kind)
{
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
        refusedForThisUpdate(mEntityTakenIn, true);
        return false;
    }
    if (!withinMemoryLimit(effect, mEntitiesSinceMeasure, 1, ENTITIES_PER_MEASURE))
    {
        return false;
    }
    ++mEntities;
    mEntityTakenIn = mEffectRuns;
    return true;
}

bool UpdateBudget::takeText(std::string_view effect, std::size_t bytes)
{
    if (bytes > MAX_TEXT_BYTES - mTextBytes)
    {
        if (firstRefusal(TEXT))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": " << bytes << " bytes of text not written: "
                                                 << mTextBytes << " of the " << MAX_TEXT_BYTES
                                                 << " bytes one update of the scripts writes are spent;"
                                                    " no script writes more in this update");
        }
        refusedForThisUpdate(mTextTakenIn, bytes <= MAX_TEXT_BYTES);
        // Spent: a smaller text later in the update is refused as well.
        mTextBytes = MAX_TEXT_BYTES;
        return false;
    }
    if (!withinMemoryLimit(effect, mTextSinceMeasure, bytes, TEXT_BYTES_PER_MEASURE))
    {
        return false;
    }
    mTextBytes += bytes;
    mTextTakenIn = mEffectRuns;
    return true;
}

void UpdateBudget::refusedForThisUpdate(std::uint32_t lastTakenIn, bool fitsAnUpdate)
{
    if (!fitsAnUpdate)
    {
        return;
    }
    if (lastTakenIn != mEffectRuns)
    {
        runAgainNextUpdate();
    }
    endScriptsShare();
}

void UpdateBudget::runAgainNextUpdate()
{
    mRunAgain = true;
    endScriptsShare();
}

void UpdateBudget::endScriptsShare()
{
    if (mEffectRuns < MAX_EFFECT_RUNS)
    {
        mEffectRuns = MAX_EFFECT_RUNS;
    }
}

bool UpdateBudget::refuseEffectRun(std::string_view what)
{
    // A refusal of another kind ended the update for the scripts and told why.
    if (mTold == 0 && firstRefusal(EFFECT_RUNS))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, what << ": not run yet: " << MAX_EFFECT_RUNS
                                           << " effects have run, the most one update of the scripts runs;"
                                              " it and the rest wait for the next update, where what waited"
                                              " goes first");
    }
    return false;
}

void UpdateBudget::tellSpent()
{
    if (mTold == 0 && firstRefusal(EFFECT_RUNS))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, (mSpentBy.empty() ? std::string_view("The scripts") : mSpentBy)
                                          << " ran the last of the " << MAX_EFFECT_RUNS
                                          << " effects one update of the scripts runs; the rest waits for the"
                                             " next update, where what waited goes first");
    }
}

bool UpdateBudget::withinMemoryLimit(std::string_view effect, std::size_t& sinceMeasure, std::size_t step,
                                     std::size_t perMeasure)
{
    // Once over, asked again once an update: what the game destroys may bring it back under.
    const bool measure = mOverLimit ? (mTold & MEMORY) == 0 : (sinceMeasure += step) >= perMeasure;
    if (!measure)
    {
        return !mOverLimit;
    }
    sinceMeasure = 0;
    const std::size_t now = readProcessSize();
    mOverLimit = now > mBaseline && now - mBaseline > MAX_MEMORY_GROWTH;
    if (mOverLimit && firstRefusal(MEMORY))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": refused: the game has grown by "
                                             << ((now - mBaseline + (std::size_t{1} << 20) - 1) >> 20)
                                             << " MiB since its scripts started, more than the "
                                             << (MAX_MEMORY_GROWTH >> 20)
                                             << " MiB scripts may fill; nothing is made or written"
                                                " in this update");
    }
    return !mOverLimit;
}

} // namespace script
