#pragma once

#include "em5/component/DamageComponent.h"
#include "qsf/base/StringHash.h"
#include "qsf/time/Time.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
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

    // ---- Persons trapped inside, persons at a window, explosions ----
public:
    // How the game fills a burning building with persons to rescue: the four person counts
    // as a script gives them, the two flags and the time the rescue may take.
    struct TrappedInjuredPersons
    {
        std::uint16_t counts[4];
        bool firstFlag;
        bool secondFlag;
        qsf::Time maximumRescueTime;
    };
    // Kept and shown as a "[BUILDING]" line; the stand-in spawns nobody inside.
    void setupTrappedInjuredPersons(std::uint16_t first, std::uint16_t second, std::uint16_t third,
                                    std::uint16_t fourth, bool firstFlag, bool secondFlag,
                                    qsf::Time maximumRescueTime);
    const std::optional<TrappedInjuredPersons>& getTrappedInjuredPersons() const
    {
        return mTrappedInjuredPersons;
    }

    // The person, inside the building, waves for help out of a window; shown as a
    // "[BUILDING]" line. The last argument is not used by the stand-in.
    void letPersonWaveOutOfWindow(qsf::Entity& person, FreeplayEvent* freeplayEvent, float delay);
    // Ids of the persons waving out of the windows, in the order they came.
    const std::vector<std::uint64_t>& getPersonsAtWindow() const { return mPersonsAtWindow; }

    // Where an explosion of the building starts: the building's own position.
    glm::vec3 getExplosionCenterWorldSpacePosition() const;

private:
    std::optional<TrappedInjuredPersons> mTrappedInjuredPersons;
    std::vector<std::uint64_t> mPersonsAtWindow;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::BuildingComponent)
