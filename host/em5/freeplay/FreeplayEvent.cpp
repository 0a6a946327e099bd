/*
 * Implements a freeplay event's state changes, its win and loss judgement and its list of
 * entities. Every state change goes through showState, which prints an [EVENT] line with the id
 * and, when set, the name. checkObjectivesState first refreshes the fail-condition counts through
 * ObjectiveHelper, then tests loss before win, so an event that meets both in one step is lost.
 * Entities are kept twice: a vector for their order and a set to refuse repeats.
 */
#include "em5/freeplay/FreeplayEvent.h"

#include "em5/freeplay/ObjectiveHelper.h"
#include "qsf/Qsf.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Map.h"
#include "shown/ShownEvents.h"

#include <algorithm>

namespace em5
{

void FreeplayEvent::setEventName(const std::string& name)
{
    mEventName = name;
    host::show("EVENT", "event " + std::to_string(mId) + ": named " + name);
}

void FreeplayEvent::showState(const char* what) const
{
    // The space is added only with a name, so an unnamed event 3 shows "event 3: started" and a
    // named one "event 3: started Flood".
    host::show("EVENT",
               "event " + std::to_string(mId) + ": " + what + (mEventName.empty() ? "" : " ") + mEventName);
}

void FreeplayEvent::setRunning()
{
    mState = State::RUNNING;
    showState("started");
}

void FreeplayEvent::end(State state, const char* what)
{
    mState = state;
    showState(what);
}

void FreeplayEvent::checkObjectivesState()
{
    if (!isRunning())
    {
        return;
    }
    ObjectiveHelper(*this).updateFailConditions();
    const auto& objectives = mObjectives.getObjectives();
    const bool failed =
        std::any_of(objectives.begin(), objectives.end(),
                    [](const auto& objective)
                    {
                        return objective->getObjectiveType() == Objective::OBJECTIVETYPE_FAILCONDITION &&
                               objective->isAccomplished();
                    });
    // With mCanLoseEvent false a reached fail condition is passed over, and the event may still be
    // won below.
    if (failed && mCanLoseEvent)
    {
        end(State::FAILED, "lost");
        FreeplayEventResult result;
        onFailure(result);
        return;
    }
    // hasRequired keeps an event with no required objectives from being won at once, as
    // allRequired stays true over an empty set.
    bool hasRequired = false;
    bool allRequired = true;
    for (const auto& objective : objectives)
    {
        if (objective->getObjectiveType() == Objective::OBJECTIVETYPE_REQUIRED)
        {
            hasRequired = true;
            allRequired = allRequired && objective->isAccomplished();
        }
    }
    if (hasRequired && allRequired && mCanWinEvent)
    {
        end(State::SUCCESS, "won");
        onSuccess();
    }
}

bool FreeplayEvent::onFailure(FreeplayEventResult& result)
{
    result.success = false;
    return true;
}

bool FreeplayEvent::addEntityToEvent(qsf::Entity& entity, std::uint32_t reason, bool flag)
{
    (void)reason;
    (void)flag;
    if (!mEventEntityIdSet.insert(entity.getId()).second)
    {
        return false;
    }
    mEventEntityIds.push_back(entity.getId());
    return true;
}

qsf::Entity* FreeplayEvent::getRandomVisibleEventEntity() const
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return nullptr;
    }
    for (const std::uint64_t id : mEventEntityIds)
    {
        if (qsf::Entity* entity = host->getMainMap().getEntityById(id);
            entity != nullptr && !entity->isHidden())
        {
            return entity;
        }
    }
    return nullptr;
}

} // namespace em5
