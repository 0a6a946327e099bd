#pragma once

#include "qsf/logic/Action.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include "qsf/base/StringHash.h"
#include "qsf/time/Time.h"

#include <cstdint>

namespace em5
{

// What makes a squad person a fireman.
class FiremanLogic : public qsf::GameLogic
{
public:
    static constexpr std::uint32_t GAMELOGIC_TYPE_ID = qsf::StringHash("em5::FiremanLogic");

    bool isOfTypeId(std::uint32_t typeId) const override { return typeId == GAMELOGIC_TYPE_ID; }
};

// A fireman putting on or taking off his breathing mask; the stand-in takes CHANGE_TIME.
class ChangeMaskAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::ChangeMaskAction");
    static constexpr qsf::Time CHANGE_TIME = qsf::Time::fromMilliseconds(1000);

    ChangeMaskAction() : qsf::Action(ACTION_ID) {}

    const char* campClassName() const override { return "em5::ChangeMaskAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override
    {
        mElapsed += clock.getTimePassed();
        return mElapsed >= CHANGE_TIME ? qsf::action::RESULT_DONE : qsf::action::RESULT_CONTINUE;
    }

private:
    qsf::Time mElapsed;
};

} // namespace em5
