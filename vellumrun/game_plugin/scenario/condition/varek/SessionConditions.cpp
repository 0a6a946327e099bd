// Conditions on the game session and its GUI: ChangeMouseIconConditional, GetLocalPlayerId,
// IsGameMode and IsModActive.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/mod/ModSystem.h"
#include "em5/plugin/Plugin.h"
#include "multiplayer/Peers.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/TextTables.h"

namespace script
{

// Token 1 is the icon name. Its default "no_icon" is the marker that ChangeMouseIconConditional
// reads as leaving the cursor alone.
Condition* ChangeMouseIconConditionalCondition::create(const ConditionTokens& tokens)
{
    auto* record = new ChangeMouseIconConditionalCondition();
    record->category = "General";
    record->description =
        "Changes the mouse cursor icon. Make sure that this condition is only reached if you "
        "want the mouse cursor to change. Returns always true";
    record->mouseIcon = getParameter<std::string>(
        tokens, 1, "no_icon", "MouseIcon",
        "Name of the Icon. Example : cool_with_extinguisher - Icons must exist in default.rml");
    return record;
}

bool ScenarioConditions_Varek::ChangeMouseIconConditional(ChangeMouseIconConditionalCondition& record,
                                                          const ConditionContext&)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    // The cursor is set only when a real icon name was given and the GUI instance exists;
    // otherwise nothing changes.
    if (record.mouseIcon != "no_icon" && gui != nullptr)
    {
        gui->setMouseCursor(record.mouseIcon.text());
    }
    // The result is true whatever happened, so the cursor change is a side effect of reaching this
    // condition, not a test.
    return true;
}

bool ScenarioConditions_Varek::GetLocalPlayerId(GetLocalPlayerIdCondition& record, const ConditionContext&)
{
    // The index is cast to float to be compared with the record's number. For example, local index
    // 1 with PlayerIndex 1 and operator "==" gives true.
    const em5::Player* local = multiplayer::localPlayerOfGame();
    // A session without a local player has no index to compare.
    return local != nullptr &&
           applyComparison(static_cast<float>(local->getPlayerIndex()), record.playerIndex.number(*handler),
                           record.operatorText.comparison());
}

Condition* IsGameModeCondition::create(const ConditionTokens& tokens)
{
    auto* record = new IsGameModeCondition();
    record->category = "General";
    record->description = "Returns true if one of the selected game modes is currently running";
    // Tokens 1 to 5 hold one flag per game mode. With no tokens, endless and challenge are true
    // and the rest false, so the condition holds only in those two modes.
    record->endless = getParameter<bool>(tokens, 1, true, "Endless", "Singleplayer endless mode");
    record->challenge = getParameter<bool>(tokens, 2, true, "Challenge", "Singleplayer endless mode");
    record->campaign = getParameter<bool>(tokens, 3, false, "Campaign", "Singleplayer endless mode");
    record->multiplayerCoop =
        getParameter<bool>(tokens, 4, false, "Multiplayer_Coop", "Multiplayer_Coop mode");
    record->multiplayerCompetive =
        getParameter<bool>(tokens, 5, false, "Multiplayer_Competive", "Multiplayer competive");
    return record;
}

bool ScenarioConditions_Varek::IsGameMode(IsGameModeCondition& record, const ConditionContext&)
{
    em5::Game* game = em5::Game::getInstance();
    // Without a running game, no mode can match.
    if (game == nullptr)
    {
        return false;
    }
    // The running mode picks exactly one flag. For example, in campaign with campaign false the
    // result is false, even if every other flag is true.
    switch (game->getGameSessionConfiguration().getGameModeType())
    {
    case em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN:
        return record.campaign;
    case em5::GameSessionConfiguration::GAME_MODE_ENDLESS:
        return record.endless;
    case em5::GameSessionConfiguration::GAME_MODE_CHALLENGE:
        return record.challenge;
    case em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COOP:
        return record.multiplayerCoop;
    case em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COMPETITIVE:
        return record.multiplayerCompetive;
    // Any mode value not listed above fails, whatever the flags say.
    default:
        return false;
    }
}

Condition* IsModActiveCondition::create(const ConditionTokens& tokens)
{
    auto* record = new IsModActiveCondition();
    record->category = "General";
    record->description =
        "Returns true if the given mod is active. Have a look into the Log to get the modname "
        "(in case you dont know)";
    // Token 1 is the mod name; its default is the literal "ModName".
    record->modName = getParameter<std::string>(tokens, 1, "ModName", "ModName",
                                                "The name of the mod you are watching for");
    return record;
}

bool ScenarioConditions_Varek::IsModActive(IsModActiveCondition& record, const ConditionContext&)
{
    em5::Plugin* gameModule = em5::Plugin::getInstance();
    // With no plugin instance there is no mod system to ask, so the result is false.
    if (gameModule == nullptr)
    {
        return false;
    }
    // Entries are key/value pairs and only the value is used. The scan stops at the first match.
    for (const auto& entry : gameModule->getModSystem().getMods())
    {
        const em5::Mod& mod = entry.second;
        // A mounted but disabled mod does not count, and neither does an enabled one that is not
        // mounted.
        if (mod.isMounted() && mod.isEnabled() && mod.getName() == record.modName)
        {
            return true;
        }
    }
    return false;
}

} // namespace script
