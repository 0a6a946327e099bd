/*
 * Sets or clears person flag bits, and shows every setting of the drunk flag as a "[PERSON]" line.
 */
#include "em5/component/PersonComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void PersonComponent::setPersonFlags(PersonFlags flag, bool set)
{
    // Flag values are bit positions: FLAG_DRUNK, which is 0, maps to mask 1.
    mPersonFlags = set ? (mPersonFlags | (1u << flag)) : (mPersonFlags & ~(1u << flag));
    if (flag == FLAG_DRUNK)
    {
        // Without a prototype, the line names entity 0.
        const std::uint64_t id = getPrototype() != nullptr ? getPrototype()->getId() : 0;
        host::show("PERSON", "entity " + std::to_string(id) + (set ? ": walks drunk" : ": walks sober"));
    }
}

} // namespace em5
