#pragma once

namespace script
{

class OpenHouseComponent;

namespace openhouse
{

// Answers a selection change for `house`'s handler. When an entity of the house's layers is
// selected and may be passed on, the whole selection is passed on at once, through every
// armed house of the main map: from an entity of a layer to its house, from a house on
// another house's layer to that house, and so on; then the change is emitted once more.
// Within one change the selection never goes back to an entity it was passed on from, and
// no entity passes it to itself, so houses in their own or each other's layers settle. A
// pass costs time and memory in proportion to the houses and their layers, and no stack.
void passSelectionOn(const OpenHouseComponent& house);

// A new game starts with no selection change under way.
void forgetLastPass();

} // namespace openhouse

} // namespace script
