#pragma once

#include "qsf/gui/GuiDocument.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qsf
{
class Entity;
}

namespace em5
{

// Renders the heat picture of the drone view; it has a texture once a render system made one.
class HeatRenderer
{
public:
    // Null while there is none; the stand-in keeps only whether there is one.
    const void* getHeatTexture() const { return mHasHeatTexture ? this : nullptr; }
    void setHasHeatTexture(bool has) { mHasHeatTexture = has; }

private:
    bool mHasHeatTexture = false;
};

// A window of the in-game HUD that shows a line when a player would see it appear or go.
class HudWindow : public qsf::GuiDocument
{
public:
    explicit HudWindow(std::string name, bool visible) : mName(std::move(name)) { setVisible(visible); }

    // Shown and given the input focus.
    void showFocused();
    void hide();
    bool isFocused() const { return mFocused; }

private:
    std::string mName;
    bool mFocused = false;
};

// A second view of the map, seen through a camera drone.
class SEKDroneScanWindow : public HudWindow
{
public:
    SEKDroneScanWindow() : HudWindow("drone view", false) {}

    void setCameraDrone(qsf::Entity& drone);
    // All bits set while there is no drone.
    std::uint64_t getCameraDroneId() const { return mCameraDroneId; }
    HeatRenderer& getHeatRenderer() { return mHeatRenderer; }

private:
    std::uint64_t mCameraDroneId = ~std::uint64_t(0);
    HeatRenderer mHeatRenderer;
};

class MiniMapWindow : public HudWindow
{
public:
    MiniMapWindow() : HudWindow("minimap", true) {}
};

} // namespace em5
