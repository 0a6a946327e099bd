#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/job/JobProxy.h"
#include "qsf/logic/Action.h"
#include "qsf/logic/InsertionMode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{

class Entity;

// The actions of a plan in plan order; the first one is the action running now.
class ActionPlan
{
public:
    std::vector<Action*> getActions() const;
    bool empty() const { return mActions.empty(); }
    std::size_t size() const { return mActions.size(); }

private:
    friend class ActionComponent;

    std::vector<std::unique_ptr<Action>> mActions;
};

// An entity's plan of actions. Each tick of em5::Jobs::SIMULATION_LOGIC runs the first
// action: it is started once, then updated until it is done, and the next one follows
// on the next tick. An action pushed in front interrupts the running one, which goes on
// where it stopped once the actions ahead of it are done.
class ActionComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::ActionComponent");

    explicit ActionComponent(Prototype* prototype);
    ~ActionComponent() override;

    // Null while the plan is empty.
    Action* getCurrentAction() const { return mPlan.empty() ? nullptr : mPlan.mActions.front().get(); }
    // 0 while the plan is empty.
    std::uint32_t getCurrentPriority() const
    {
        return mPlan.empty() ? 0 : mPlan.mActions.front()->getPriority();
    }
    const ActionPlan& getPlan() const { return mPlan; }
    // The first planned action of that class; null when there is none.
    template <typename T> T* getAction() const
    {
        for (const auto& planned : mPlan.mActions)
        {
            if (T* action = dynamic_cast<T*>(planned.get()); action != nullptr)
            {
                return action;
            }
        }
        return nullptr;
    }
    // Takes the action out of the plan; a running one is aborted.
    void removeAction(const Action& action) { dropAction(takeAction(&action), "abort"); }
    std::size_t getPlanSize() const { return mPlan.size(); }

    // A new action of a registered action id, not yet in the plan; null for an unknown id.
    std::unique_ptr<Action> createActionById(std::uint32_t actionId) const;
    Action& insertAction(std::unique_ptr<Action> action, std::uint32_t priority,
                         action::InsertionMode insertionMode);
    // A new action of a registered action id, inserted; null, with a warning in the log,
    // for an id nobody registered.
    Action* pushActionById(std::uint32_t actionId, std::uint32_t priority,
                           action::InsertionMode insertionMode);
    Action& pushAction(std::unique_ptr<Action> action, std::uint32_t priority)
    {
        return insertAction(std::move(action), priority, action::APPEND_TO_BACK);
    }
    // Creates T through the registry, so a plug-in's own action ids work too.
    template <typename T>
    T& pushAction(std::uint32_t priority, action::InsertionMode insertionMode = action::APPEND_TO_BACK)
    {
        return static_cast<T&>(insertAction(std::make_unique<T>(), priority, insertionMode));
    }

    // Drops every action; a running one is aborted.
    void clearPlan();

    // Reflected as "Plan", so maps can stage what a unit is doing: the class names of the
    // planned actions, separated by blanks. Setting replaces the plan with new actions of
    // those names, as made (nothing initialised), at priority PLANNED_PRIORITY; a name no
    // action is registered for throws a camp::Error and changes nothing. Names past
    // MAX_NAMES_PER_TEXT are not read, with a warning.
    static constexpr std::uint32_t PLANNED_PRIORITY = 100;
    std::string getPlanText() const;
    void setPlanText(const std::string& text);
    // The ids of the actions a plan text names, as setting it takes them; throws a PropertyValueError for the
    // first name no action is registered as.
    static std::vector<std::uint32_t> readPlanText(const std::string& text);

    // One step of the plan; the job calls it, a test may too.
    void updatePlan(const Clock& clock);

    Entity& getEntity() const;

    CAMP_RTTI()

private:
    static std::vector<std::uint32_t> actionIdsOf(const std::vector<std::string>& names);
    bool startAction(Action& action);
    std::unique_ptr<Action> takeAction(const Action* action);
    // Destroys an action the plan no longer holds, telling whether it ran.
    void dropAction(std::unique_ptr<Action> action, const char* how);

    ActionPlan mPlan;
    JobProxy mJobProxy;
    // What outlives this component while an action's update runs: an update may destroy
    // the entity, or clear the plan, and the running action must stay until it returns.
    struct UpdateGuard
    {
        bool alive = true;
        const Action* running = nullptr;
        std::vector<std::unique_ptr<Action>> retired;
    };
    std::shared_ptr<UpdateGuard> mGuard = std::make_shared<UpdateGuard>();
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::ActionComponent)
