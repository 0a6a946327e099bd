#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>

namespace qsf
{

// Every entity of a map carries one; queries use it to reach all entities.
class MetadataComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MetadataComponent");

    using Component::Component;

    // The prefab the entity was made from; names no asset when it was made from none.
    const AssetProxy& getBasePrefab() const { return mBasePrefab; }
    void setBasePrefab(const AssetProxy& basePrefab) { mBasePrefab = basePrefab; }

    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    const std::string& getDescription() const { return mDescription; }
    void setDescription(const std::string& description) { mDescription = description; }

    CAMP_RTTI()

private:
    AssetProxy mBasePrefab;
    std::string mName;
    std::string mDescription;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MetadataComponent)
