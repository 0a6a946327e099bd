/*
 * An action that writes one text value into a reflected property of a component on any entity in
 * the map, then ends. Init copies the target and the value and sizes keptValue to the value's
 * length. The single update finds the entity and the component, writes through writeCampProperty,
 * and records the text's size in EntityTexts under that component and property.
 */
#include "action/SetCampPropertyAction.h"

#include "action/CampPropertyText.h"
#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"
#include "scenario/runtime/EntityTexts.h"

#include "qsf/base/StringHash.h"
#include "qsf/map/Map.h"

#include <exception>
#include <utility>

namespace script
{

SetCampPropertyAction::SetCampPropertyAction() : qsf::Action(ACTION_ID) {}

void SetCampPropertyAction::declareCampClass()
{
    script::declareDefaultConstructedClass<SetCampPropertyAction>(
        "script::SetCampPropertyAction", "script::SetCampPropertyAction", "script::SetCampPropertyAction");
}

void SetCampPropertyAction::Init(std::uint64_t entityId_, std::string componentName_,
                                 std::string propertyName_, std::string value_)
{
    entityId = entityId_;
    componentName = std::move(componentName_);
    propertyName = std::move(propertyName_);
    value = std::move(value_);
    // replace, not add: calling Init again sizes the kept text to the new value only.
    keptValue.replace(value.size());
}

qsf::action::Result SetCampPropertyAction::updateAction(const qsf::Clock&)
{
    try
    {
        // A missing entity or component is skipped without a log, and the action still ends.
        const qsf::Entity* entity = getMap().getEntityById(entityId);
        qsf::Component* component =
            entity != nullptr ? entity->getComponentById(qsf::StringHash(componentName)) : nullptr;
        if (component != nullptr)
        {
            // writeCampProperty throws on failure, so EntityTexts is updated only after a
            // successful write.
            writeCampProperty(*component, propertyName, value);
            // The entity keeps the text now, as a property the scripts wrote.
            EntityTexts::get().replace(entityId, EntityTexts::placeOf(componentName, propertyName),
                                       value.size());
        }
    }
    catch (const std::exception& exception)
    {
        // Conversion and unknown-property errors are logged at info level instead of being
        // rethrown.
        VELLUMRUN_LOG(qsf::LOG_INFO, exception.what());
    }
    // Done after one update whether or not the write happened.
    return qsf::action::RESULT_DONE;
}

} // namespace script
