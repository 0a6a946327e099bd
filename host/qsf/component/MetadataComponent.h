#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// Every entity of a map carries one; queries use it to reach all entities.
class MetadataComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MetadataComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MetadataComponent)
