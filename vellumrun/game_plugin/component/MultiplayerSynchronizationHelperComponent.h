#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace script
{

// Names one reflected property of a component on an entity (the synchronized entity)
// that the host keeps in step on the clients; its entity is a slave of a master.
class MultiplayerSynchronizationHelperComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    // The type of the synchronised value; every value travels as text whatever it says.
    enum Types
    {
        BOOL = 0,
        STRING = 1,
        FLOAT = 2,
        UINT64 = 3
    };
    // Declared at its place in install, not added to the plug-in.
    static void declareTypesEnum();

    static void declareCampClass();

    explicit MultiplayerSynchronizationHelperComponent(qsf::Prototype* prototype);

    // False without a game: the helper only works in one.
    bool onStartup() override;
    void onShutdown() override {}

    const std::string& GetComponentName() const { return componentName; }
    void SetComponentName(std::string name);
    const std::string& GetPropertyName() const { return propertyName; }
    void SetPropertyName(std::string name) { propertyName = std::move(name); }
    Types GetType() const { return type; }
    void SetType(Types value) { type = value; }

    // Client side: writes receivedValue into the property on the synchronized entity.
    void ApplySynchronizedValue();

    std::string componentName;
    std::uint32_t componentId = 0xFFFFFFFFu;
    std::string propertyName;
    std::uint64_t synchronizedEntityId = 0xFFFFFFFFFFFFFFFFull;
    Types type = BOOL;
    std::string receivedValue;

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MultiplayerSynchronizationHelperComponent)
CAMP_TYPE(script::MultiplayerSynchronizationHelperComponent::Types)
