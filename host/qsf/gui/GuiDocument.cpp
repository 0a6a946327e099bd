#include "qsf/gui/GuiDocument.h"

#include "qsf/gui/GuiContext.h"

#include "Rocket/Core/ElementWalk.h"
#include "shown/ShownEvents.h"

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace qsf
{

namespace
{

using Rocket::Core::Element;
using Rocket::Core::Walk;

// Whether a text child that is not blank lies directly in the element.
bool hasOwnText(const Element& element)
{
    for (int index = 0; index < element.GetNumChildren(); ++index)
    {
        const Element* child = element.GetChild(index);
        if (child->IsTextNode() && child->GetText().find_first_not_of(" \t\r\n") != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// The elements with an id whose own text a player now reads, in document order, each with
// the text below it but for the texts of such elements below it, which have lines of their
// own: each text is printed once, so nested elements print no more than the document holds.
void showReadableTexts(const Element& root, const std::string& title)
{
    constexpr std::size_t NO_LINE = std::numeric_limits<std::size_t>::max();
    struct Line
    {
        const Element* element;
        std::string text;
    };
    // Per element on the way down: the line its text goes to, whether it is seen, and whether
    // the texts of its children count (not below a text or a line break).
    struct Level
    {
        std::size_t line;
        bool seen;
        bool textBelow;
    };
    std::vector<Line> lines;
    std::vector<Level> path{{NO_LINE, true, true}};
    Rocket::Core::walkElements(
        root,
        [&](const Element& element)
        {
            const Level parent = path.back();
            const bool seen = parent.seen && element.IsVisible();
            if (!seen && parent.line == NO_LINE)
            {
                return Walk::OVER;
            }
            const bool printed = seen && !element.GetId().empty() && hasOwnText(element);
            if (printed)
            {
                lines.push_back({&element, ""});
            }
            const std::size_t line = printed ? lines.size() - 1 : parent.line;
            const bool counted = printed || (line != NO_LINE && parent.textBelow);
            const bool textBelow = counted ? element.AppendOwnShownText(lines[line].text) : parent.textBelow;
            path.push_back({line, seen, textBelow});
            return Walk::INTO;
        },
        [&](const Element&) { path.pop_back(); });
    for (const Line& line : lines)
    {
        host::show("GUI", title + "#" + line.element->GetId() + ": shown \"" + line.text + "\"");
    }
}

} // namespace

GuiDocument::~GuiDocument()
{
    unload();
}

bool GuiDocument::loadByFilename(const std::string& fileName)
{
    unload();
    const std::optional<std::string> path = GuiContext::resolveFile(fileName);
    if (!path)
    {
        return false;
    }
    mDocument = Rocket::Core::ElementDocument::LoadFile(*path, fileName);
    if (mDocument == nullptr)
    {
        return false;
    }
    mFileName = fileName;
    mDocument->SetShown(mVisible);
    mDocument->SetInlineHandler([this](const std::string& value, Rocket::Core::Event& event)
                                { processEvent(value, event); });
    if (mContext != nullptr)
    {
        mContext->addDocument(*this);
    }
    return true;
}

void GuiDocument::unload()
{
    // Only a loaded document is in its context, which tells it when the context goes first.
    if (mContext != nullptr && mDocument != nullptr)
    {
        mContext->removeDocument(*this);
    }
    // Moved out first: listeners told of the elements' end may look at this document.
    std::unique_ptr<Rocket::Core::ElementDocument> document = std::move(mDocument);
    document.reset();
    mFileName.clear();
}

void GuiDocument::setVisible(bool visible)
{
    if (visible == mVisible)
    {
        return;
    }
    visible ? static_cast<void>(onPreShow()) : onPreHide();
    mVisible = visible;
    if (mDocument != nullptr)
    {
        mDocument->SetShown(visible);
        host::show("GUI", mDocument->GetTitle() + (visible ? ": shown" : ": hidden"));
        if (visible)
        {
            showReadableTexts(*mDocument, mDocument->GetTitle());
        }
    }
    visible ? onPostShow() : onPostHide();
}

Rocket::Core::Element* GuiDocument::findElementById(const std::string& id) const
{
    return mDocument != nullptr ? mDocument->GetElementById(id) : nullptr;
}

} // namespace qsf
