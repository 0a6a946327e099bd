/*
 * Holds its entity's plan until a reflected property reads as the wanted text. onStartup checks
 * once that the component exists and the property can be read, and aborts otherwise. Each update
 * then reads the property again through readCampPropertyById and compares the text exactly. Init
 * stores the hashed ids and the wanted text and sizes keptValue to that text.
 */
#include "action/WaitUntilPropertyIsValue.h"

#include "action/CampPropertyText.h"
#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"

#include "qsf/map/Entity.h"

#include <exception>
#include <utility>

namespace script
{

WaitUntilPropertyIsValue::WaitUntilPropertyIsValue() : qsf::Action(ACTION_ID) {}

void WaitUntilPropertyIsValue::declareCampClass()
{
    script::declareDefaultConstructedClass<WaitUntilPropertyIsValue>("script::WaitUntilPropertyIsValue",
                                                                     "script::WaitUntilPropertyIsValue",
                                                                     "script::WaitUntilPropertyIsValue");
}

void WaitUntilPropertyIsValue::Init(std::uint32_t componentId_, std::uint32_t propertyId_,
                                    std::string wantedValue_)
{
    componentId = componentId_;
    propertyId = propertyId_;
    wantedValue = std::move(wantedValue_);
    // Sizes the kept text to the wanted value; calling Init again replaces that size.
    keptValue.replace(wantedValue.size());
}

bool WaitUntilPropertyIsValue::onStartup()
{
    const qsf::Component* component = getEntity().getComponentById(componentId);
    if (component == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "WaitUntilPropertyIsValue has been aborted because the component does not exist");
        // Reported as aborted; the false return makes the same decision for the host.
        return false;
    }
    try
    {
        // The value itself is discarded: only whether the read throws matters, and a value with no
        // text form fails here too.
        readCampPropertyById(*component, propertyId);
    }
    catch (const std::exception&)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "WaitUntilPropertyIsValue has been aborted because the property does not exist");
        return false;
    }
    return true;
}

qsf::action::Result WaitUntilPropertyIsValue::updateAction(const qsf::Clock&)
{
    try
    {
        const qsf::Component* component = getEntity().getComponentById(componentId);
        // Exact text comparison: a bool reads "1" or "0", so a wanted "true" never matches. A
        // component removed after startup also ends the wait.
        if (component == nullptr || readCampPropertyById(*component, propertyId) == wantedValue)
        {
            return qsf::action::RESULT_DONE;
        }
        return qsf::action::RESULT_CONTINUE;
    }
    catch (const std::exception&)
    {
        // Any read failure after startup ends the action instead of waiting.
        return qsf::action::RESULT_DONE;
    }
}

} // namespace script
