#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

// Marks an entity as a target of a scripted event's objectives, by objective name.
class EventTargetComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit EventTargetComponent(qsf::Prototype* prototype);

    // Appends the name unless it is held already.
    void AddObjective(std::string name);
    // Exact and case-sensitive.
    bool HasObjective(std::string name) const;
    bool IsEmpty() const { return objectives.empty(); }
    // Removes every entry of that name; the others keep their order.
    void RemoveObjective(std::string name);

    // In the order they were added.
    std::vector<std::string> objectives;

    CAMP_RTTI()

protected:
    bool onStartup() override { return true; }
    void onShutdown() override {}
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::EventTargetComponent)
