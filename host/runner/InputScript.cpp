/*
 * Reads an input script of timed lines and replays them into the host. readInputScript splits each
 * line into a time in seconds, an event kind and arguments, and validates each event with
 * checkEvent. It returns the events stably sorted by time, or an error naming the first bad line.
 * InputPlayer::playUntil applies every event due by a given time, in order. apply dispatches by
 * kind to the gamepad, mouse, keyboard, selection, message system or a GUI element, re-reading
 * arguments on the strength of the earlier checks.
 */
#include "runner/InputScript.h"

#include "runner/InputMessages.h"
#include "runner/NumberWords.h"

#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/input/InputSystem.h"
#include "shown/ShownEvents.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace host::runner
{

namespace
{

// Accepts whole numbers from 1 to 64 and gives a zero-based index, so "1" gives 0 and "64" gives
// 63, while "0" and "1.5" fail.
bool readControlNumber(const std::string& text, std::size_t& index)
{
    double number = 0.0;
    if (!readNumber(text, number) || number < 1.0 || number > 64.0 || number != std::floor(number))
    {
        return false;
    }
    index = static_cast<std::size_t>(number) - 1;
    return true;
}

std::string checkGamepadEvent(const std::vector<std::string>& arguments)
{
    const std::size_t count = arguments.size();
    std::size_t index = 0;
    float value = 0.0f;
    // The argument count picks the form: button and axis take two more words, hat takes one.
    if (count == 3 && arguments[0] == "button")
    {
        return readControlNumber(arguments[1], index) && (arguments[2] == "down" || arguments[2] == "up")
                   ? ""
                   : "gamepad button needs a button number and down or up";
    }
    if (count == 2 && arguments[0] == "hat")
    {
        // Only whether the direction name is known matters here; applyGamepad looks it up again
        // and uses the result directly.
        return qsf::Gamepad::povDirectionByName(arguments[1])
                   ? ""
                   : "gamepad hat needs North, Northeast, East, "
                     "Southeast, South, Southwest, West, Northwest or None";
    }
    if (count == 3 && arguments[0] == "axis")
    {
        // Axis values are bounded from -1 to 1 inclusive, so "axis 2 -0.5" is accepted and "axis 2
        // 1.5" is not.
        return readControlNumber(arguments[1], index) && readNumber(arguments[2], value) && value >= -1.0f &&
                       value <= 1.0f
                   ? ""
                   : "gamepad axis needs an axis number and a value from -1 to 1";
    }
    return "gamepad needs button, hat or axis";
}

std::string checkMessageEvent(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
    {
        return "message needs the name of a message";
    }
    const InputMessage* message = findInputMessage(arguments[0]);
    if (message == nullptr)
    {
        // Only names in the inputMessages table are accepted.
        return "no condition or handler listens for the message " + arguments[0];
    }
    const std::vector<std::string> values(arguments.begin() + 1, arguments.end());
    if (!messageValuesFit(*message, values))
    {
        const std::string usage = messageUsage(*message);
        // For "message script::CommandUsed" with no words this reads "message script::CommandUsed
        // needs COMMAND_NAME".
        return "message " + arguments[0] + (usage.empty() ? " takes no values" : " needs " + usage);
    }
    // A message carries one value per parameter; which of two was meant is unknown.
    const std::string twice = parameterGivenTwice(*message, values);
    return twice.empty() ? "" : "message " + arguments[0] + " gives " + twice + " twice";
}

// The host's keyboard and mouse, whose buttons a key or button line must name: devices as the
// host makes them.
const qsf::KeyboardDevice& knownKeys()
{
    // Made once and used only for its button names, apart from the host's own devices.
    static const qsf::KeyboardDevice keyboard;
    return keyboard;
}

const qsf::MouseDevice& knownMouseButtons()
{
    static const qsf::MouseDevice mouse;
    return mouse;
}

// Empty when a key or button line names a button of the device and down or up, else the reason.
std::string checkButtonEvent(const std::vector<std::string>& arguments, const qsf::InputDevice& device,
                             const std::string& button, const std::string& usage)
{
    // Exactly two words are wanted, a name and down or up; anything else gives the usage text.
    if (arguments.size() != 2 || (arguments[1] != "down" && arguments[1] != "up"))
    {
        return usage;
    }
    return device.findButtonByName(arguments[0]) != nullptr ? "" : "no such " + button + " " + arguments[0];
}

// The device's button that the line check found.
const qsf::InputButton& buttonNamed(const qsf::InputDevice& device, const std::string& name)
{
    const qsf::InputButton* button = device.findButtonByName(name);
    if (button == nullptr)
    {
        // Thrown when the host's device lacks a name the check's device knew; playUntil reports it
        // with the script line.
        throw std::logic_error("no such button " + name);
    }
    return *button;
}

// Empty when the event's arguments fit its kind, else the reason.
std::string checkEvent(const InputEvent& event)
{
    const std::size_t count = event.arguments.size();
    if (event.kind == "click")
    {
        // Click arguments are only counted here; the document and element are looked up when the
        // event plays.
        return count == 2 ? "" : "click needs a document and an element id";
    }
    if (event.kind == "key")
    {
        return checkButtonEvent(event.arguments, knownKeys(), "key", "key needs a key name and down or up");
    }
    if (event.kind == "button")
    {
        return checkButtonEvent(event.arguments, knownMouseButtons(), "mouse button",
                                "button needs a mouse button name and down or up");
    }
    if (event.kind == "wheel")
    {
        float delta = 0.0f;
        return count == 1 && readNumber(event.arguments[0], delta) ? "" : "wheel needs a number";
    }
    if (event.kind == "mouse")
    {
        float coordinate = 0.0f;
        return count == 2 && readNumber(event.arguments[0], coordinate) &&
                       readNumber(event.arguments[1], coordinate)
                   ? ""
                   : "mouse needs two numbers";
    }
    if (event.kind == "gamepad")
    {
        return checkGamepadEvent(event.arguments);
    }
    if (event.kind == "select")
    {
        std::uint64_t id = 0;
        // Every id must read as a number; with no ids all_of is true, so the line is accepted and
        // empties the selection when played.
        return std::all_of(event.arguments.begin(), event.arguments.end(),
                           [&id](const std::string& text) { return readId(text, id); })
                   ? ""
                   : "select needs entity ids";
    }
    if (event.kind == "message")
    {
        return checkMessageEvent(event.arguments);
    }
    // An empty kind, from a line holding only a time, also ends here.
    return "unknown event " + event.kind + " (click, key, mouse, button, wheel, gamepad, select or message)";
}

// The event as its line names it, for its [INPUT] line.
std::string wordsOf(const std::string& kind, const std::vector<std::string>& arguments)
{
    std::string words = kind;
    for (const std::string& argument : arguments)
    {
        words += " " + argument;
    }
    return words;
}

// The selection a click on entities makes: the game's units, or in the editor its entities.
qsf::SelectionManagerTemplate<std::uint64_t>* playersSelection(qsf::Qsf& host)
{
    // The game's selection is used whenever a game exists, the editor's otherwise, and null means
    // neither.
    if (em5::Game* game = em5::Game::getInstance(); game != nullptr)
    {
        return game->getSelectionManager();
    }
    auto* editor = dynamic_cast<qsf::editor::Application*>(host.getApplication());
    return editor != nullptr ? &editor->getSelectionSystem().getEntitySelectionManager() : nullptr;
}

// The player's selection becomes exactly these entities, as a click on them would make it.
void selectEntities(qsf::Qsf& host, const std::vector<std::string>& ids)
{
    qsf::SelectionManagerTemplate<std::uint64_t>* selection = playersSelection(host);
    const std::string subject = wordsOf("select", ids);
    if (selection == nullptr)
    {
        show("INPUT", subject + ": no game, ignored");
        return;
    }
    show("INPUT", subject);
    // Clearing first makes the selection exactly the listed ids rather than adding to it.
    selection->clearSelection();
    for (const std::string& text : ids)
    {
        std::uint64_t id = 0;
        readId(text, id);
        selection->addIdToSelection(id);
    }
    // Only the game tells its units' selection.
    if (em5::Game::getInstance() != nullptr)
    {
        host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    }
}

// The line's words up to the first that starts a comment.
std::vector<std::string> wordsBeforeComment(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    // Stops at the first word that begins with '#', so "2.0 key A down # press" yields four words;
    // a '#' later in a word does not count.
    for (std::string word; in >> word && word.front() != '#';)
    {
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

std::optional<std::vector<InputEvent>> readInputScript(std::istream& in, std::string& error)
{
    std::vector<InputEvent> events;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        // Strips a trailing carriage return so files with CRLF endings read the same.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        const std::vector<std::string> words = wordsBeforeComment(line);
        if (words.empty())
        {
            continue;
        }
        InputEvent event;
        event.line = number;
        // Zero is a valid time; a negative or non-numeric time rejects the whole script.
        if (!readNumber(words[0], event.seconds) || event.seconds < 0.0)
        {
            error = "line " + std::to_string(number) + ": " + words[0] + " is no time in seconds";
            return std::nullopt;
        }
        if (words.size() > 1)
        {
            event.kind = words[1];
            event.arguments.assign(words.begin() + 2, words.end());
        }
        if (const std::string reason = checkEvent(event); !reason.empty())
        {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        events.push_back(std::move(event));
    }
    // stable_sort keeps lines with equal times in file order, so two events at 1.0 play in the
    // order written.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.seconds < b.seconds; });
    return events;
}

void InputPlayer::playUntil(qsf::Qsf& host, double seconds)
{
    // mNext persists between calls, so each event plays once; a later call with an earlier time
    // plays nothing new.
    while (mNext < mEvents.size() && mEvents[mNext].seconds <= seconds)
    {
        // Advanced before apply, so an event that throws is not retried on the next call.
        const InputEvent& event = mEvents[mNext++];
        try
        {
            apply(host, event);
        }
        catch (const std::exception& exception)
        {
            // Any exception from applying is rethrown with the script line in front.
            throw InputLineError("line " + std::to_string(event.line) + ": " + exception.what());
        }
    }
}

void InputPlayer::attachDevices(qsf::Qsf& host) const
{
    // A gamepad is attached only when some line of the script uses one.
    if (std::any_of(mEvents.begin(), mEvents.end(),
                    [](const InputEvent& event) { return event.kind == "gamepad"; }))
    {
        host.getInputSystem().getOisManager().attachGamepad("Wireless Gamepad", 16, 6);
    }
}

void InputPlayer::applyGamepad(qsf::Qsf& host, const InputEvent& event)
{
    const std::vector<std::string>& arguments = event.arguments;
    qsf::Gamepad* pad = host.getInputSystem().getOisManager().getGamepad();
    if (pad == nullptr)
    {
        // Without a gamepad the event is logged and skipped rather than failing.
        show("INPUT", "gamepad " + arguments[0] + ": no gamepad attached, ignored");
        return;
    }
    std::size_t index = 0;
    if (arguments[0] == "hat")
    {
        // The check already confirmed the direction name, so the lookup result is dereferenced
        // directly.
        pad->setPov(*qsf::Gamepad::povDirectionByName(arguments[1]));
        return;
    }
    // Gives the zero-based index the check validated; hat lines have no number and returned above.
    readControlNumber(arguments[1], index);
    float value = 0.0f;
    const bool known = arguments[0] == "button"
                           ? pad->setButton(index, arguments[2] == "down")
                           : readNumber(arguments[2], value) && pad->setAxis(index, value);
    // A false result from setButton or setAxis is logged as an unknown control and skipped.
    if (!known)
    {
        show("INPUT", "gamepad " + arguments[0] + " " + arguments[1] + ": no such control, ignored");
    }
}

void InputPlayer::apply(qsf::Qsf& host, const InputEvent& event)
{
    const std::vector<std::string>& arguments = event.arguments;
    if (event.kind == "gamepad")
    {
        applyGamepad(host, event);
        return;
    }
    if (event.kind == "mouse")
    {
        // Read as the line check read them.
        glm::vec2 pixel(0.0f);
        readNumber(arguments[0], pixel.x);
        readNumber(arguments[1], pixel.y);
        host.getInputSystem().getMouse().setPosition(pixel);
        show("INPUT", "mouse to " + arguments[0] + " " + arguments[1]);
        return;
    }
    if (event.kind == "key")
    {
        const qsf::InputButton& key = buttonNamed(host.getInputSystem().getKeyboard(), arguments[0]);
        // Takes effect with the queue, which the host processes every frame.
        host.getInputSystem().addEventToInputQueue(new qsf::KeyboardEvent(key, arguments[1] == "down", 0));
        return;
    }
    if (event.kind == "select")
    {
        selectEntities(host, arguments);
        return;
    }
    if (event.kind == "message")
    {
        show("INPUT", wordsOf("message", arguments));
        // The message exists and its values fit, as checked when the script was read.
        sendInputMessage(host, *findInputMessage(arguments[0]), {arguments.begin() + 1, arguments.end()});
        return;
    }
    if (event.kind == "button")
    {
        const qsf::InputButton& button = buttonNamed(host.getInputSystem().getMouse(), arguments[0]);
        host.getInputSystem().addEventToInputQueue(new qsf::MouseButtonEvent(button, arguments[1] == "down"));
        return;
    }
    if (event.kind == "wheel")
    {
        float delta = 0.0f;
        readNumber(arguments[0], delta);
        host.getInputSystem().addEventToInputQueue(new qsf::MouseWheelEvent(delta));
        return;
    }
    // Any kind left over is click, the only checked kind not handled above.
    const std::string subject = "click " + arguments[0] + "#" + arguments[1];
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    // A missing GUI, document or element each leave element null; document tells which of the two
    // reasons to log.
    qsf::GuiDocument* document = gui != nullptr ? gui->getGuiContext().findDocument(arguments[0]) : nullptr;
    Rocket::Core::Element* element = document != nullptr ? document->findElementById(arguments[1]) : nullptr;
    if (element == nullptr)
    {
        show("INPUT",
             subject + (document == nullptr ? ": no such document" : ": no such element") + ", ignored");
        return;
    }
    // A player clicks only what is shown.
    bool seen = document->isVisible();
    // Walks from the element up through every ancestor; one hidden ancestor, or a hidden document,
    // makes the click ignored.
    for (const Rocket::Core::Element* shown = element; seen && shown != nullptr;
         shown = shown->GetParentNode())
    {
        seen = shown->IsVisible();
    }
    if (!seen)
    {
        show("INPUT", subject + ": not visible, ignored");
        return;
    }
    show("INPUT", subject);
    element->Click();
}

} // namespace host::runner
