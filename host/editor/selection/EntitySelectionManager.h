#pragma once

#include "qsf/selection/SelectionManagerTemplate.h"

#include <cstdint>

namespace qsf::editor
{

// The entities selected in the editor, in ascending order.
class EntitySelectionManager : public SelectionManagerTemplate<std::uint64_t>
{
};

// The editor's selections; entities are the only kind the plug-ins read.
class SelectionSystem
{
public:
    EntitySelectionManager& getEntitySelectionManager() { return mEntitySelectionManager; }

private:
    EntitySelectionManager mEntitySelectionManager;
};

} // namespace qsf::editor
