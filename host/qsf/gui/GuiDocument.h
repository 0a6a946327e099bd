#pragma once

#include "Rocket/Core/ElementDocument.h"

#include <memory>
#include <string>

namespace qsf
{

class GuiContext;

// A document of the host's GUI: a markup file loaded into a context, shown or hidden.
// Events of its elements that carry an "on<type>" attribute reach processEvent with
// the attribute's value. Showing and hiding a loaded document is recorded as a [GUI]
// line.
class GuiDocument
{
public:
    // A host window that is not loaded from a file.
    GuiDocument() = default;
    explicit GuiDocument(GuiContext& context) : mContext(&context) {}
    virtual ~GuiDocument();
    GuiDocument(const GuiDocument&) = delete;
    GuiDocument& operator=(const GuiDocument&) = delete;

    // Replaces what is loaded; false, with nothing loaded, when the file is missing,
    // refused or not well-formed. A document keeps its visibility across loads.
    bool loadByFilename(const std::string& fileName);
    // Destroys the elements, telling their listeners.
    void unload();
    bool isLoaded() const { return mDocument != nullptr; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    bool isVisible() const { return mVisible; }
    virtual void toggleVisibility() { setVisible(!mVisible); }

    // Null when nothing is loaded or no element has that id.
    Rocket::Core::Element* findElementById(const std::string& id) const;
    // Null when nothing is loaded.
    Rocket::Core::ElementDocument* getRocketCoreElementDocument() const { return mDocument.get(); }
    // The name given to loadByFilename; empty when nothing is loaded.
    const std::string& getFileName() const { return mFileName; }

    virtual void processEvent(const std::string& /*value*/, Rocket::Core::Event& /*event*/) {}
    virtual void processViewportDimensionsChanged() {}
    virtual bool onPreShow() { return true; }
    virtual void onPostShow() {}
    virtual void onPreHide() {}
    virtual void onPostHide() {}

private:
    friend class GuiContext;

    GuiContext* mContext = nullptr;
    std::unique_ptr<Rocket::Core::ElementDocument> mDocument;
    std::string mFileName;
    bool mVisible = false;
};

} // namespace qsf
