#pragma once

#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"
#include "qsf/message/MessageProxy.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
class MessageParameters;
} // namespace qsf

namespace script
{

// A house whose floors are shown one at a time: up to four layers of entities (walls,
// roofs, floor slabs) shown or hidden together. The player cycles them with the
// toggle-layer command, scripts switch them; selecting an entity of a layer selects the
// house.
class OpenHouseComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit OpenHouseComponent(qsf::Prototype* prototype);

    // The house entity of the first house of the main map that the id is, or whose
    // layers, door or default layer hold it; null when none. OpenHouseMembers answers many.
    static qsf::Entity* FindOpenHouseEntity(std::uint64_t entityId);

    // Toggles until the floor index `wantedFloor` is next, at most four times.
    void SwitchToLayer(std::uint32_t wantedFloor);
    // Shows the floor `nextFloor` names and answers the floor after it.
    std::uint32_t ToggleLayer();
    void ShowLayer(std::vector<std::uint64_t> entityIds, bool show);

    void OnGameStartupFinished(const qsf::MessageParameters& parameters);
    void OnSelectionChanged(const qsf::MessageParameters& parameters);

    std::uint32_t getNumberOfLayers() const { return numberOfLayers; }
    void setNumberOfLayers(std::uint32_t layers) { numberOfLayers = layers; }
    std::uint32_t getNextFloor() const { return nextFloor; }
    void setNextFloor(std::uint32_t floor) { nextFloor = floor; }

    // Entities shown and hidden together, one list per floor.
    std::vector<std::uint64_t> layer1;
    std::vector<std::uint64_t> layer2;
    std::vector<std::uint64_t> layer3;
    std::vector<std::uint64_t> layer4;
    std::vector<std::uint64_t> defaultLayer;
    qsf::MessageProxy startupProxy;
    // The floor index the game starts with.
    std::int32_t startLayer = 0;
    // The entity that blocks the door; all bits set while none is linked.
    std::uint64_t doorEntityId = qsf::Prototype::UNINITIALIZED_ID;
    qsf::MessageProxy selectionProxy;
    // Makes the house a unit of its own at game start when it names an order info.
    std::string orderInfo;
    std::uint32_t numberOfLayers = 0;
    // 0 shows layer 1 next, 1 layer 2, 2 layer 3, 3 and above layer 4; wraps after numberOfLayers.
    std::uint32_t nextFloor = 0;

    CAMP_RTTI()

protected:
    bool onStartup() override;
    void onShutdown() override;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::OpenHouseComponent)
