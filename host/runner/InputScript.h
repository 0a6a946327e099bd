#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// What a player does, at a simulated time. One line per event:
//   SECONDS click DOCUMENT ELEMENT_ID   click an element of a loaded GUI document
//   SECONDS key KEY down|up             press or release a keyboard key ("B", "Escape")
//   SECONDS mouse X Y                   move the mouse to window pixels
//   SECONDS gamepad button N down|up    press or release the gamepad's button N (1 is the first)
//   SECONDS gamepad hat DIRECTION       point its hat North, Northeast, ... or None (centred)
//   SECONDS gamepad axis N VALUE        move its axis N (1 is X) to a value from -1 to 1
//   SECONDS select [ID ...]             select exactly these entities (none: clear the selection)
//   SECONDS button BUTTON down|up       press or release a mouse button ("Left", "Right", "Middle")
//   SECONDS wheel DELTA                 turn the mouse wheel in that frame (positive forward)
//   SECONDS message NAME VALUE...       send a host message that the plug-ins listen for, its
//                                       filters in order and its parameters as Name=VALUE
// A word starting with '#' begins a comment, to the end of its line; lines without words are
// skipped.
struct InputEvent
{
    int line = 0;
    double seconds = 0.0;
    std::string kind;
    std::vector<std::string> arguments;
};

// The events in time order (lines of one time keep their order); nothing, with the
// line number and the reason in `error`, when a line cannot be read.
std::optional<std::vector<InputEvent>> readInputScript(std::istream& in, std::string& error);

// What an event threw while it was applied, with its line: "line N: ...".
class InputLineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Plays the events one by one as their time comes, each as an [INPUT] line.
class InputPlayer
{
public:
    explicit InputPlayer(std::vector<InputEvent> events) : mEvents(std::move(events)) {}

    // Plugs in the gamepad (16 buttons, 6 axes, "Wireless Gamepad") when an event uses it,
    // so that it is there when the plug-ins read their scripts.
    void attachDevices(qsf::Qsf& host) const;

    // Applies every event due at or before `seconds` of simulated time; throws InputLineError
    // when applying one throws.
    void playUntil(qsf::Qsf& host, double seconds);

private:
    void apply(qsf::Qsf& host, const InputEvent& event);
    void applyGamepad(qsf::Qsf& host, const InputEvent& event);

    std::vector<InputEvent> mEvents;
    std::size_t mNext = 0;
};

} // namespace host::runner
