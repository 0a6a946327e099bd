#pragma once

#include "em5/component/DamageComponent.h"
#include "qsf/base/StringHash.h"

#include <cstdint>
#include <vector>

namespace em5
{

// A building. Its linked entities (lights, signs) belong to it; maps list them in the array
// property "LinkedEntities".
class BuildingComponent : public DamageComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::BuildingComponent");

    using DamageComponent::DamageComponent;

    std::vector<std::uint64_t>& getLinkedEntityIds() { return mLinkedEntityIds; }
    const std::vector<std::uint64_t>& getLinkedEntityIds() const { return mLinkedEntityIds; }

    CAMP_RTTI()

private:
    std::vector<std::uint64_t> mLinkedEntityIds;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::BuildingComponent)
