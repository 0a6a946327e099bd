#include "em5/freeplay/Objective.h"

#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void Objective::showNumbers() const
{
    host::show("OBJECTIVE", "event " + std::to_string(mEventId) + ": " + mText + " " +
                                std::to_string(mCurrentNumber) + "/" + std::to_string(mNeededNumber));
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
