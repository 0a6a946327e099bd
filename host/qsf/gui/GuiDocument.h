#pragma once

namespace qsf
{

// A document of the host's GUI; the stand-in keeps only what a test can read.
class GuiDocument
{
public:
    virtual ~GuiDocument() = default;

    void setVisible(bool visible) { mVisible = visible; }
    bool isVisible() const { return mVisible; }

private:
    bool mVisible = false;
};

} // namespace qsf
