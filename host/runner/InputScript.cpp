#include "runner/InputScript.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/gui/GuiDocument.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace host::runner
{

namespace
{

bool readNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Empty when the event's arguments fit its kind, else the reason.
std::string checkEvent(const InputEvent& event)
{
    const std::size_t count = event.arguments.size();
    if (event.kind == "click")
    {
        return count == 2 ? "" : "click needs a document and an element id";
    }
    if (event.kind == "key")
    {
        return count == 2 && (event.arguments[1] == "down" || event.arguments[1] == "up")
                   ? ""
                   : "key needs a key name and down or up";
    }
    if (event.kind == "button")
    {
        return count == 2 && (event.arguments[1] == "down" || event.arguments[1] == "up")
                   ? ""
                   : "button needs a mouse button name and down or up";
    }
    if (event.kind == "wheel")
    {
        double delta = 0.0;
        return count == 1 && readNumber(event.arguments[0], delta) ? "" : "wheel needs a number";
    }
    if (event.kind == "mouse")
    {
        double coordinate = 0.0;
        return count == 2 && readNumber(event.arguments[0], coordinate) &&
                       readNumber(event.arguments[1], coordinate)
                   ? ""
                   : "mouse needs two numbers";
    }
    return "unknown event " + event.kind + " (click, key, mouse, button or wheel)";
}

} // namespace

std::optional<std::vector<InputEvent>> readInputScript(std::istream& in, std::string& error)
{
    std::vector<InputEvent> events;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        std::istringstream words(line);
        std::string time;
        if (!(words >> time) || time.front() == '#')
        {
            continue;
        }
        InputEvent event;
        if (!readNumber(time, event.seconds) || event.seconds < 0.0)
        {
            error = "line " + std::to_string(number) + ": " + time + " is no time in seconds";
            return std::nullopt;
        }
        words >> event.kind;
        for (std::string argument; words >> argument;)
        {
            event.arguments.push_back(argument);
        }
        if (const std::string reason = checkEvent(event); !reason.empty())
        {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        events.push_back(std::move(event));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.seconds < b.seconds; });
    return events;
}

void InputPlayer::playUntil(qsf::Qsf& host, double seconds)
{
    while (mNext < mEvents.size() && mEvents[mNext].seconds <= seconds)
    {
        apply(host, mEvents[mNext++]);
    }
}

void InputPlayer::apply(qsf::Qsf& host, const InputEvent& event)
{
    const std::vector<std::string>& arguments = event.arguments;
    if (event.kind == "mouse")
    {
        const float x = std::stof(arguments[0]);
        const float y = std::stof(arguments[1]);
        host.getInputSystem().getMouse().setPosition({x, y});
        show("INPUT", "mouse to " + arguments[0] + " " + arguments[1]);
        return;
    }
    if (event.kind == "key")
    {
        const qsf::InputButton* key = host.getInputSystem().getKeyboard().findButtonByName(arguments[0]);
        if (key == nullptr)
        {
            show("INPUT", "key " + arguments[0] + ": no such key, ignored");
            return;
        }
        // Takes effect with the queue, which the host processes every frame.
        host.getInputSystem().addEventToInputQueue(new qsf::KeyboardEvent(*key, arguments[1] == "down", 0));
        return;
    }
    if (event.kind == "button")
    {
        const qsf::InputButton* button = host.getInputSystem().getMouse().findButtonByName(arguments[0]);
        if (button == nullptr)
        {
            show("INPUT", "mouse button " + arguments[0] + ": no such button, ignored");
            return;
        }
        host.getInputSystem().addEventToInputQueue(
            new qsf::MouseButtonEvent(*button, arguments[1] == "down"));
        return;
    }
    if (event.kind == "wheel")
    {
        host.getInputSystem().addEventToInputQueue(new qsf::MouseWheelEvent(std::stof(arguments[0])));
        return;
    }
    const std::string subject = "click " + arguments[0] + "#" + arguments[1];
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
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
