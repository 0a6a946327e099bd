#include "action/WaitUntilPropertyIsValue.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

WaitUntilPropertyIsValue::WaitUntilPropertyIsValue() : qsf::Action(ACTION_ID) {}

void WaitUntilPropertyIsValue::declareCampClass()
{
    script::declareDefaultConstructedClass<WaitUntilPropertyIsValue>("script::WaitUntilPropertyIsValue",
                                                                     "script::WaitUntilPropertyIsValue",
                                                                     "script::WaitUntilPropertyIsValue");
}

} // namespace script
