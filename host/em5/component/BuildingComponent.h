#pragma once

#include "em5/component/DamageComponent.h"
#include "qsf/base/StringHash.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <vector>

namespace qsf
{
class Entity;
}

namespace em5
{

class FreeplayEvent;

// A building. Its linked entities (lights, signs) belong to it; maps list them in the array
// property "LinkedEntities".
class BuildingComponent : public DamageComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::BuildingComponent");

    using DamageComponent::DamageComponent;

    std::vector<std::uint64_t>& getLinkedEntityIds() { return mLinkedEntityIds; }
    const std::vector<std::uint64_t>& getLinkedEntityIds() const { return mLinkedEntityIds; }

    // Persons trapped inside, to be freed with an axe: how many may be trapped, whether
    // they need the axe and how long their rescue may take. Shown as a "[BUILDING]" line.
    void setupTrappedPersons(std::uint16_t minimumPersons, std::uint16_t maximumPersons, bool freedWithAxe,
                             qsf::Time rescueTime);
    // A person of the game's default spawn pool goes into the building, trapped for the
    // event; null when none could be spawned.
    qsf::Entity* createTrappedPerson(FreeplayEvent* freeplayEvent);
    const std::vector<std::uint64_t>& getTrappedPersonIds() const { return mTrappedPersonIds; }

    CAMP_RTTI()

private:
    std::vector<std::uint64_t> mLinkedEntityIds;
    std::vector<std::uint64_t> mTrappedPersonIds;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::BuildingComponent)
