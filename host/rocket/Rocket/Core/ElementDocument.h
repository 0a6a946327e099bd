#pragma once

#include "Rocket/Core/Element.h"

#include <functional>

namespace Rocket::Core
{

// The body of a loaded document: its children are the document's top elements.
class ElementDocument : public Element
{
public:
    // Called with the value of an element's "on<type>" attribute when such an event
    // reaches it.
    using InlineHandler = std::function<void(const String& value, Event& event)>;

    explicit ElementDocument(String sourceUrl);

    const String& GetSourceURL() const { return mSourceUrl; }
    // The file's name without its folders; how [GUI] lines name the document.
    const String& GetTitle() const { return mTitle; }

    void SetInlineHandler(InlineHandler handler) { mInlineHandler = std::move(handler); }
    const InlineHandler& GetInlineHandler() const { return mInlineHandler; }

    // Whether the player sees the document; its owner keeps this up to date.
    bool IsShown() const { return mShown; }
    void SetShown(bool shown) { mShown = shown; }

    // Null when the file cannot be read, is not well-formed markup or nests deeper than an
    // element may (which is logged as an error).
    static std::unique_ptr<ElementDocument> LoadFile(const String& path, const String& sourceUrl);

protected:
    ElementDocument* AsDocument() override { return this; }

private:
    String mSourceUrl;
    String mTitle;
    InlineHandler mInlineHandler;
    bool mShown = false;
};

} // namespace Rocket::Core
