#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/logic/Action.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qsf
{

// An entity's plan of actions; the first one is the action running now.
class ActionComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::ActionComponent");

    using Component::Component;

    // Null while the plan is empty.
    Action* getCurrentAction() const { return mPlan.empty() ? nullptr : mPlan.front().action.get(); }
    // 0 while the plan is empty.
    std::uint32_t getCurrentPriority() const { return mPlan.empty() ? 0 : mPlan.front().priority; }

    // Appends to the end of the plan.
    Action& pushAction(std::unique_ptr<Action> action, std::uint32_t priority)
    {
        mPlan.push_back({std::move(action), priority});
        return *mPlan.back().action;
    }
    void clearPlan() { mPlan.clear(); }
    // The first planned action of that class; null when there is none.
    template <typename T> T* getAction() const
    {
        for (const PlannedAction& planned : mPlan)
        {
            if (T* action = dynamic_cast<T*>(planned.action.get()); action != nullptr)
            {
                return action;
            }
        }
        return nullptr;
    }
    void removeAction(const Action& action)
    {
        std::erase_if(mPlan,
                      [&action](const PlannedAction& planned) { return planned.action.get() == &action; });
    }
    std::size_t getPlanSize() const { return mPlan.size(); }

private:
    struct PlannedAction
    {
        std::unique_ptr<Action> action;
        std::uint32_t priority;
    };

    std::vector<PlannedAction> mPlan;
};

} // namespace qsf
