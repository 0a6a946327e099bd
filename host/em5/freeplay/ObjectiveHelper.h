#pragma once

#include <cstdint>

namespace em5
{

class FreeplayEvent;

// The game's ready-made objectives of an event. Its two fail conditions count, on every
// check of the event, the objects burning and the persons dead for the event.
class ObjectiveHelper
{
public:
    static constexpr std::uint32_t FAIL_BURNING_OBJECTS = 0x6275726eu;
    static constexpr std::uint32_t FAIL_DEAD_PERSONS = 0x64656164u;

    explicit ObjectiveHelper(FreeplayEvent& freeplayEvent) : mEvent(freeplayEvent) {}

    bool removeObjectiveByTypeId(std::uint32_t typeId);
    void addBurningObjectsAndBuildingsFailCondition(std::uint32_t maximum);
    void addDeadPersonsFailCondition(std::uint32_t maximum);
    void updateFailConditions();

private:
    FreeplayEvent& mEvent;
};

} // namespace em5
