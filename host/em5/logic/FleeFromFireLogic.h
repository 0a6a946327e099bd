#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include <cstdint>

namespace em5
{

// A civilian running away from a fire; shown as a "[PERSON]" line when it starts.
class FleeFromFireLogic : public qsf::GameLogic
{
public:
    static constexpr std::uint32_t GAMELOGIC_TYPE_ID = qsf::StringHash("em5::FleeFromFireLogic");

    bool isOfTypeId(std::uint32_t typeId) const override { return typeId == GAMELOGIC_TYPE_ID; }

protected:
    void onStartup() override;
};

} // namespace em5
