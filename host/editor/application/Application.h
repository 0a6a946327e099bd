#pragma once

#include "editor/base/Operation.h"
#include "editor/selection/EntitySelectionManager.h"
#include "qsf/application/Application.h"

namespace qsf::editor
{

// The editor program, the host's application while no game runs; its operation
// manager keeps the undoable steps.
class Application : public qsf::Application, public base::Application
{
public:
    SelectionSystem& getSelectionSystem() { return mSelectionSystem; }

private:
    SelectionSystem mSelectionSystem;
};

} // namespace qsf::editor
