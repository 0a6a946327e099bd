// Conditions on what the player selects, points at, clicks and commands:
// IsCommandButtonClicked, HasSelectionMouseClickCommand, OnMousePressed,
// IsAnyEntityUnderMouse and IsAnyEntitySelected.
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"

#include "component/ScenarioCommandableComponent.h"
#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/map/RayMapQuery.h"
#include "gui/CommandLine.h"
#include "qsf/Qsf.h"
#include "qsf/component/GroundComponents.h"
#include "scenario/condition/EntityListFilter.h"
#include "scenario/condition/ondine/NotFound.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/InputControls.h"

#include <optional>
#include <set>

namespace script
{

using namespace ondine;

namespace
{
// The selected ids: the editor's while neither the game nor its GUI exists, the game's
// while both do; nothing otherwise, or without a selection to read.
std::optional<std::set<std::uint64_t>> selectedIds()
{
    em5::Game* game = em5::Game::getInstance();
    const bool gui = em5::ZavudavorEda::getInstance() != nullptr;
    // The editor path is taken only when neither the game nor its GUI instance exists.
    if (game == nullptr && !gui)
    {
        qsf::Qsf* host = qsf::Qsf::instance();
        // The cast yields null when the running application is not the editor, and then there is
        // no selection.
        auto* editor =
            host != nullptr ? dynamic_cast<qsf::editor::Application*>(host->getApplication()) : nullptr;
        if (editor == nullptr)
        {
            return std::nullopt;
        }
        return editor->getSelectionSystem().getEntitySelectionManager().getSelectedIdSet();
    }
    // A game without its GUI, or a GUI without the game, gives no selection manager.
    em5::SelectionManager* selection = game != nullptr && gui ? game->getSelectionManager() : nullptr;
    if (selection == nullptr)
    {
        return std::nullopt;
    }
    return selection->getSelectedIdSet();
}

// Terrain, street crossings and street sections count as ground, so a pick that hits them does not
// count as an entity under the mouse.
bool isGround(const qsf::Entity& entity)
{
    return entity.getComponent<qsf::TerrainComponent>() != nullptr ||
           entity.getComponent<qsf::StreetCrossingComponent>() != nullptr ||
           entity.getComponent<qsf::StreetSectionComponent>() != nullptr;
}
} // namespace

bool ScenarioConditions_Ondine::IsCommandButtonClicked(IsCmdButtonClickedCondition& record,
                                                       const ConditionContext&)
{
    em5::SelectionManager* selection = gameSelectionManager();
    // Both the game's selection manager and the global command line must exist.
    if (selection == nullptr || gCommandLine == nullptr)
    {
        return false;
    }
    const std::string id = record.cmdButtonId.resolvedText(*handler);
    // Only an empty resolved id is reported as not found here.
    if (id.empty())
    {
        logNotFound("IsCmdButtonClickedCondition", "CmdButtonId");
        return false;
    }
    const std::string clicked = gCommandLine->selectedCommand;
    // Exactly one unit must be selected. With two selected, this returns false and leaves the
    // clicked command in place.
    if (selection->getSelectionSize() != 1 || clicked.empty() || clicked != id)
    {
        return false;
    }
    // The click is consumed: the next check waits for the next click.
    gCommandLine->selectedCommand.clear();
    return true;
}

bool ScenarioConditions_Ondine::HasSelectionMouseClickCommand(HasSelectionMouseClickCommandCondition& record,
                                                              const ConditionContext&)
{
    const std::string command = record.command.resolvedText(*handler);
    if (command == "no_command")
    {
        logNotFound("HasSelectionMouseClickCommandCondition", "Command");
        return false;
    }
    em5::SelectionManager* selection = gameSelectionManager();
    if (selection == nullptr)
    {
        return false;
    }
    // The selection is copied once, so the same ids are scanned and then written to the list.
    const std::vector<std::uint64_t> selected(selection->getSelectedIdSet().begin(),
                                              selection->getSelectedIdSet().end());
    bool found = false;
    for (const std::uint64_t id : selected)
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        const auto* commandable =
            entity != nullptr ? entity->getComponent<ScenarioCommandableComponent>() : nullptr;
        // Once a match is found, HasMouseClickCommand is no longer called for the remaining units.
        found = found || (commandable != nullptr && commandable->HasMouseClickCommand(command));
    }
    // Without a target list, the result is returned without writing anything.
    if (!found || record.entityList == "no_list")
    {
        return found;
    }
    // Every selected unit, whether it carries the command or not: scripts rely on it.
    replaceEntityList(*handler, record.entityList, existingEntityIds(selected));
    return true;
}

bool ScenarioConditions_Ondine::OnMousePressed(OnMousePressedCondition& record,
                                               const ConditionContext& context)
{
    // The button index was fixed when the record was created; only the edge against the previous
    // state is tested here.
    return wentDown(context, record, mouseButtonAt(record.buttonIndex));
}

bool ScenarioConditions_Ondine::IsAnyEntityUnderMouse(IsAnyEntityUnderMouseCondition& record,
                                                      const ConditionContext&)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    qsf::Qsf* host = qsf::Qsf::instance();
    // The game, its GUI and the host must all exist before the mouse can be picked.
    if (em5::Game::getInstance() == nullptr || gui == nullptr || host == nullptr)
    {
        return false;
    }
    if (record.entityList == "no_list")
    {
        logNotFound("IsAnyEntityUnderMouseCondition", "EntityList");
        return false;
    }
    if (record.clearOldList)
    {
        handler->ClearEntityList(record.entityList.text(), false);
    }
    em5::RayMapQueryResponse response(4);
    em5::RayMapQuery(host->getMainMap())
        .getEntityUnderNormalizedMousePosition(gui->getGuiContext().getNormalizedMouseCursorPosition(),
                                               response);
    // Nothing under the cursor, or only ground, gives false.
    if (response.entity == nullptr || isGround(*response.entity))
    {
        return false;
    }
    handler->AddEntityToList(record.entityList.text(), response.entity->getId());
    return true;
}

bool ScenarioConditions_Ondine::IsAnyEntitySelected(IsAnyEntitySelectedCondition& record,
                                                    const ConditionContext&)
{
    const std::optional<std::set<std::uint64_t>> selected = selectedIds();
    // Without a readable selection, false is returned and the list is not touched.
    if (!selected)
    {
        return false;
    }
    if (record.entityList == "no_list")
    {
        // A missing list is only logged; the result below is still read from that list.
        logNotFound("IsAnyEntitySelectedCondition", "EntityList");
    }
    else
    {
        if (record.clearOldList)
        {
            handler->ClearEntityList(record.entityList.text(), false);
        }
        addEntitiesToList(*handler, record.entityList.text(),
                          existingEntityIds({selected->begin(), selected->end()}));
    }
    // The result is whether the list holds ids, not whether anything is selected. With
    // clearOldList false, earlier entries keep it true even when the selection is empty.
    return entityListHasIds(*handler, record.entityList);
}

} // namespace script
