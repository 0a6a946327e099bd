#include "component/MultiplayerSynchronizationHelperComponent.h"

#include "plugin/ReflectedClassBuilders.h"

#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>

namespace script
{

MultiplayerSynchronizationHelperComponent::MultiplayerSynchronizationHelperComponent(
    qsf::Prototype* prototype)
    : qsf::Component(prototype)
{
}

void MultiplayerSynchronizationHelperComponent::declareCampClass()
{
    script::declareComponentClass<MultiplayerSynchronizationHelperComponent>(
        "script::MultiplayerSynchronizationHelperComponent", "MultiplayerSynchronizationHelperComponent",
        "This component can synchronize one component property per entity. It can also be linked and used "
        "from connected childs");
}

void MultiplayerSynchronizationHelperComponent::declareTypesEnum()
{
    camp::Enum::declare<Types>("script::MultiplayerSynchronizationHelperComponent::Types")
        .value("BOOL", BOOL)
        .value("STRING", STRING)
        .value("FLOAT", FLOAT)
        .value("UINT64", UINT64);
}

} // namespace script
