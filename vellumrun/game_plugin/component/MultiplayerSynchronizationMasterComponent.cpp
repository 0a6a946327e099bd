#include "component/MultiplayerSynchronizationMasterComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

MultiplayerSynchronizationMasterComponent::MultiplayerSynchronizationMasterComponent(
    qsf::Prototype* prototype)
    : qsf::Component(prototype)
{
}

void MultiplayerSynchronizationMasterComponent::declareCampClass()
{
    script::declareComponentClass<MultiplayerSynchronizationMasterComponent>(
        "script::MultiplayerSynchronizationMasterComponent", "MultiplayerSynchronizationMasterComponent",
        "This component serves as master for all the helpers. It may not have any parents, because then it "
        "can not do it's magic");
}

} // namespace script
