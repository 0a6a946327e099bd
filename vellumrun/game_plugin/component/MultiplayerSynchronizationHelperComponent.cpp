/*
 * Describes which component property of which entity a synchronisation helper keeps in step, and
 * writes a received value into it. The component and property are named by text, and the component
 * name is also kept as its string hash, componentId. ApplySynchronizedValue finds the synchronized
 * entity on the main map, gets or creates the named component there, and sets the property from
 * receivedValue, a string that CAMP converts to the property's type.
 */
#include "component/MultiplayerSynchronizationHelperComponent.h"

#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/game/Game.h"
#include "qsf/base/StringHash.h"
#include "qsf/reflection/HostCampClasses.h"

#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>
#include <camp/userobject.hpp>

#include <exception>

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
        "from connected childs")
        .property("Component Name", &MultiplayerSynchronizationHelperComponent::GetComponentName,
                  &MultiplayerSynchronizationHelperComponent::SetComponentName)
        .tag("Description", "The name of the component e.g. em5::PersonComponent")
        .tag("Default", "")
        .property("Property Name", &MultiplayerSynchronizationHelperComponent::GetPropertyName,
                  &MultiplayerSynchronizationHelperComponent::SetPropertyName)
        .tag("Description", "The Name of the property e.g. \"Name\"")
        .tag("Default", "")
        .property("Synchronized Entity", &MultiplayerSynchronizationHelperComponent::synchronizedEntityId)
        .tag("Description", "The entity which is synchronized")
        .tag("Default", qsf::Prototype::UNINITIALIZED_ID)
        .tag("Slot", qsf::SlotHelper::HARD_LINK_TYPE)
        .property("Type", &MultiplayerSynchronizationHelperComponent::GetType,
                  &MultiplayerSynchronizationHelperComponent::SetType)
        .tag("Description",
             "The Type which is used for synchronizing Data. Notice string can be used anywhere but "
             "is often larger")
        .tag("Default", BOOL);
}

void MultiplayerSynchronizationHelperComponent::declareTypesEnum()
{
    // Registers the enum's names so the reflected Type property can show and store them.
    camp::Enum::declare<Types>("script::MultiplayerSynchronizationHelperComponent::Types")
        .value("BOOL", BOOL)
        .value("STRING", STRING)
        .value("FLOAT", FLOAT)
        .value("UINT64", UINT64);
}

void MultiplayerSynchronizationHelperComponent::SetComponentName(std::string name)
{
    componentName = std::move(name);
    // The hash is refreshed with the name, so componentId never lags behind a name set here.
    componentId = qsf::StringHash(componentName).getHash();
}

bool MultiplayerSynchronizationHelperComponent::onStartup()
{
    if (em5::Game::getInstance() == nullptr)
    {
        return false;
    }
    // componentName is public and can be written without SetComponentName, so the hash is rebuilt
    // at startup.
    componentId = qsf::StringHash(componentName).getHash();
    return true;
}

void MultiplayerSynchronizationHelperComponent::ApplySynchronizedValue()
{
    qsf::Entity* synchronized = findMainMapEntity(synchronizedEntityId);
    if (synchronized == nullptr)
    {
        return;
    }
    // A missing component is created on the synchronized entity rather than skipped; a null result
    // is logged and nothing is set.
    qsf::Component* component =
        synchronized->getOrCreateComponentById(qsf::StringHash(componentName).getHash(), true);
    if (component == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Component does not exist " << componentName);
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, propertyName << " " << receivedValue);
    try
    {
        // The value is always passed as a string whatever Type says. A failed conversion or
        // unknown property throws and is only logged.
        camp::UserObject(*component).set(propertyName, camp::Value(receivedValue));
    }
    catch (const std::exception& exception)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, exception.what());
    }
}

} // namespace script
