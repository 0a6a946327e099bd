/*
 * Resets per-game state in place: players keep their indices while their pools are rebuilt empty,
 * and absent managers are skipped.
 */
#include "em5/game/Game.h"

namespace em5
{

void Game::startNewGame()
{
    if (mPlayerManager != nullptr)
    {
        mPlayerManager->resetUnitPools();
    }
    if (mSelectionManager != nullptr)
    {
        mSelectionManager->clearSelection();
    }
    mOrderInfoManager = OrderInfoManager();
    mMiniMapIconRegistrationLogic = MiniMapIconRegistrationLogic();
    mSimulation.getSpawnPoolManager().forgetLastDraw();
}

} // namespace em5
