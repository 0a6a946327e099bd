#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// Renders the entity's mesh. Its render queue decides visibility, shadows and lighting.
class RendererComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::RendererComponent");

    using Component::Component;

    std::uint32_t getRenderQueueId() const { return mRenderQueueId; }
    void setRenderQueueId(std::uint32_t renderQueueId);

    CAMP_RTTI()

private:
    // OGRE's main queue.
    std::uint32_t mRenderQueueId = 50;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::RendererComponent)
