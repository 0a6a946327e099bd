#pragma once

namespace Rocket::Core
{

class Element;
class Event;

// Something an element tells of its events. An element that goes, or drops the
// listener, calls OnDetach first, so a listener never keeps a dead element.
class EventListener
{
public:
    virtual ~EventListener() = default;

    virtual void ProcessEvent(Event& event) = 0;
    virtual void OnAttach(Element* /*element*/) {}
    virtual void OnDetach(Element* /*element*/) {}
};

} // namespace Rocket::Core
