/*
 * Tracks an objective's counts and shows each change as an [OBJECTIVE] line with the event id and
 * the text filled with the numbers. Every count change goes through setCurrentNumber or
 * setNeededNumber, so each prints once; entity ids given with increases are only recorded.
 */
#include "em5/freeplay/Objective.h"

#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

namespace
{
// The game fills a text's two "%d" with the current and the needed number; a text
// without them gets the numbers after it.
std::string withNumbers(std::string text, std::uint32_t current, std::uint32_t needed)
{
    const std::size_t first = text.find("%d");
    // The second "%d" is searched only after the first, so a text with a single "%d" gets the
    // numbers appended: "saved %d" with 2 of 5 gives "saved %d 2/5".
    const std::size_t second = first == std::string::npos ? first : text.find("%d", first + 2);
    if (second == std::string::npos)
    {
        return text + " " + std::to_string(current) + "/" + std::to_string(needed);
    }
    // The second is replaced first so the first's position stays valid; "%d of %d saved" with 2
    // and 5 gives "2 of 5 saved".
    text.replace(second, 2, std::to_string(needed));
    return text.replace(first, 2, std::to_string(current));
}
} // namespace

void Objective::showNumbers() const
{
    host::show("OBJECTIVE", "event " + std::to_string(mEventId) + ": " +
                                withNumbers(mText, mCurrentNumber, mNeededNumber));
}

void Objective::setNeededNumber(std::uint32_t number)
{
    mNeededNumber = number;
    showNumbers();
}

void Objective::setCurrentNumber(std::uint32_t number)
{
    mCurrentNumber = number;
    showNumbers();
}

void Objective::increaseCurrentNumber(const qsf::Entity* entity)
{
    if (entity != nullptr)
    {
        mCountedEntityIds.push_back(entity->getId());
    }
    setCurrentNumber(mCurrentNumber + 1);
}

void Objective::increaseNeededNumber(const qsf::Entity* entity)
{
    if (entity != nullptr)
    {
        mNeededEntityIds.push_back(entity->getId());
    }
    setNeededNumber(mNeededNumber + 1);
}

void Objective::decreaseNeededNumber(const qsf::Entity* entity)
{
    (void)entity;
    if (mNeededNumber > 0)
    {
        setNeededNumber(mNeededNumber - 1);
    }
}

} // namespace em5
