#include "qsf/gui/GuiDocument.h"

#include "qsf/gui/GuiContext.h"

#include "Rocket/Core/ElementWalk.h"
#include "shown/ShownEvents.h"

#include <utility>

namespace qsf
{

namespace
{

// The elements with an id whose own text a player now reads, in document order.
void showReadableTexts(Rocket::Core::Element& root, const std::string& title)
{
    Rocket::Core::walkElements(
        std::as_const(root),
        [&title](const Rocket::Core::Element& element)
        {
            if (!element.IsVisible())
            {
                return Rocket::Core::Walk::OVER;
            }
            bool ownText = false;
            for (int index = 0; index < element.GetNumChildren(); ++index)
            {
                const Rocket::Core::Element* child = element.GetChild(index);
                ownText = ownText || (child->IsTextNode() &&
                                      child->GetText().find_first_not_of(" \t\r\n") != std::string::npos);
            }
            if (ownText && !element.GetId().empty())
            {
                host::show("GUI",
                           title + "#" + element.GetId() + ": shown \"" + element.GetShownText() + "\"");
            }
            return Rocket::Core::Walk::INTO;
        });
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
