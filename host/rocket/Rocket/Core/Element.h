#pragma once

#include "Rocket/Core/Event.h"
#include "Rocket/Core/EventListener.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Rocket::Core
{

class ElementDocument;

// One node of a document: a tag with attributes, inline style, classes and children,
// or a text node (tag "#text"). Nothing is laid out or drawn; what a test or a player
// would notice is kept as state, and visible changes of a shown document are recorded
// as [GUI] lines.
class Element
{
public:
    explicit Element(String tag);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const String& GetTagName() const { return mTag; }
    const String& GetId() const { return mId; }
    void SetId(const String& id) { SetAttribute("id", id); }

    // "style" adds its declarations to the inline properties (a later one of the same
    // name wins) and keeps the earlier ones; "class" replaces the classes; "id" the id.
    void SetAttribute(const String& name, const String& value);
    String GetAttribute(const String& name, const String& defaultValue = "") const;
    bool HasAttribute(const String& name) const { return mAttributes.count(name) != 0; }
    const std::map<String, String>& GetAttributes() const { return mAttributes; }

    // The inline style property, empty when it is not set.
    String GetProperty(const String& name) const;
    const std::map<String, String>& GetInlineProperties() const { return mProperties; }
    // Every text given to "style", in order, while the host keeps records (host::recordsKept).
    const std::vector<String>& GetStyleHistory() const { return mStyleHistory; }
    // Its own display is not "none" and its visibility not "hidden".
    bool IsVisible() const;

    void SetClass(const String& name, bool activate);
    bool IsClassSet(const String& name) const;
    // Blank-separated, in the order they were set.
    String GetClassNames() const;

    Element* GetParentNode() const { return mParent; }
    ElementDocument* GetOwnerDocument();
    int GetNumChildren(bool includeNonDomElements = false) const;
    Element* GetChild(int index) const;
    // No element lies more than 512 levels below the top of its tree (a document's elements
    // below the document): a child that would is destroyed, with an error logged, and the
    // answer is null.
    Element* AppendChild(std::unique_ptr<Element> child);
    // This element or the first descendant, depth first, with that id.
    Element* GetElementById(const String& id);

    // The markup is parsed into children best-effort, and markup that does not parse
    // becomes one text child. While the host keeps records (host::recordsKept) it is
    // kept byte for byte and returned as given; else the children are written out.
    // Children it replaces are destroyed, telling their listeners. Markup that would
    // nest deeper than AppendChild allows changes nothing and logs an error.
    void SetInnerRML(const String& rml);
    String GetInnerRML() const;
    // The text a player reads: the text nodes below it, a line break as a blank.
    String GetText() const;
    // The text as [GUI] lines show it: the classes of a span, which a player tells by its
    // look, stand in braces before its text ("{active script}Name").
    String GetShownText() const;
    // What this node itself adds to GetShownText, appended to `text`: a text node its text, a
    // line break a blank, a span with classes its classes in braces. Whether the texts of its
    // children follow.
    bool AppendOwnShownText(String& text) const { return appendOwnText(text, true); }
    bool IsTextNode() const { return mTag == "#text"; }
    void SetTextContent(const String& text) { mText = text; }

    // Each listener is told once per dispatch at each element it is attached to.
    void AddEventListener(const String& event, EventListener* listener, bool inCapturePhase = false);
    void RemoveEventListener(const String& event, EventListener* listener, bool inCapturePhase = false);
    // Every listener added and not removed, once per registration.
    std::vector<EventListener*> GetEventListeners() const;
    std::size_t GetNumEventListeners() const { return mListeners.size(); }
    // Capture listeners from the document down to the parent, then at the target its
    // inline "on<type>" handler, its listeners and its own processing, then bubbling up
    // the inline handler and non-capture listeners of each ancestor. A listener may
    // change or destroy the tree meanwhile; what it removed is not reached.
    void DispatchEvent(const String& type, const Dictionary& parameters, bool interruptible = true);
    void Click() { DispatchEvent("click", Dictionary()); }
    // The element's own handling of an event, without its listeners: the stand-in
    // records the event's type while the host keeps records.
    virtual void ProcessEvent(Event& event);
    const std::vector<String>& GetProcessedEvents() const { return mProcessedEvents; }

    // A "width" in px from the inline style, else what was set.
    float GetClientWidth() const;
    void SetClientWidth(float width) { mClientWidth = width; }

protected:
    virtual ElementDocument* AsDocument() { return nullptr; }
    // The name of this element in [GUI] lines, within its document.
    String describe() const;
    // Visible itself and in every ancestor, in a shown document.
    bool isSeen();

private:
    struct Listener
    {
        String event;
        EventListener* listener;
        bool capture;
    };

    // Calls the listeners of this element for the event's phase, skipping those that
    // were removed while it ran.
    void notifyListeners(Event& event, bool capturePhase);
    void runInlineHandler(Event& event);
    // Destroys the children bottom up without recursing, each after its own children.
    void removeChildren();
    // Appends without the depth check, for markup measured before it was read.
    Element* attach(std::unique_ptr<Element> child);
    // Whether elements `levels` deep below this one stay within the bound.
    bool canHold(std::size_t levels) const;
    // The text below it; with `classes`, the classes of spans as GetShownText shows them.
    String collectText(bool classes) const;
    bool appendOwnText(String& text, bool classes) const;
    void parseStyle(const String& style);
    void reportVisibility(bool wasSeen);

    String mTag;
    String mId;
    String mText;
    std::map<String, String> mAttributes;
    std::map<String, String> mProperties;
    std::vector<String> mStyleHistory;
    std::vector<String> mClasses;
    std::vector<std::unique_ptr<Element>> mChildren;
    Element* mParent = nullptr;
    std::vector<Listener> mListeners;
    std::vector<String> mProcessedEvents;
    // Set by SetInnerRML while the host keeps records: GetInnerRML answers it unchanged.
    std::unique_ptr<String> mInnerRml;
    float mClientWidth = 0.0f;
    // Cleared when the element goes, so a dispatch under way skips it.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);

    friend class ElementDocument;
    friend class MarkupReader;
};

} // namespace Rocket::Core
