#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// Marks an entity as a person; the unit flags tell which kind.
class PersonComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::PersonComponent");

    // Bits of behaviour the game gives a person.
    enum PersonFlags : std::uint32_t
    {
        FLAG_DRUNK = 0
    };

    using qsf::Component::Component;

    bool isPersonFlagSet(PersonFlags flag) const { return (mPersonFlags & (1u << flag)) != 0; }
    void setPersonFlags(PersonFlags flag, bool set);

    CAMP_RTTI()

private:
    std::uint32_t mPersonFlags = 0;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::PersonComponent)
