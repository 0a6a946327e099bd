#pragma once

#include "qsf/audio/AudioProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>

namespace em5
{

// A door of a building or vehicle: its state, the local rotation of its wing and its own
// sound. A map or a test sets them through the host's properties "State" (one of the four
// state names), "LocalRotation" and "Sound" (played at the door while set).
class DoorComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::DoorComponent");

    // Declared to camp by the plug-ins that use it, not by the host.
    enum DoorState
    {
        DOOR_CLOSED = 0,
        DOOR_CLOSING = 1,
        DOOR_OPEN = 2,
        DOOR_OPENING = 3
    };

    using qsf::Component::Component;

    DoorState getDoorState() const { return mDoorState; }
    // A change is shown as "[DOOR] <entity id> open" (closed, closing, opening).
    void setDoorState(DoorState state);
    // The stand-in's doors swing at once: straight to DOOR_OPEN or DOOR_CLOSED.
    void openDoor() { setDoorState(DOOR_OPEN); }
    void closeDoor() { setDoorState(DOOR_CLOSED); }
    // The state's name ("DOOR_OPEN"); an unknown name leaves the state as it is.
    std::string getDoorStateText() const;
    void setDoorStateText(const std::string& name);

    // Announced to the entity's components as the property "LocalRotation".
    const std::string& getLocalRotationText() const { return mLocalRotation; }
    void setLocalRotationText(const std::string& rotation);

    const std::string& getSoundText() const { return mAudioProxy.getFile(); }
    void setSoundText(const std::string& file);
    qsf::AudioProxy& getAudioProxy() { return mAudioProxy; }

    CAMP_RTTI()

protected:
    qsf::AudioProxy mAudioProxy;

private:
    DoorState mDoorState = DOOR_CLOSED;
    std::string mLocalRotation = "0 0 0";
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::DoorComponent)
CAMP_TYPE(em5::DoorComponent::DoorState)
