#pragma once

#include <cstdint>

namespace qsf::editor
{

// The layer the editor's user works in (the base layer, id 0, at first); new entities
// go there unless told otherwise.
class LayerSelectionManager
{
public:
    std::uint32_t getSelectedId() const { return mSelectedId; }
    void setSelectedId(std::uint32_t layerId) { mSelectedId = layerId; }

private:
    std::uint32_t mSelectedId = 0;
};

} // namespace qsf::editor
