#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <vector>

namespace em5
{

// Marks an entity as a building, with the entities of its lights.
class BuildingComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::BuildingComponent");

    using qsf::Component::Component;

    // Writable, so reflection can add and remove entries.
    std::vector<std::uint64_t>& getLightIds() { return mLightIds; }

    CAMP_RTTI()

private:
    std::vector<std::uint64_t> mLightIds;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::BuildingComponent)
