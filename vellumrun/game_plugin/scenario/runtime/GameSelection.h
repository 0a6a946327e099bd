#pragma once

namespace em5
{
class SelectionManager;
} // namespace em5

namespace script
{

// The running game's selection manager; null without a game.
em5::SelectionManager* gameSelectionManager();

} // namespace script
