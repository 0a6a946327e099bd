#pragma once

#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/logic/TargetPoint.h"

namespace qsf::ai
{

// To one point of the map.
class ReachSinglePointGoal : public NavigationGoal
{
public:
    explicit ReachSinglePointGoal(const logic::TargetPoint& targetPoint) : mTargetPoint(targetPoint) {}

    const logic::TargetPoint& getTargetPoint() const { return mTargetPoint; }

private:
    logic::TargetPoint mTargetPoint;
};

} // namespace qsf::ai
