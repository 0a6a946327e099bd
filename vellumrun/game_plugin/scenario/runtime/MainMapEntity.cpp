/*
 * Finds an entity by id on the host's main map, giving null without a host or entity.
 */
#include "scenario/runtime/MainMapEntity.h"

#include "qsf/Qsf.h"

namespace script
{

qsf::Entity* findMainMapEntity(std::uint64_t entityId)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getMainMap().getEntityById(entityId) : nullptr;
}

} // namespace script
