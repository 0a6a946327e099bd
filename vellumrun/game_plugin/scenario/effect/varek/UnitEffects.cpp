/*
 * Builds the unit-family records from script tokens and runs them against the game's order infos,
 * the players' unit pools and the units' command lists. Most names given by a script go through
 * the handler's string-variable replacement before a lookup by NamedIdentifier, and numbers are
 * read through the handler and truncated to 32-bit ints. RegisterUnit is the one handler that
 * walks its list in resumable steps through walkList, because it may make crew persons. AddCommand
 * and RemoveCommand share changeCommandLists, which sends one selection-refresh message after all
 * units are changed.
 */
#include "scenario/effect/varek/UnitEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/effect/varek/UnitSetup.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/ScriptEntity.h"
#include "scenario/runtime/TextReading.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/action/SpawnUnitAction.h"
#include "em5/command/Command.h"
#include "em5/command/CommandContext.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/Game.h"
#include "em5/game/units/UnitPoolHelper.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/game/Command.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/message/MessageConfiguration.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace script
{

namespace varek
{

namespace
{
// The ModifyVehicleStartPersonal and SetUnitPool records share this text, so both show the same
// description.
const char* const START_PERSONAL_DESCRIPTION = "Changes the number and/or the units of the start personal";
} // namespace

// Token 1 names the entity list and token 2 the order info. Token 3 says whether to build the
// order info's start crew, with default false.
Effect* createRegisterUnit(const Tokens& tokens)
{
    auto* record = newRecord<RegisterUnitEffect>(
        "Units",
        "Connects an Orderinfo to an existing unit. Notice that the PlayerId (em5::CommandableComponent) "
        "is not affected. Will also create a MinimapIcon and can create a crew for vehicles");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "entities to register");
    record->orderInfo = readText(tokens, 2, "no_info", "OrderInfo", "order-info name (text)");
    record->spawnWithCrew = readFlag(tokens, 3, false, "SpawnWithCrew");
    return record;
}

Effect* createUnregisterUnit(const Tokens& tokens)
{
    auto* record = newRecord<UnregisterUnitEffect>("Units", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->orderInfo = readText(tokens, 2, "RTW", "OrderInfo", "");
    // The player id is kept as text and read as a number when the effect runs, so it may name a
    // variable. The default is player 0.
    record->playerId = readText(tokens, 3, "0", "PlayerId", "");
    return record;
}

Effect* createSetMaximumUnitAmount(const Tokens& tokens)
{
    auto* record =
        newRecord<SetMaximumUnitAmountEffect>("Units", "Set the maximum unit amount for a certain orderInfo");
    record->orderInfo =
        readText(tokens, 1, "DLK", "EM5 OrderInfo",
                 "Which orderInfo should be affected. Write \"All\" if you want to affect all units");
    // The amount is stored as text like the player id and is only read as a number at run time.
    record->number = readText(tokens, 2, "5", "Number", "the amount (number)");
    record->absoluteAmount =
        readFlag(tokens, 3, true, "AbsoluteAmount",
                 "If true, it will set the absolute amount, else it will add the amount to the current one");
    record->playerId = readText(tokens, 4, "0", "PlayerId", "Id of the Player. Host is always 0");
    return record;
}

Effect* createChangeUnitDepartment(const Tokens& tokens)
{
    auto* record = newRecord<ChangeUnitDepartmentEffect>("Units", "Changes the department a unit belongs to");
    record->orderName = readText(tokens, 1, "no_list", "Ordername", "OrderInfo Name");
    record->department =
        readText(tokens, 2, "fire", "Department", "Departments are fire, ambulance, police and tech");
    return record;
}

Effect* createModifyVehicleStartPersonal(const Tokens& tokens)
{
    auto* record = newRecord<ModifyVehicleStartPersonalEffect>("Units", START_PERSONAL_DESCRIPTION);
    record->vehicleOrderInfo = readText(tokens, 1, "RTW", "VehicleOrderInfo", "OrderInfo Name");
    record->personOrderInfo =
        readText(tokens, 2, "Firefighter", "PersonOrderInfo", "OrderInfo Name of the Person");
    record->newNumber = readText(tokens, 3, "1", "New Number of Personal", "New Number of Firefighters");
    // The -1 is compared exactly at run time. Any other negative count sets the personnel space to
    // 0.
    record->numberOfSeats =
        readText(tokens, 4, "-1", "Number of Seats",
                 "-1 means dont change else it will modify the number of seats to your desired number");
    return record;
}

Effect* createSetUnitPool(const Tokens& tokens)
{
    auto* record = newRecord<SetUnitPoolEffect>("Units", START_PERSONAL_DESCRIPTION);
    record->unitPool = readText(tokens, 1, "tutorial_unitpool", "UnitPool", "Unitpool Name");
    return record;
}

Effect* createAddCommand(const Tokens& tokens)
{
    auto* record =
        newRecord<AddCommandEffect>("Units", "\tAdds a Command to the unit (see em5::CommandableComponent)");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList Caller", "Units that shall get the new Command");
    record->commandName =
        readText(tokens, 2, "no_Command", "CommandName", "The name of the command you want to insert");
    return record;
}

Effect* createRemoveCommand(const Tokens& tokens)
{
    auto* record = newRecord<RemoveCommandEffect>(
        "Units", "\tRemove a Command of the given unit (see em5::CommandableComponent)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList Caller", "");
    record->commandName = readText(tokens, 2, "no_Command", "CommandName", "");
    return record;
}

Effect* createExecuteCommand(const Tokens& tokens)
{
    auto* record = newRecord<ExecuteCommandEffect>(
        "Units", "Executes a Command but only if it passes all checks. Notice there are more parameters that "
                 "might be usable later");
    record->commandName =
        readText(tokens, 1, "no_list", "CommandName",
                 "The name of the host command, like em5::EnterVehicleCommand (see the host's "
                 "command reference); commands of other plug-ins can be used as well");
    record->callerList =
        readText(tokens, 2, "no_list", "EntityList Caller",
                 "Units that shall get the new Command. List must have at least one valid caller!");
    record->targetList = readText(
        tokens, 3, "no_list", "EntityList Target",
        "The Target. The first valid entity of the list will be only considered. List can be empty!");
    // The default "0 0 0" is not empty, so the handler parses a target position unless the script
    // passes an empty text.
    record->position =
        readText(tokens, 4, "0 0 0", "Position",
                 "Rarely used parameter. But if you need to set it, do it like this \"x y z\"");
    record->automatism = readFlag(tokens, 5, false, "Automatism");
    // The named variable receives 1 or 0 from ExecuteCommand; the default name is MyVar.
    record->resultVariable = readText(tokens, 6, "MyVar", "Can Be Executed",
                                      "Sets the Varibale to 1 if it was succesfull, else to 0");
    return record;
}

Effect* createLogCommands(const Tokens& tokens)
{
    auto* record = newRecord<LogCommandsEffect>("Units", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->orderInfo = readText(tokens, 2, "UsedListName", "OrderInfo", "");
    record->playerId = readText(tokens, 3, "UnUsedListName", "PlayerId", "");
    return record;
}

} // namespace varek

namespace
{

// It returns null when no game instance exists, and findOrderInfo passes that null on.
em5::OrderInfoManager* orderInfoManager()
{
    em5::Game* game = em5::Game::getInstance();
    return game != nullptr ? &game->getOrderInfoManager() : nullptr;
}

// The order info of that name; the name is registered with the host's string hashes.
em5::OrderInfo* findOrderInfo(const std::string& name)
{
    em5::OrderInfoManager* manager = orderInfoManager();
    return manager != nullptr ? manager->getOrderInfoByIdForWriting(qsf::NamedIdentifier(name)) : nullptr;
}

// The player of that index; null for a negative index or without a game or player manager.
em5::Player* findPlayer(std::int32_t playerIndex)
{
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    return players != nullptr && playerIndex >= 0
               ? players->getPlayerByIndex(static_cast<std::uint32_t>(playerIndex))
               : nullptr;
}

// It looks the command up by the hashed name in the host's command manager and returns null
// without a host instance.
qsf::game::Command* findCommand(const std::string& name)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getCommandManager().getById(qsf::NamedIdentifier(name)) : nullptr;
}

// For each unit of the text that has an entity with a command list.
template <typename Visit>
void forEachCommandable(ScenarioHandler& handler, const Parameter& entities, Visit&& visit)
{
    // Entities without a CommandableComponent are passed over silently.
    forEachEntity(handler, entities,
                  [&visit](qsf::Entity& entity)
                  {
                      if (auto* commandable = entity.getComponent<em5::CommandableComponent>();
                          commandable != nullptr)
                      {
                          visit(*commandable);
                      }
                  });
}

// Changes the command lists with `change` (true when it changed one) and, when any changed,
// lets the game refresh the selection's command bar once.
template <typename Change>
void changeCommandLists(ScenarioHandler& handler, const Parameter& entities, const Parameter& commandName,
                        Change&& change)
{
    bool changed = false;
    forEachCommandable(handler, entities,
                       [&](em5::CommandableComponent& commandable)
                       {
                           // The command is looked up once per unit, so an unknown name logs one
                           // line for each commandable unit in the list.
                           const qsf::game::Command* command = findCommand(commandName.text());
                           if (command == nullptr)
                           {
                               VELLUMRUN_LOG(qsf::LOG_INFO, commandName.text() << " cant be found");
                               return;
                           }
                           // `change` runs first, so it is called for every unit even after one
                           // has already changed. Writing `changed || change(...)` would
                           // short-circuit past the rest.
                           changed = change(commandable.getCommandIds(), command->getId()) || changed;
                       });
    // The refresh message goes out at most once per effect. It is not sent when every list was
    // left as it was, for example when AddCommand finds the command already on each unit.
    if (qsf::Qsf* host = qsf::Qsf::instance(); changed && host != nullptr)
    {
        host->getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    }
}

// The difference that takes the pool's maximum for the order info to `amount`, or to the maximum
// plus `amount` when it is added. Worked out in 64 bits and the maximum kept within 0 to the
// int range, so neither an extreme amount nor an extreme maximum wraps.
int amountChange(const em5::UnitPool& pool, const em5::OrderInfo& orderInfo, int amount, bool absolute)
{
    // Example with a current maximum of 3: absolute 5 gives wanted 5 and a change of +2. Relative
    // -10 gives wanted -7, held at 0, so the change is -3. Absolute -4 likewise gives -3.
    const std::int64_t current = pool.getNumberMaxAvailable(orderInfo);
    const std::int64_t wanted = absolute ? std::int64_t{amount} : current + amount;
    const std::int64_t maximum = std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp<std::int64_t>(maximum - current, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool isListedBySpawnPoint(const std::string& orderInfoName)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return false;
    }
    // It scans every unit spawn point on the main map and matches the name exactly, case included.
    // Callers in a loop pay one full scan per name.
    for (const em5::UnitSpawnPointComponent* spawnPoint :
         qsf::ComponentMapQuery(host->getMainMap()).getAllInstancesById<em5::UnitSpawnPointComponent>())
    {
        const std::vector<std::string>& list = spawnPoint->getList();
        if (std::find(list.begin(), list.end(), orderInfoName) != list.end())
        {
            return true;
        }
    }
    return false;
}

em5::units::Department departmentOf(const std::string& word)
{
    // The comparison is exact and case-sensitive. Any other word, including an empty one, gives
    // DEPARTMENT_NONE.
    if (word == "fire")
        return em5::units::DEPARTMENT_FIRE;
    if (word == "ambulance")
        return em5::units::DEPARTMENT_AMBULANCE;
    if (word == "police")
        return em5::units::DEPARTMENT_POLICE;
    if (word == "tech")
        return em5::units::DEPARTMENT_TECH;
    return em5::units::DEPARTMENT_NONE;
}

// How many persons the entry of `personName` may ask for, so the whole crew stays within its most.
std::uint32_t crewLeftFor(const em5::OrderInfo& vehicle, const std::string& personName)
{
    // The sum is kept in 64 bits so many large counts cannot wrap. The entry being set is left out
    // because its count is the one being replaced. Example: others totalling 4 leave MAX_CREW_SIZE
    // - 4, and others at or above the maximum leave 0.
    std::uint64_t others = 0;
    for (const auto& [name, count] : vehicle.getStartPersonnelList())
    {
        others += name != personName ? count : 0;
    }
    return static_cast<std::uint32_t>(varek::MAX_CREW_SIZE -
                                      std::min<std::uint64_t>(others, varek::MAX_CREW_SIZE));
}

// A number as the script gave it: the text when it is one, else the variable's name and value.
std::string givenNumber(ScenarioHandler& handler, const Parameter& number)
{
    float value = 0.0f;
    // Example: "5" is returned as is, while a variable name MyVar holding 3 gives "MyVar (3)".
    if (convertsToFloat(number.text(), value))
    {
        return number.text();
    }
    std::ostringstream text;
    text << number.text() << " (" << number.number(handler) << ")";
    return text.str();
}

} // namespace

void ScenarioEffects_Varek::RegisterUnit(varek::RegisterUnitEffect& record, const EffectContext& context)
{
    // It needs the game, the order info and player 0, which every unit here is set up with. If any
    // of them is missing, nothing is registered.
    em5::Game* game = em5::Game::getInstance();
    em5::OrderInfo* orderInfo = findOrderInfo(handler->ReplaceStringVariable(record.orderInfo.text()));
    em5::Player* host = findPlayer(0);
    if (game == nullptr || orderInfo == nullptr || host == nullptr)
    {
        return;
    }
    em5::PlayerManager* players = game->getPlayerManager();
    em5::Player* local = players != nullptr ? players->getLocalPlayer() : nullptr;
    // The crew is built only when asked for and a local player exists, since makeCrewPerson is
    // given the local player. Otherwise the crew is empty and each unit is a single step.
    const varek::StartCrew crew =
        record.spawnWithCrew && local != nullptr ? varek::startCrewOf(*game, *orderInfo) : varek::StartCrew();
    // Each unit is a run of steps, its set-up and then each person of its crew, so that a limit that
    // stops the effect midway has it go on from the person it could not make.
    std::size_t steps = 1;
    // Example: a start crew of 2 of one person and 1 of another gives steps = 4. With 3 ids the
    // walk covers 12 positions, and positions 0, 4 and 8 are the unit set-ups.
    for (const auto& entry : crew)
    {
        steps += entry.second;
    }
    // ids is a local vector, so the walk indexes a fixed list for this call.
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    // Steps before it are passed over: those of a unit that is none, or of a crew entry whose prefab
    // makes no person.
    std::size_t passTo = 0;
    // walkList gets one position per step. The lambda returns true to go on and false when a
    // person could not be made.
    walkList(record, context, ids.size() * steps,
             [&](std::size_t at)
             {
                 if (at < passTo)
                 {
                     return true;
                 }
                 // unitStart is the first step of the unit's run, and ids[at / steps] is its id.
                 // Example with steps = 4: at = 6 gives unitStart 4 and ids[1].
                 const std::size_t unitStart = at - at % steps;
                 qsf::Entity* unit = findMainMapEntity(ids[at / steps]);
                 if (unit == nullptr || unit->getComponent<em5::CommandableComponent>() == nullptr)
                 {
                     // Moving passTo to the end of the run leaves a missing or non-commandable
                     // unit with neither set-up nor crew.
                     passTo = unitStart + steps;
                     return true;
                 }
                 // The set-up runs once per unit, at the first step of its run, before any of its
                 // crew.
                 if (at == unitStart)
                 {
                     em5::SpawnUnitAction::setupCreatedEntityAsUnit(*unit, *orderInfo, *host);
                     varek::registerMiniMapIcon(*game, *unit, *orderInfo);
                     return true;
                 }
                 // entryEnd adds each crew entry's count until it passes at. Example with entries
                 // of 2 and 1 and unitStart 4: at 6 ends in the first entry (end 7), and at 7 ends
                 // in the second (end 8). The loop relies on at lying inside the run, which the
                 // walk size ensures.
                 std::size_t entryEnd = unitStart + 1;
                 const em5::OrderInfo* personInfo = nullptr;
                 for (auto entry = crew.begin(); personInfo == nullptr; ++entry)
                 {
                     entryEnd += entry->second;
                     personInfo = at < entryEnd ? entry->first : nullptr;
                 }
                 const MadeEntity made =
                     makeScriptEntity(record.name.str(),
                                      [&] {
                                          return varek::makeCrewPerson(qsf::Qsf::instance()->getMainMap(),
                                                                       *unit, *personInfo, *local);
                                      });
                 // A refused entity ends the step with false, so this person is the one to make
                 // when the walk goes on.
                 if (made.refused)
                 {
                     return false;
                 }
                 // The prefab is the same for every person of the entry: none now makes none later.
                 if (made.entity == nullptr)
                 {
                     passTo = entryEnd;
                 }
                 return true;
             });
}

void ScenarioEffects_Varek::UnregisterUnit(varek::UnregisterUnitEffect& record, const EffectContext&)
{
    // The player comes from the id truncated to 32 bits. The order info is looked up only when the
    // player exists, so one null check covers both.
    em5::Player* player = findPlayer(truncateToInt32(record.playerId.number(*handler)));
    const em5::OrderInfo* orderInfo =
        player != nullptr ? findOrderInfo(handler->ReplaceStringVariable(record.orderInfo.text())) : nullptr;
    if (orderInfo == nullptr)
    {
        return;
    }
    // Each id goes to the pool as given, without being looked up in the map first.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        player->getUnitPool().unregisterUnitInMap(*orderInfo, id);
    }
}

void ScenarioEffects_Varek::SetMaximumUnitAmount(varek::SetMaximumUnitAmountEffect& record,
                                                 const EffectContext&)
{
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    if (players == nullptr)
    {
        return;
    }
    // The amount is truncated to 32 bits here and widened to 64 bits again inside amountChange.
    const std::int32_t amount = truncateToInt32(record.number.number(*handler));
    const std::int32_t playerIndex = truncateToInt32(record.playerId.number(*handler));
    // Negative indexes and indexes above the number of players return here.
    if (playerIndex < 0 || static_cast<std::size_t>(playerIndex) > players->getAllPlayers().size())
    {
        return;
    }
    em5::Player* player = findPlayer(playerIndex);
    if (player == nullptr)
    {
        return;
    }
    em5::UnitPool& pool = player->getUnitPool();
    const std::string name = handler->ReplaceStringVariable(record.orderInfo.text());
    // The name "All" is compared exactly, after string-variable replacement.
    if (name != "All")
    {
        const em5::OrderInfo* orderInfo = findOrderInfo(name);
        if (orderInfo == nullptr)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "SetMaximumUnitAmount: cant find orderinfo: \"" << name << "\".");
            return;
        }
        // A change of 0 makes no pool call here, while the All branch below passes it on.
        if (const int change = amountChange(pool, *orderInfo, amount, record.absoluteAmount); change != 0)
        {
            pool.increaseNumberAvailable(name, change);
        }
        return;
    }
    // Each listed order info is looked up again by name to get the writable one, and only those
    // that some spawn point lists are changed.
    for (const em5::OrderInfo* listed : game->getOrderInfoManager().getElements())
    {
        const em5::OrderInfo* orderInfo = findOrderInfo(listed->getName());
        if (orderInfo != nullptr && isListedBySpawnPoint(orderInfo->getName()))
        {
            pool.increaseNumberAvailable(orderInfo->getName(),
                                         amountChange(pool, *orderInfo, amount, record.absoluteAmount));
        }
    }
}

void ScenarioEffects_Varek::ChangeUnitDepartment(varek::ChangeUnitDepartmentEffect& record,
                                                 const EffectContext&)
{
    if (em5::OrderInfo* orderInfo = findOrderInfo(handler->ReplaceStringVariable(record.orderName.text()));
        orderInfo != nullptr)
    {
        // The department word is used without string-variable replacement.
        orderInfo->setDepartment(departmentOf(record.department.text()));
    }
}

void ScenarioEffects_Varek::ModifyVehicleStartPersonal(varek::ModifyVehicleStartPersonalEffect& record,
                                                       const EffectContext&)
{
    em5::OrderInfo* vehicle = findOrderInfo(handler->ReplaceStringVariable(record.vehicleOrderInfo.text()));
    const std::string personName = handler->ReplaceStringVariable(record.personOrderInfo.text());
    const em5::OrderInfo* person = vehicle != nullptr ? findOrderInfo(personName) : nullptr;
    if (person == nullptr)
    {
        return;
    }
    // A negative count would wrap to billions of persons; none is the closest sense. The other
    // entries keep their counts, and this one gets what is left of the whole crew's most.
    const std::int32_t number = truncateToInt32(record.newNumber.number(*handler));
    // Example: -3 becomes 0. A count of 4 is cut to what crewLeftFor leaves when that is less, and
    // the cut is logged below.
    const auto count = static_cast<std::uint32_t>(std::max(number, 0));
    const std::uint32_t kept = std::min(count, crewLeftFor(*vehicle, personName));
    if (kept != count)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "ModifyVehicleStartPersonal: the start personnel "
                                            << personName << " of " << vehicle->getName() << " is " << kept
                                            << ", not " << givenNumber(*handler, record.newNumber)
                                            << ": a whole crew makes at most " << varek::MAX_CREW_SIZE
                                            << " persons");
    }
    if (kept > 0 && person->getPrefabAsset().getAsset() == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "ModifyVehicleStartPersonal: order info "
                                            << vehicle->getName() << ": its start personnel " << personName
                                            << " has an order info without a prefab, so its crew gets no "
                                            << personName);
    }
    // insert_or_assign replaces the count of an existing entry or adds a new one, and .second is
    // true only when it added one.
    const bool added = vehicle->getStartPersonnelListForWriting().insert_or_assign(personName, kept).second;
    // The vehicle had no such person in its crew yet; the entry is added all the same.
    if (added)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "cant find OI");
    }
    const float seats = record.numberOfSeats.number(*handler);
    // The value is compared exactly to -1. Any other value is truncated and held at 0 or above, so
    // -2 gives a space of 0.
    if (seats != -1.0f)
    {
        vehicle->setPersonnelSpace(static_cast<std::uint32_t>(std::max(truncateToInt32(seats), 0)));
    }
}

void ScenarioEffects_Varek::SetUnitPool(varek::SetUnitPoolEffect& record, const EffectContext&)
{
    em5::UnitPoolHelper::setUnitPoolForLocalPlayer(handler->ReplaceStringVariable(record.unitPool.text()));
}

void ScenarioEffects_Varek::AddCommand(varek::AddCommandEffect& record, const EffectContext&)
{
    changeCommandLists(*handler, record.entityList, record.commandName,
                       [](std::vector<std::uint32_t>& commandIds, std::uint32_t commandId)
                       {
                           // A command that is already present counts as no change, so adding it
                           // twice neither duplicates it nor refreshes the selection.
                           if (std::find(commandIds.begin(), commandIds.end(), commandId) != commandIds.end())
                           {
                               return false;
                           }
                           // New commands go at the front of the list.
                           commandIds.insert(commandIds.begin(), commandId);
                           return true;
                       });
}

void ScenarioEffects_Varek::RemoveCommand(varek::RemoveCommandEffect& record, const EffectContext&)
{
    changeCommandLists(*handler, record.entityList, record.commandName,
                       [](std::vector<std::uint32_t>& commandIds, std::uint32_t commandId)
                       {
                           // Only the first occurrence is removed.
                           const auto found = std::find(commandIds.begin(), commandIds.end(), commandId);
                           if (found == commandIds.end())
                           {
                               return false;
                           }
                           commandIds.erase(found);
                           return true;
                       });
}

void ScenarioEffects_Varek::ExecuteCommand(varek::ExecuteCommandEffect& record, const EffectContext&)
{
    // The command name is used as given, without string-variable replacement.
    const std::string& name = record.commandName.text();
    // fail logs the line and writes 0 to the result variable; every early return below goes
    // through it.
    const auto fail = [&](const std::string& line)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, line);
        record.resultVariable.setNumber(*handler, 0.0f);
    };
    // The context lives until the end of this call, and execute gets it by reference.
    const auto context = std::make_unique<em5::CommandContext>();
    forEachEntity(*handler, record.callerList,
                  [&context](qsf::Entity& caller) { context->mCallers.push_back(&caller); });
    if (context->mCallers.empty())
    {
        fail("ExecuteCommand: cant find a valid Caller in your given variable");
        return;
    }
    // The first caller of the list is the one checkCaller sees.
    context->mCaller = context->mCallers.front();
    context->mTargetEntity = nullptr;
    // Only the first id that names an existing main-map entity becomes the target. If no id does,
    // the target stays null.
    for (const std::uint64_t id : record.targetList.copyIds(*handler))
    {
        if (qsf::Entity* target = findMainMapEntity(id); target != nullptr)
        {
            context->mTargetEntity = target;
            break;
        }
    }
    if (!record.position.empty())
    {
        glm::vec3 position(0.0f);
        // An unreadable position falls back to the origin, with a log line, so a target position
        // is still set.
        if (!handler->SplitVecInXYZ(record.position.text(), position.x, position.y, position.z))
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "ExecuteCommandEffect: cant read your Position argument.");
            position = glm::vec3(0.0f);
        }
        context->mTargetPosition = position;
    }
    context->mIsAutomatism = record.automatism;

    qsf::Qsf* host = qsf::Qsf::instance();
    auto* command = host != nullptr
                        ? host->getCommandManager().getCommandById<em5::Command>(qsf::NamedIdentifier(name))
                        : nullptr;
    if (command == nullptr)
    {
        fail("Command: " + name + " is not valid");
        return;
    }
    // The checks run in this order and stop at the first one that fails.
    if (!command->checkAvailable())
    {
        fail("Command did not passed the check \"checkAvailable\": " + name);
        return;
    }
    if (!command->checkCaller(*context->mCaller))
    {
        fail("Command did not passed the check \"checkCaller\": " + name);
        return;
    }
    if (!command->checkContext(*context))
    {
        fail("Command did not passed the check \"checkContext\": " + name);
        return;
    }
    // The result is written before execute runs, so 1 means the checks passed and says nothing
    // about what the command then did.
    record.resultVariable.setNumber(*handler, 1.0f);
    command->execute(*context);
}

void ScenarioEffects_Varek::LogCommands(varek::LogCommandsEffect& record, const EffectContext&)
{
    forEachCommandable(*handler, record.entityList,
                       [](const em5::CommandableComponent& commandable)
                       {
                           qsf::Qsf* host = qsf::Qsf::instance();
                           // Each id on the list is logged, as its command's name when the host
                           // knows the id and as the bare number otherwise.
                           for (const std::uint32_t commandId : commandable.getCommandIds())
                           {
                               const qsf::game::Command* command =
                                   host != nullptr ? host->getCommandManager().getById(commandId) : nullptr;
                               if (command != nullptr)
                               {
                                   VELLUMRUN_LOG(qsf::LOG_INFO, "valid " << command->getName());
                               }
                               else
                               {
                                   VELLUMRUN_LOG(qsf::LOG_INFO, "invalid " << commandId);
                               }
                           }
                       });
}

} // namespace script
