#pragma once

#include <string>
#include <utility>

namespace qsf
{

// A document of the host's GUI; the stand-in keeps only what a test can read. A named
// document shows a line when a player would see it appear or go.
class GuiDocument
{
public:
    explicit GuiDocument(std::string name = "") : mName(std::move(name)) {}
    virtual ~GuiDocument() = default;

    void setVisible(bool visible) { mVisible = visible; }
    bool isVisible() const { return mVisible; }

    // Shown and given the input focus.
    void showFocused();
    void hide();
    bool isFocused() const { return mFocused; }

private:
    std::string mName;
    bool mVisible = false;
    bool mFocused = false;
};

} // namespace qsf
