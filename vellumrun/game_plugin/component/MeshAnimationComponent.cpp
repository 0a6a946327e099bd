#include "component/MeshAnimationComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace scenario
{

MeshAnimationComponent::MeshAnimationComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void MeshAnimationComponent::declareCampClass()
{
    script::declareComponentClass<MeshAnimationComponent>(
        "scenario::MeshAnimationComponent", "scenario::MeshAnimationComponent",
        "A standalone ladder controller which can be used by camp-reflection or by the Hollowbrace Component "
        "for the DLK. It is responsible for extending the smaller ladder when there is one attached to the "
        "notch");
}

} // namespace scenario
