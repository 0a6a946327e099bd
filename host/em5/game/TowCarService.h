#pragma once

#include "qsf/message/MessageProxy.h"

namespace em5
{

// The game's tow cars: while a game runs, every vehicle announced by
// Messages::EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR is taken away, shown as
// "[TOWING] entity <id>: picked up by the tow car".
class TowCarService
{
public:
    TowCarService();

private:
    qsf::MessageProxy mPickedUpProxy;
};

} // namespace em5
