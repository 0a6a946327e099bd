#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <vector>

namespace script
{

// Lists the slave entities whose helpers the host keeps in step through the data
// cache. A slave's position in the list is its index on the wire (8 bits).
class MultiplayerSynchronizationMasterComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;
    // Indexes travel in 8 bits: later slots cannot be addressed.
    static constexpr std::size_t ADDRESSABLE_SLAVES = 256;

    static void declareCampClass();

    explicit MultiplayerSynchronizationMasterComponent(qsf::Prototype* prototype);

    bool onStartup() override { return true; }
    void onShutdown() override {}

    std::vector<std::uint64_t> slaveIds;

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MultiplayerSynchronizationMasterComponent)
