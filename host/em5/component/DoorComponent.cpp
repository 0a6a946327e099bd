/*
 * Keeps a door's state and shows each real change as a "[DOOR]" line. The state can also be read
 * and set by name through two tables indexed by the DoorState values 0 to 3. The rotation text is
 * stored and announced to the prototype, and the sound text restarts the audio proxy.
 */
#include "em5/component/DoorComponent.h"

#include "shown/ShownEvents.h"

#include <array>

namespace em5
{

namespace
{
// Both tables are indexed by DoorState, so their order must match the enum values 0 to 3.
constexpr std::array<const char*, 4> STATE_NAMES = {"DOOR_CLOSED", "DOOR_CLOSING", "DOOR_OPEN",
                                                    "DOOR_OPENING"};
constexpr std::array<const char*, 4> SHOWN_STATES = {"closed", "closing", "open", "opening"};
} // namespace

void DoorComponent::setDoorState(DoorState state)
{
    // Setting the current state again shows nothing.
    if (state != mDoorState)
    {
        mDoorState = state;
        host::show("DOOR", std::to_string(getEntityId()) + " " + SHOWN_STATES[state]);
    }
}

std::string DoorComponent::getDoorStateText() const
{
    return STATE_NAMES[mDoorState];
}

void DoorComponent::setDoorStateText(const std::string& name)
{
    // Linear match over the four names; for example, "DOOR_OPENING" hits index 3 and sets
    // DOOR_OPENING.
    for (std::size_t state = 0; state < STATE_NAMES.size(); ++state)
    {
        if (name == STATE_NAMES[state])
        {
            setDoorState(static_cast<DoorState>(state));
        }
    }
}

void DoorComponent::setLocalRotationText(const std::string& rotation)
{
    mLocalRotation = rotation;
    getPrototype()->notifyPropertyChange(*this, qsf::StringHash("LocalRotation"));
}

void DoorComponent::setSoundText(const std::string& file)
{
    // Whatever plays is stopped first, so an empty name just silences the door.
    mAudioProxy.stop();
    if (!file.empty())
    {
        mAudioProxy.play(file, getEntityId());
    }
}

} // namespace em5
