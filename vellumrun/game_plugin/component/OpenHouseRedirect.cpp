#include "component/OpenHouseRedirect.h"

#include "component/OpenHouseComponent.h"
#include "scenario/runtime/GameSelection.h"

#include "em5/game/selection/SelectionManager.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/message/MessageConfiguration.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace script::openhouse
{

namespace
{

// One selection change: the houses whose handlers it has called, and the entities its passes
// passed the selection on from. All houses' handlers answer each message in turn, so a
// handler asked a second time, outside the message a pass emits, finds a new change. The
// handlers after the one that passed the change on, and the message it emits, find nothing
// more to pass: were they to start afresh, houses in each other's layers would swap the
// selection back and forth, and a ring of houses would pass it round once per house.
struct Change
{
    std::unordered_set<std::uint64_t> housesAsked;
    std::unordered_set<std::uint64_t> passedFrom;
};
Change gChange;
// While the message a pass emits runs: it belongs to the change that made it.
bool gEmitting = false;

using Layers = std::array<const std::vector<std::uint64_t>*, 4>;

Layers layersOf(const OpenHouseComponent& house)
{
    return {&house.layer1, &house.layer2, &house.layer3, &house.layer4};
}

// Whether one of the house's selected layer entities may go to the house.
bool hasSelectionToPassOn(const OpenHouseComponent& house, const em5::SelectionManager& selection)
{
    const std::uint64_t houseId = house.getEntityId();
    if (gChange.passedFrom.count(houseId) != 0)
    {
        return false;
    }
    for (const std::vector<std::uint64_t>* layer : layersOf(house))
    {
        for (const std::uint64_t id : *layer)
        {
            if (id != houseId && selection.isIdSelected(id))
            {
                return true;
            }
        }
    }
    return false;
}

// The armed houses of the main map that list each entity in their layers, in map order.
std::unordered_map<std::uint64_t, std::vector<const OpenHouseComponent*>> housesByLayerEntity(qsf::Map& map)
{
    std::unordered_map<std::uint64_t, std::vector<const OpenHouseComponent*>> houses;
    for (const OpenHouseComponent* house :
         qsf::ComponentMapQuery(map).getAllInstancesById<OpenHouseComponent>())
    {
        if (!house->selectionProxy.isValid())
        {
            continue;
        }
        for (const std::vector<std::uint64_t>* layer : layersOf(*house))
        {
            for (const std::uint64_t id : *layer)
            {
                std::vector<const OpenHouseComponent*>& listing = houses[id];
                if (listing.empty() || listing.back() != house)
                {
                    listing.push_back(house);
                }
            }
        }
    }
    return houses;
}

bool isSelectable(qsf::Map& map, std::uint64_t id)
{
    const qsf::Entity* entity = map.getEntityById(id);
    return entity != nullptr && entity->getComponent<qsf::game::SelectableComponent>() != nullptr;
}

// Passes each selected entity on to the first house listing it that it may go to, then the
// houses it reached in turn (first come, first passed on). Answers whether anything moved.
bool passOn(em5::SelectionManager& selection, qsf::Map& map, std::unordered_set<std::uint64_t>& passedFrom)
{
    const auto houses = housesByLayerEntity(map);
    std::vector<std::uint64_t> pending(selection.getSelectedIdSet().begin(),
                                       selection.getSelectedIdSet().end());
    bool moved = false;
    for (std::size_t next = 0; next < pending.size(); ++next)
    {
        const std::uint64_t id = pending[next];
        const auto listing = houses.find(id);
        if (listing == houses.end() || !selection.isIdSelected(id))
        {
            continue;
        }
        for (const OpenHouseComponent* house : listing->second)
        {
            const std::uint64_t houseId = house->getEntityId();
            if (houseId == id || passedFrom.count(houseId) != 0)
            {
                continue;
            }
            selection.removeIdFromSelection(id);
            passedFrom.insert(id);
            moved = true;
            // A house that cannot be selected takes the selection away.
            if (!isSelectable(map, houseId))
            {
                selection.removeIdFromSelection(houseId);
            }
            else if (!selection.isIdSelected(houseId))
            {
                selection.addIdToSelection(houseId);
                pending.push_back(houseId);
            }
            break;
        }
    }
    return moved;
}

} // namespace

void passSelectionOn(const OpenHouseComponent& house)
{
    em5::SelectionManager* selection = gameSelectionManager();
    qsf::Qsf* host = qsf::Qsf::instance();
    if (selection == nullptr || host == nullptr)
    {
        return;
    }
    if (!gEmitting && !gChange.housesAsked.insert(house.getEntityId()).second)
    {
        gChange = Change();
        gChange.housesAsked.insert(house.getEntityId());
    }
    if (!hasSelectionToPassOn(house, *selection) ||
        !passOn(*selection, host->getMainMap(), gChange.passedFrom))
    {
        return;
    }
    const bool emitting = gEmitting;
    gEmitting = true;
    host->getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    gEmitting = emitting;
}

void forgetLastPass()
{
    gChange = Change();
}

} // namespace script::openhouse
