#include "runner/MapState.h"

#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"

namespace host::runner
{

void printMapState(const qsf::Map& map, std::ostream& out)
{
    out << "[MAP] " << map.getEntityCount() << " entities\n";
    for (const qsf::Entity* entity : map.getEntities())
    {
        out << "[MAP] " << entity->getId();
        if (const auto* metadata = entity->getComponent<qsf::MetadataComponent>(); metadata != nullptr)
        {
            out << " \"" << metadata->getName() << '"';
        }
        if (const auto* transform = entity->getComponent<qsf::TransformComponent>(); transform != nullptr)
        {
            out << " at (" << transform->getPositionText() << ") turned (" << transform->getRotationText()
                << ')';
        }
        if (const auto* link = entity->getComponent<qsf::LinkComponent>();
            link != nullptr && link->getParentId() != qsf::Prototype::UNINITIALIZED_ID)
        {
            out << " parent " << link->getParentId();
        }
        if (entity->isHidden())
        {
            out << " hidden";
        }
        out << '\n';
    }
}

} // namespace host::runner
