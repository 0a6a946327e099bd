#pragma once

#include "qsf/gui/GuiDocument.h"

#include <cstdint>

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

// A second view of the map, seen through a camera drone.
class SEKDroneScanWindow : public qsf::GuiDocument
{
public:
    SEKDroneScanWindow() : qsf::GuiDocument("drone view") {}

    void setCameraDrone(qsf::Entity& drone);
    // All bits set while there is no drone.
    std::uint64_t getCameraDroneId() const { return mCameraDroneId; }
    HeatRenderer& getHeatRenderer() { return mHeatRenderer; }

private:
    std::uint64_t mCameraDroneId = ~std::uint64_t(0);
    HeatRenderer mHeatRenderer;
};

class MiniMapWindow : public qsf::GuiDocument
{
public:
    MiniMapWindow() : qsf::GuiDocument("minimap") { setVisible(true); }
};

} // namespace em5
