// The ids of the reflected classes. They are defined in this one file so that they
// are built, and registered with the host's string hash table, in this order when
// the library loads.
#include "action/PlayLocalSoundWithCustomVolume.h"
#include "action/SetCampPropertyAction.h"
#include "action/UseEquipmentAction.h"
#include "action/WaitUntilPropertyIsValue.h"
#include "command/CommandbarButton1.h"
#include "command/MouseClickDummyCommand.h"
#include "command/ToggleLayerCommand.h"
#include "component/EventTargetComponent.h"
#include "component/MP_LOG_COMPONENT.h"
#include "component/MeshAnimationComponent.h"
#include "component/MultiplayerSynchronizationHelperComponent.h"
#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "component/NewDoorComponent.h"
#include "component/OpenHouseComponent.h"
#include "component/ScenarioCommandableComponent.h"
#include "component/SmokeComponent.h"
#include "scenario/event/ScenarioEvent.h"

#include "qsf/base/NamedIdentifier.h"

namespace
{
// The temporary identifier is built from the text the same way the action ids are, and only its
// hash is kept, so command and component ids stay plain integers.
std::uint32_t registeredHash(const char* text)
{
    return qsf::NamedIdentifier(text).getHash();
}
} // namespace

// Action ids keep the whole identifier rather than its hash, so the text stays with the id.
const qsf::NamedIdentifier
    script::PlayLocalSoundWithCustomVolume::ACTION_ID("script::PlayLocalSoundWithCustomVolume");
// The one id whose text is not the class's qualified name.
const qsf::NamedIdentifier script::SetCampPropertyAction::ACTION_ID("move::SetCampPropertyAction");
// Within this one file, static members are initialised in the order they are defined here, not in
// the order of the includes above.
const qsf::NamedIdentifier script::UseEquipmentAction::ACTION_ID("script::UseEquipmentAction");
const qsf::NamedIdentifier script::WaitUntilPropertyIsValue::ACTION_ID("script::WaitUntilPropertyIsValue");
// Each integer id below is set at load by calling registeredHash, so the order of these
// definitions is the order the texts are hashed.
const std::uint32_t script::CommandbarButton1::COMMAND_ID = registeredHash("script::CommandbarButton1");
const std::uint32_t script::MouseClickDummyCommand::COMMAND_ID =
    registeredHash("script::MouseClickDummyCommand");
const std::uint32_t script::ToggleLayerCommand::COMMAND_ID = registeredHash("script::ToggleLayerCommand");
// The namespace in the text follows the class's own namespace, here vo rather than script.
const std::uint32_t vo::NewDoorComponent::COMPONENT_ID = registeredHash("vo::NewDoorComponent");
const std::uint32_t script::EventTargetComponent::COMPONENT_ID =
    registeredHash("script::EventTargetComponent");
const std::uint32_t scenario::MeshAnimationComponent::COMPONENT_ID =
    registeredHash("scenario::MeshAnimationComponent");
const std::uint32_t script::MultiplayerSynchronizationHelperComponent::COMPONENT_ID =
    registeredHash("script::MultiplayerSynchronizationHelperComponent");
const std::uint32_t script::MultiplayerSynchronizationMasterComponent::COMPONENT_ID =
    registeredHash("script::MultiplayerSynchronizationMasterComponent");
const std::uint32_t script::OpenHouseComponent::COMPONENT_ID = registeredHash("script::OpenHouseComponent");
const std::uint32_t script::ScenarioCommandableComponent::COMPONENT_ID =
    registeredHash("script::ScenarioCommandableComponent");
const std::uint32_t script::SmokeComponent::COMPONENT_ID = registeredHash("script::SmokeComponent");
// This event id is hashed from the class name, like the component ids, although its member is
// named for freeplay.
const std::uint32_t script::ScenarioEvent::FREEPLAY_EVENT_ID = registeredHash("script::ScenarioEvent");
// Defined last even though its header is included among the components, so it is hashed after
// every other id.
const std::uint32_t script::MP_LOG_COMPONENT::COMPONENT_ID = registeredHash("script::MP_LOG_COMPONENT");
