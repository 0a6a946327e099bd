/*
 * Prints a map as "[MAP]" lines: first the entity count, then for each entity its id, followed by
 * a part for each component it has (quoted name, position and rotation text, parent id) and a
 * hidden mark. Each line is built in one string stream before it is printed.
 */
#include "runner/MapState.h"

#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"
#include "shown/PrintableName.h"

#include <sstream>

namespace host::runner
{

void printMapState(const qsf::Map& map, std::ostream& out)
{
    printTaggedLine(out, "MAP", std::to_string(map.getEntityCount()) + " entities");
    for (const qsf::Entity* entity : map.getEntities())
    {
        std::ostringstream line;
        line << entity->getId();
        if (const auto* metadata = entity->getComponent<qsf::MetadataComponent>(); metadata != nullptr)
        {
            line << " \"" << metadata->getName() << '"';
        }
        if (const auto* transform = entity->getComponent<qsf::TransformComponent>(); transform != nullptr)
        {
            line << " at (" << transform->getPositionText() << ") turned (" << transform->getRotationText()
                 << ')';
        }
        // A link whose parent is UNINITIALIZED_ID counts as unlinked and prints no parent part.
        if (const auto* link = entity->getComponent<qsf::LinkComponent>();
            link != nullptr && link->getParentId() != qsf::Prototype::UNINITIALIZED_ID)
        {
            line << " parent " << link->getParentId();
        }
        if (entity->isHidden())
        {
            line << " hidden";
        }
        printTaggedLine(out, "MAP", line.str());
    }
}

} // namespace host::runner
