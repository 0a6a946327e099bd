#include "component/MP_LOG_COMPONENT.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

MP_LOG_COMPONENT::MP_LOG_COMPONENT(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void MP_LOG_COMPONENT::declareCampClass()
{
    script::declareComponentClass<MP_LOG_COMPONENT>(
        "script::MP_LOG_COMPONENT", "script::MP_LOG_COMPONENT",
        "A component that is a alternative to the existing log and can communicate over MP");
}

} // namespace script
