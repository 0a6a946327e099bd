#include "em5/game/EntityHelper.h"

#include "qsf/Qsf.h"
#include "qsf/link/LinkComponent.h"

namespace em5
{

qsf::Entity* EntityHelper::getParentEntity() const
{
    const qsf::LinkComponent* link = mEntity.getComponent<qsf::LinkComponent>();
    qsf::Qsf* host = qsf::Qsf::instance();
    if (link == nullptr || host == nullptr)
    {
        return nullptr;
    }
    return host->getMainMap().getEntityById(link->getParentId());
}

} // namespace em5
