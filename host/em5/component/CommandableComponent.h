#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"

#include <cstdint>
#include <vector>

namespace em5
{

// What setting an entity up as a unit gave it: its owner, its order info and, for a
// person spawned as crew, the vehicle it belongs to.
class CommandableComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::CommandableComponent");

    using qsf::Component::Component;

    std::uint32_t getPlayerId() const { return mPlayerId; }
    void setPlayerId(std::uint32_t playerId) { mPlayerId = playerId; }
    std::uint32_t getUnitType() const { return mUnitType; }
    void setUnitType(std::uint32_t orderInfoId) { mUnitType = orderInfoId; }
    std::uint64_t getContainerEntityId() const { return mContainerEntityId; }
    void setContainerEntityId(std::uint64_t entityId) { mContainerEntityId = entityId; }
    // The ids of the commands the unit may use, in the order its command bar shows them.
    std::vector<std::uint32_t>& getCommandIds() { return mCommandIds; }
    const std::vector<std::uint32_t>& getCommandIds() const { return mCommandIds; }

    CAMP_RTTI()

private:
    std::uint32_t mPlayerId = 0;
    std::uint32_t mUnitType = 0;
    std::uint64_t mContainerEntityId = qsf::Prototype::UNINITIALIZED_ID;
    std::vector<std::uint32_t> mCommandIds;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::CommandableComponent)
