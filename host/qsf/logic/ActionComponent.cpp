/*
 * Runs an entity's action plan, an ordered list that owns its actions. The constructor registers a
 * job proxy on the simulation logic job, so each tick calls updatePlan. That call starts the front
 * action once, updates it, and removes it when it finishes or fails to start. A shared UpdateGuard
 * lets updatePlan notice when the running action destroyed the component or cleared the plan: the
 * destructor marks the guard dead, and dropAction parks the running action there instead of
 * destroying it mid-call. Plan text turns action names into hashed ids and back.
 */
#include "qsf/logic/ActionComponent.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/base/NameText.h"
#include "qsf/component/CutNameList.h"
#include "qsf/log/HostWarning.h"
#include "qsf/logic/ActionRegistry.h"
#include "qsf/map/Entity.h"
#include "qsf/reflection/PropertyValueError.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <string>

namespace qsf
{

namespace
{
void showAction(const char* what, const Action& action, std::uint64_t entityId)
{
    host::show("ACTION",
               std::string(what) + " " + action.campClassName() + " on entity " + std::to_string(entityId));
}
} // namespace

std::vector<Action*> ActionPlan::getActions() const
{
    std::vector<Action*> actions;
    actions.reserve(mActions.size());
    for (const auto& action : mActions)
    {
        actions.push_back(action.get());
    }
    return actions;
}

Entity& Action::getEntity() const
{
    return mComponent->getEntity();
}

Map& Action::getMap() const
{
    // Requires a host; the main map is the only map actions use.
    return Qsf::instance()->getMainMap();
}

action::Result Action::updateAction(const Clock&)
{
    return action::RESULT_DONE;
}

ActionComponent::ActionComponent(Prototype* prototype) : Component(prototype)
{
    // The registration has no interval, so the plan updates on every tick of that job.
    mJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC, [this](const JobArguments& arguments)
                         { updatePlan(Clock(arguments.getTimePassed())); });
}

ActionComponent::~ActionComponent()
{
    // Marked dead first, so an updatePlan still on the stack returns without touching this
    // component.
    mGuard->alive = false;
    mJobProxy.unregister();
    clearPlan();
}

Entity& ActionComponent::getEntity() const
{
    return static_cast<Entity&>(*getPrototype());
}

std::unique_ptr<Action> ActionComponent::createActionById(std::uint32_t actionId) const
{
    Qsf* qsf = Qsf::instance();
    return qsf != nullptr ? qsf->getActionRegistry().createAction(actionId) : nullptr;
}

Action& ActionComponent::insertAction(std::unique_ptr<Action> action, std::uint32_t priority,
                                      action::InsertionMode insertionMode)
{
    action->mComponent = this;
    // Copied now so that getEntityId still answers once the entity is gone.
    action->mEntityId = getPrototype()->getId();
    action->mPriority = priority;
    if (insertionMode == action::REPLACE_WHOLE_PLAN)
    {
        // Started actions that are cleared here show as aborted.
        clearPlan();
    }
    auto& actions = mPlan.mActions;
    // The stand-in runs only the first action, so in front of the current one is the front.
    const bool inFront =
        insertionMode == action::INSERT_AT_FRONT || insertionMode == action::INSERT_BEFORE_CURRENT;
    const auto where = inFront ? actions.begin() : actions.end();
    return **actions.insert(where, std::move(action));
}

Action* ActionComponent::pushActionById(std::uint32_t actionId, std::uint32_t priority,
                                        action::InsertionMode insertionMode)
{
    std::unique_ptr<Action> action = createActionById(actionId);
    if (action == nullptr)
    {
        logHostWarning("qsf::ActionComponent: no action is registered for the id " +
                       std::to_string(actionId));
        return nullptr;
    }
    return &insertAction(std::move(action), priority, insertionMode);
}

void ActionComponent::clearPlan()
{
    // Destructors may look at the plan, so it is empty before any of them runs.
    std::vector<std::unique_ptr<Action>> dropped = std::move(mPlan.mActions);
    // A moved-from vector is only valid but unspecified; clear makes sure it is empty.
    mPlan.mActions.clear();
    for (auto& action : dropped)
    {
        // The running action is retired here; every other action is destroyed when dropAction
        // returns.
        dropAction(std::move(action), "abort");
    }
}

std::string ActionComponent::getPlanText() const
{
    std::vector<std::string> names;
    for (const auto& action : mPlan.mActions)
    {
        names.emplace_back(action->campClassName());
    }
    return joinNames(names);
}

std::vector<std::uint32_t> ActionComponent::readPlanText(const std::string& text)
{
    // Only checks the names and returns their ids; nothing is created, and an unknown name throws
    // PropertyValueError.
    return actionIdsOf(splitBlankSeparated(text).names);
}

std::vector<std::uint32_t> ActionComponent::actionIdsOf(const std::vector<std::string>& names)
{
    Qsf* qsf = Qsf::instance();
    std::vector<std::uint32_t> actionIds;
    for (const std::string& name : names)
    {
        const std::uint32_t actionId = StringHash(name);
        if (qsf == nullptr || !qsf->getActionRegistry().isRegistered(actionId))
        {
            throw PropertyValueError("no action is registered as " + name);
        }
        actionIds.push_back(actionId);
    }
    return actionIds;
}

void ActionComponent::setPlanText(const std::string& text)
{
    const NameList names = splitBlankSeparated(text);
    std::vector<std::unique_ptr<Action>> planned;
    // Every name is checked and every action made before clearPlan, so a throw leaves the old plan
    // as it was.
    for (const std::uint32_t actionId : actionIdsOf(names.names))
    {
        planned.push_back(createActionById(actionId));
    }
    warnOfCutNameList(*this, "Plan", names);
    clearPlan();
    for (auto& action : planned)
    {
        // Appending the actions one by one keeps the order of the text.
        insertAction(std::move(action), PLANNED_PRIORITY, action::APPEND_TO_BACK);
    }
}

std::unique_ptr<Action> ActionComponent::takeAction(const Action* action)
{
    auto& actions = mPlan.mActions;
    const auto found =
        std::find_if(actions.begin(), actions.end(),
                     [action](const std::unique_ptr<Action>& held) { return held.get() == action; });
    if (found == actions.end())
    {
        // Null when the action is no longer in the plan.
        return nullptr;
    }
    std::unique_ptr<Action> taken = std::move(*found);
    actions.erase(found);
    return taken;
}

void ActionComponent::dropAction(std::unique_ptr<Action> action, const char* how)
{
    if (action == nullptr)
    {
        return;
    }
    // An action that never started leaves without a shown line.
    if (action->mStarted)
    {
        showAction(how, *action, getPrototype()->getId());
    }
    if (action.get() == mGuard->running)
    {
        // Its updateAction or onStartup is still on the stack, so it lives on until updatePlan
        // clears the retired list.
        mGuard->retired.push_back(std::move(action));
    }
}

void ActionComponent::updatePlan(const Clock& clock)
{
    Action* action = getCurrentAction();
    if (action == nullptr)
    {
        return;
    }
    // The local copy keeps the guard alive even when the update destroys this component.
    const std::shared_ptr<UpdateGuard> guard = mGuard;
    guard->running = action;
    // Short-circuit: startAction runs only on the action's first update.
    const bool started = action->mStarted || startAction(*action);
    const action::Result result = started && guard->alive && guard->retired.empty()
                                      ? action->updateAction(clock)
                                      : action::RESULT_CONTINUE;
    guard->running = nullptr;
    // The action may have destroyed the entity with this component, or cleared the plan.
    if (!guard->alive || !guard->retired.empty())
    {
        // Destroys a retired running action now that its call has returned; this component may
        // already be gone, so nothing else follows.
        guard->retired.clear();
        return;
    }
    if (!started)
    {
        // onStartup returned false: the action is removed without any update and shown as aborted.
        dropAction(takeAction(action), "abort");
    }
    else if (result == action::RESULT_DONE)
    {
        dropAction(takeAction(action), "finish");
    }
}

bool ActionComponent::startAction(Action& action)
{
    // Set before onStartup, so even a refused start shows as aborted when the action is dropped.
    action.mStarted = true;
    showAction("start", action, getPrototype()->getId());
    return action.onStartup();
}

} // namespace qsf
