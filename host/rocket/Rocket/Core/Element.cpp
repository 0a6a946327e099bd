/*
 * Holds an element tree in memory: attributes, inline style, classes, children, text and event
 * dispatch. SetAttribute and SetInnerRML compare isSeen before and after a change, so a [GUI] line
 * is written only for a change a player could see. Each element shares an alive flag, and dispatch
 * holds weak tokens to it, so elements a handler destroys are skipped. AppendChild and SetInnerRML
 * check the nesting bound with canHold before anything is added. removeChildren frees whole
 * subtrees with an explicit stack.
 */
#include "Rocket/Core/Element.h"

#include "Rocket/Core/ElementDocument.h"
#include "Rocket/Core/ElementWalk.h"
#include "Rocket/Core/MarkupReader.h"
#include "markup/InlineStyle.h"
#include "markup/MarkupDepth.h"
#include "qsf/log/HostWarning.h"
#include "shown/KeptRecords.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace Rocket::Core
{

Element::Element(String tag) : mTag(std::move(tag)) {}

Element::~Element()
{
    *mAlive = false;
    // The flag above is cleared first, so any dispatch holding this element's token stops reaching
    // it. The children are marked and destroyed next, and listeners are detached last.
    removeChildren();
    // Taken first: a listener may drop itself from OnDetach.
    const std::vector<Listener> listeners = std::move(mListeners);
    // A moved-from vector is only valid but unspecified, so this makes sure it is empty before any
    // OnDetach runs.
    mListeners.clear();
    for (const Listener& entry : listeners)
    {
        entry.listener->OnDetach(this);
    }
}

void Element::SetAttribute(const String& name, const String& value)
{
    // Visibility before the change, so reportVisibility writes a line only when a style or class
    // change flips it.
    const bool wasSeen = isSeen();
    mAttributes[name] = value;
    if (name == "id")
    {
        mId = value;
    }
    else if (name == "class")
    {
        // "class" replaces the whole set instead of adding to it.
        mClasses.clear();
        std::size_t start = 0;
        while (start < value.size())
        {
            // A missing blank gives npos, which is capped at the size so the last word ends at the
            // string's end. Doubled blanks give empty words, which the next check skips: "a  b"
            // yields "a", then nothing, then "b".
            const std::size_t end = std::min(value.find(' ', start), value.size());
            if (end > start)
            {
                SetClass(value.substr(start, end - start), true);
            }
            start = end + 1;
        }
        // SetClass has just rewritten the attribute as the joined class list, without duplicates.
        // This puts back the text exactly as it was given.
        mAttributes[name] = value;
    }
    else if (name == "style")
    {
        // Only tests read the styles given before; a long game restyles its elements every frame.
        if (host::recordsKept())
        {
            mStyleHistory.push_back(value);
        }
        parseStyle(value);
    }
    reportVisibility(wasSeen);
}

String Element::GetAttribute(const String& name, const String& defaultValue) const
{
    const auto found = mAttributes.find(name);
    return found != mAttributes.end() ? found->second : defaultValue;
}

String Element::GetProperty(const String& name) const
{
    const auto found = mProperties.find(name);
    return found != mProperties.end() ? found->second : String();
}

bool Element::IsVisible() const
{
    // Only the element's own inline properties count here; ancestors are checked by isSeen.
    return GetProperty("display") != "none" && GetProperty("visibility") != "hidden";
}

void Element::SetClass(const String& name, bool activate)
{
    const auto found = std::find(mClasses.begin(), mClasses.end(), name);
    if (activate && found == mClasses.end())
    {
        mClasses.push_back(name);
    }
    else if (!activate && found != mClasses.end())
    {
        mClasses.erase(found);
    }
    // The attribute is rewritten on every call, even when nothing changed, so it always matches
    // mClasses.
    mAttributes["class"] = GetClassNames();
}

bool Element::IsClassSet(const String& name) const
{
    return std::find(mClasses.begin(), mClasses.end(), name) != mClasses.end();
}

String Element::GetClassNames() const
{
    String names;
    for (const String& name : mClasses)
    {
        names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

ElementDocument* Element::GetOwnerDocument()
{
    // The walk starts at the element itself, so a document is its own owner.
    for (Element* element = this; element != nullptr; element = element->mParent)
    {
        if (ElementDocument* document = element->AsDocument(); document != nullptr)
        {
            return document;
        }
    }
    return nullptr;
}

int Element::GetNumChildren(bool) const
{
    return static_cast<int>(mChildren.size());
}

Element* Element::GetChild(int index) const
{
    // An index out of range, negative included, gives null instead of failing.
    return index >= 0 && index < GetNumChildren() ? mChildren[static_cast<std::size_t>(index)].get()
                                                  : nullptr;
}

Element* Element::AppendChild(std::unique_ptr<Element> child)
{
    std::size_t level = 0;
    std::size_t levels = 0;
    // The first callback runs on entering an element and raises the running depth, keeping the
    // deepest. The second lowers the depth on leaving. A child holding one grandchild gives levels
    // 2.
    walkElements(
        std::as_const(*child),
        [&](const Element&)
        {
            levels = std::max(levels, ++level);
            return Walk::INTO;
        },
        [&](const Element&) { --level; });
    if (!canHold(levels))
    {
        qsf::logHostError(describe() + ": an element would nest deeper than " +
                          std::to_string(vellumrun::markup::MAX_NESTING_DEPTH) +
                          " levels and is not appended");
        // The rejected child is still owned by the parameter, so it is destroyed when this
        // returns.
        return nullptr;
    }
    return attach(std::move(child));
}

Element* Element::GetElementById(const String& id)
{
    // Elements without an id have an empty mId, so an empty search would otherwise match the first
    // of them.
    if (id.empty())
    {
        return nullptr;
    }
    Element* found = nullptr;
    walkElements(*this,
                 [&](Element& element)
                 {
                     if (element.mId != id)
                     {
                         return Walk::INTO;
                     }
                     found = &element;
                     return Walk::STOP;
                 });
    return found;
}

void Element::SetInnerRML(const String& rml)
{
    pugi::xml_document fragment;
    const bool parsed = static_cast<bool>(vellumrun::markup::parseFragment(fragment, rml));
    // What does not parse becomes one text child, a level of its own.
    const std::size_t levels = parsed ? vellumrun::markup::levelsBelow(fragment) : (rml.empty() ? 0 : 1);
    if (!canHold(levels))
    {
        qsf::logHostError(describe() + ": the markup nests deeper than " +
                          std::to_string(vellumrun::markup::MAX_NESTING_DEPTH) + " levels and is not shown");
        return;
    }
    // The old text is only needed, and only built, while the element is seen.
    const String before = isSeen() ? GetShownText() : String();
    removeChildren();
    // Only tests read markup back as it was given; a long game rewrites its texts every frame.
    mInnerRml = host::recordsKept() ? std::make_unique<String>(rml) : nullptr;
    if (parsed)
    {
        MarkupReader::appendChildren(*this, fragment);
    }
    else if (!rml.empty())
    {
        // What does not parse is shown as it was written.
        MarkupReader::appendText(*this, rml);
    }
    // A line is written only when the rewrite changed what a player reads in a shown document.
    if (isSeen() && GetShownText() != before)
    {
        host::show("GUI", describe() + ": text \"" + GetShownText() + "\"");
    }
}

String Element::GetInnerRML() const
{
    // Without a kept copy, the markup is rebuilt from the current children, so it may differ from
    // what was given.
    return mInnerRml != nullptr ? *mInnerRml : MarkupReader::serialiseChildren(*this);
}

String Element::GetText() const
{
    return collectText(false);
}

String Element::GetShownText() const
{
    return collectText(true);
}

String Element::collectText(bool classes) const
{
    String text;
    // appendOwnText tells whether to descend. Text nodes and line breaks answer no, so their
    // children, if any, are skipped with OVER.
    walkElements(*this, [&](const Element& element)
                 { return element.appendOwnText(text, classes) ? Walk::INTO : Walk::OVER; });
    return text;
}

// For example, a span with classes "active script" and a text child "Name" adds "{active script}",
// and the walk then adds "Name".
bool Element::appendOwnText(String& text, bool classes) const
{
    if (IsTextNode())
    {
        text += mText;
        return false;
    }
    if (mTag == "br")
    {
        text += " ";
        return false;
    }
    if (classes && mTag == "span" && !mClasses.empty())
    {
        text += '{';
        text += GetClassNames();
        text += '}';
    }
    return true;
}

void Element::AddEventListener(const String& event, EventListener* listener, bool inCapturePhase)
{
    // There is no duplicate check: the same registration added twice gets two entries and two
    // OnAttach calls, and a dispatch calls it twice.
    mListeners.push_back(Listener{event, listener, inCapturePhase});
    listener->OnAttach(this);
}

std::vector<EventListener*> Element::GetEventListeners() const
{
    std::vector<EventListener*> listeners;
    for (const Listener& entry : mListeners)
    {
        listeners.push_back(entry.listener);
    }
    return listeners;
}

// Only the first matching entry goes, and OnDetach is called only when one was found.
void Element::RemoveEventListener(const String& event, EventListener* listener, bool inCapturePhase)
{
    const auto found = std::find_if(mListeners.begin(), mListeners.end(),
                                    [&](const Listener& entry) {
                                        return entry.event == event && entry.listener == listener &&
                                               entry.capture == inCapturePhase;
                                    });
    if (found != mListeners.end())
    {
        mListeners.erase(found);
        listener->OnDetach(this);
    }
}

void Element::DispatchEvent(const String& type, const Dictionary& parameters, bool interruptible)
{
    Event event(this, type, parameters, interruptible);
    // The path as tokens, so elements destroyed by a handler are skipped.
    std::vector<std::pair<Element*, std::weak_ptr<bool>>> ancestors;
    // Collected nearest parent first, so capture walks this list backwards from the top and
    // bubbling walks it forwards.
    for (Element* element = mParent; element != nullptr; element = element->mParent)
    {
        ancestors.emplace_back(element, element->mAlive);
    }
    const std::weak_ptr<bool> self = mAlive;
    const auto alive = [](const std::weak_ptr<bool>& token)
    {
        // A token fails both once the element is freed and while its destructor runs, because the
        // flag is cleared before the children go.
        const auto flag = token.lock();
        return flag != nullptr && *flag;
    };

    event.SetPhase(Event::PHASE_CAPTURE);
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend() && event.IsPropagating();
         ++ancestor)
    {
        if (alive(ancestor->second))
        {
            event.SetCurrentElement(ancestor->first);
            ancestor->first->notifyListeners(event, true);
        }
    }
    // Stopping propagation during capture, or destroying the target, ends the dispatch before the
    // target and bubble phases.
    if (!event.IsPropagating() || !alive(self))
    {
        return;
    }
    event.SetPhase(Event::PHASE_TARGET);
    event.SetCurrentElement(this);
    runInlineHandler(event);
    if (alive(self))
    {
        notifyListeners(event, false);
    }
    // The element's own processing runs even when a listener stopped propagation; only its
    // destruction skips it.
    if (alive(self))
    {
        ProcessEvent(event);
    }
    event.SetPhase(Event::PHASE_BUBBLE);
    for (auto ancestor = ancestors.begin(); ancestor != ancestors.end() && event.IsPropagating(); ++ancestor)
    {
        if (!alive(ancestor->second))
        {
            continue;
        }
        event.SetCurrentElement(ancestor->first);
        ancestor->first->runInlineHandler(event);
        if (alive(ancestor->second))
        {
            ancestor->first->notifyListeners(event, false);
        }
    }
}

void Element::ProcessEvent(Event& event)
{
    if (host::recordsKept())
    {
        mProcessedEvents.push_back(event.GetType());
    }
}

float Element::GetClientWidth() const
{
    const String width = GetProperty("width");
    // "120px" gives 120, because strtof stops at the 'p'. Requiring more than two characters means
    // "px" alone falls back to the set width.
    if (width.size() > 2 && width.compare(width.size() - 2, 2, "px") == 0)
    {
        return std::strtof(width.c_str(), nullptr);
    }
    return mClientWidth;
}

String Element::describe() const
{
    // For example, an element with id "ok" inside a document titled "Menu" is named "Menu#ok";
    // outside any document it is just "ok".
    String name = mId.empty() ? mTag : mId;
    for (const Element* element = this; element != nullptr; element = element->mParent)
    {
        if (const auto* document = const_cast<Element*>(element)->AsDocument(); document != nullptr)
        {
            return document->GetTitle() + "#" + name;
        }
    }
    return name;
}

bool Element::isSeen()
{
    // Any invisible element on the way up hides it. The first document reached decides by whether
    // it is shown, after its own visibility was checked. An element in no document is never seen.
    for (Element* element = this; element != nullptr; element = element->mParent)
    {
        if (!element->IsVisible())
        {
            return false;
        }
        if (ElementDocument* document = element->AsDocument(); document != nullptr)
        {
            return document->IsShown();
        }
    }
    return false;
}

void Element::notifyListeners(Event& event, bool capturePhase)
{
    // A snapshot: a listener may add or remove listeners, its own included.
    const std::vector<Listener> listeners = mListeners;
    const std::weak_ptr<bool> self = mAlive;
    for (const Listener& entry : listeners)
    {
        const auto flag = self.lock();
        if (flag == nullptr || !*flag || !event.IsPropagating())
        {
            return;
        }
        // At the target every listener runs, whatever its phase. Elsewhere, its capture flag must
        // match the phase being run.
        const bool wanted = event.GetPhase() == Event::PHASE_TARGET || entry.capture == capturePhase;
        const bool stillAttached = std::any_of(mListeners.begin(), mListeners.end(),
                                               [&](const Listener& current)
                                               {
                                                   return current.listener == entry.listener &&
                                                          current.event == entry.event &&
                                                          current.capture == entry.capture;
                                               });
        if (wanted && entry.event == event.GetType() && stillAttached)
        {
            entry.listener->ProcessEvent(event);
        }
    }
}

void Element::runInlineHandler(Event& event)
{
    // For example, a "click" event looks up the attribute "onclick".
    const auto found = mAttributes.find("on" + event.GetType());
    if (found == mAttributes.end())
    {
        return;
    }
    ElementDocument* document = GetOwnerDocument();
    if (document == nullptr || !document->GetInlineHandler())
    {
        return;
    }
    // Copies: the handler may replace this element's attributes or the element itself.
    const String value = found->second;
    const ElementDocument::InlineHandler handler = document->GetInlineHandler();
    handler(value, event);
}

void Element::removeChildren()
{
    if (mChildren.empty())
    {
        return;
    }
    // Each element's children are moved out before they go, so the tree never holds an
    // element that is being destroyed, and an element is marked gone before its children
    // are, as a destructor that recursed would do it, in the same order.
    struct Siblings
    {
        std::vector<std::unique_ptr<Element>> elements;
        std::size_t next = 0;
    };
    std::vector<Siblings> pending;
    pending.push_back({std::move(mChildren), 0});
    mChildren.clear();
    // Worked through for a child A holding B holding C: A is marked and [B] pushed; B is marked
    // and [C] pushed; C is reset; [C] ends and B is reset; [B] ends and A is reset; then [A] ends.
    while (!pending.empty())
    {
        Siblings& siblings = pending.back();
        if (siblings.next == siblings.elements.size())
        {
            pending.pop_back();
            if (!pending.empty())
            {
                // Its children are gone: the element whose they were goes now.
                pending.back().elements[pending.back().next++].reset();
            }
            continue;
        }
        Element& element = *siblings.elements[siblings.next];
        // A leaf is destroyed at once. Its own destructor clears its flag, finds no children and
        // detaches its listeners.
        if (element.mChildren.empty())
        {
            siblings.elements[siblings.next++].reset();
            continue;
        }
        *element.mAlive = false;
        std::vector<std::unique_ptr<Element>> children = std::move(element.mChildren);
        element.mChildren.clear();
        pending.push_back({std::move(children), 0});
    }
}

// The child stays owned by mChildren; the pointer returned is valid only while the child stays in
// this element.
Element* Element::attach(std::unique_ptr<Element> child)
{
    child->mParent = this;
    mChildren.push_back(std::move(child));
    return mChildren.back().get();
}

bool Element::canHold(std::size_t levels) const
{
    // Counts the ancestors, so the top of a tree has 0. With 3 ancestors and a subtree 2 levels
    // deep, 5 must not exceed MAX_NESTING_DEPTH.
    std::size_t above = 0;
    for (const Element* element = mParent; element != nullptr; element = element->mParent)
    {
        ++above;
    }
    return above + levels <= vellumrun::markup::MAX_NESTING_DEPTH;
}

void Element::parseStyle(const String& style)
{
    // A declaration overwrites a property of the same name, and properties it does not name keep
    // their earlier values.
    vellumrun::markup::forEachDeclaration(style, [this](String property, std::string_view value)
                                          { mProperties[std::move(property)] = String(value); });
}

void Element::reportVisibility(bool wasSeen)
{
    const bool seen = isSeen();
    if (seen == wasSeen)
    {
        return;
    }
    String line = describe() + (seen ? ": shown" : ": hidden");
    // The text is added only when the element became shown and has some.
    if (const String text = GetShownText(); seen && !text.empty())
    {
        line += " \"" + text + "\"";
    }
    host::show("GUI", line);
}

} // namespace Rocket::Core
