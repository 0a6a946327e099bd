#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qsf::game
{

// What a vehicle carries, by equipment id (the string hash of the equipment's name).
class InventoryComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::InventoryComponent");

    using Component::Component;

    // The ids of the names, each name registered with the host as its id is taken.
    const std::vector<std::uint32_t>& getEquipmentIds() const
    {
        mEquipmentIds.clear();
        for (const std::string& name : mEquipmentNames)
        {
            mEquipmentIds.push_back(NamedIdentifier(name));
        }
        return mEquipmentIds;
    }
    void addEquipment(const std::string& name) { mEquipmentNames.push_back(name); }
    // The names of what it carries, reflected as "Equipment".
    std::vector<std::string>& getEquipmentNames() { return mEquipmentNames; }

    // The name registered for the id; empty when none is.
    static std::string getEquipmentNameFromId(std::uint32_t equipmentId)
    {
        const std::string* name = StringHashManager::getStringByHash(equipmentId);
        return name != nullptr ? *name : std::string();
    }

    CAMP_RTTI()

private:
    std::vector<std::string> mEquipmentNames;
    mutable std::vector<std::uint32_t> mEquipmentIds;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::InventoryComponent)
