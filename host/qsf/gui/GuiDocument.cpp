#include "qsf/gui/GuiDocument.h"

#include "qsf/gui/GuiContext.h"
#include "shown/ShownEvents.h"

namespace qsf
{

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
    if (mContext != nullptr)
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
    }
    visible ? onPostShow() : onPostHide();
}

Rocket::Core::Element* GuiDocument::findElementById(const std::string& id) const
{
    return mDocument != nullptr ? mDocument->GetElementById(id) : nullptr;
}

} // namespace qsf
