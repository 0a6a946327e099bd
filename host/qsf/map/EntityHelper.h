#pragma once

#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"

#include <glm/vec3.hpp>

namespace qsf
{

class EntityHelper
{
public:
    explicit EntityHelper(const Entity& entity) : mEntity(entity) {}

    // An entity without a transform stands at the origin.
    glm::vec3 getPosition() const
    {
        const TransformComponent* transform = mEntity.getComponent<TransformComponent>();
        return transform != nullptr ? transform->getPosition() : glm::vec3(0.0f);
    }

private:
    const Entity& mEntity;
};

} // namespace qsf
