#pragma once

#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace effects_testing
{

// An entity of the main map with metadata and a transform at that position.
inline qsf::Entity& placeEntity(const glm::vec3& position)
{
    qsf::Entity& entity = qsf::Qsf::instance()->getMainMap().createEntity();
    entity.createComponent<qsf::MetadataComponent>();
    entity.createComponent<qsf::TransformComponent>()->setPosition(position);
    return entity;
}

inline qsf::Entity& placeEntity(float x)
{
    return placeEntity(glm::vec3(x, 0.0f, 0.0f));
}

// "id id id", the way a script writes entities.
inline std::string idText(const std::vector<const qsf::Entity*>& entities)
{
    std::string text;
    for (const qsf::Entity* entity : entities)
    {
        text += text.empty() ? "" : " ";
        text += std::to_string(entity->getId());
    }
    return text;
}

inline glm::vec3 positionOf(const qsf::Entity& entity)
{
    return entity.getComponent<qsf::TransformComponent>()->getPosition();
}

} // namespace effects_testing
