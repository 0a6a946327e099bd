/*
 * Stores a renderer's render queue and reports each set as a RENDER line naming the entity, or
 * entity 0 when it has no prototype.
 */
#include "qsf/renderer/component/RendererComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

void RendererComponent::setRenderQueueId(std::uint32_t renderQueueId)
{
    mRenderQueueId = renderQueueId;
    const std::uint64_t id = getPrototype() != nullptr ? getPrototype()->getId() : 0;
    host::show("RENDER", "entity " + std::to_string(id) + ": render queue " + std::to_string(renderQueueId));
}

} // namespace qsf
