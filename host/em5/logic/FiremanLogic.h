#pragma once

#include "qsf/logic/Action.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include "qsf/base/StringHash.h"

namespace em5
{

// What makes a squad person a fireman.
class FiremanLogic : public qsf::GameLogic
{
};

// A fireman putting on or taking off his breathing mask.
class ChangeMaskAction : public qsf::Action
{
public:
    ChangeMaskAction() : qsf::Action(qsf::StringHash("em5::ChangeMaskAction")) {}
};

} // namespace em5
