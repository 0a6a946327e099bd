#pragma once

#include "editor/selection/EntitySelectionManager.h"
#include "qsf/application/Application.h"

namespace qsf::editor
{

// The editor program, the host's application while no game runs.
class Application : public qsf::Application
{
public:
    SelectionSystem& getSelectionSystem() { return mSelectionSystem; }

private:
    SelectionSystem mSelectionSystem;
};

} // namespace qsf::editor
