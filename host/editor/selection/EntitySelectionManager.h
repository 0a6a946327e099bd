#pragma once

#include "editor/selection/LayerSelectionManager.h"
#include "qsf/selection/SelectionManagerTemplate.h"

#include <cstdint>

namespace qsf::editor
{

// The entities selected in the editor, in ascending order.
class EntitySelectionManager : public SelectionManagerTemplate<std::uint64_t>
{
};

// The editor's selections that the plug-ins read: entities and the layer.
class SelectionSystem
{
public:
    EntitySelectionManager& getEntitySelectionManager() { return mEntitySelectionManager; }
    LayerSelectionManager& getLayerSelectionManager() { return mLayerSelectionManager; }

private:
    EntitySelectionManager mEntitySelectionManager;
    LayerSelectionManager mLayerSelectionManager;
};

} // namespace qsf::editor
