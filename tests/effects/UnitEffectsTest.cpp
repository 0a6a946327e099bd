/*
 * Tests the unit effects: registering and unregistering units, unit maxima, departments, start
 * crews, the pool name, command lists, running a command and logging commands. The fixture
 * switches the host to game mode and sets up order infos. RTW has two Paramedics and one Ghost,
 * and Ghost has no order info. Paramedic has the person prefab, which carries an ActionComponent.
 * DLK and Firefighter have none. The local pool's maxima start at 4, 2 and 6, and a ProbeCommand
 * is registered under the enter-vehicle hash. Crew tests depend on the UpdateBudget share of
 * entities that one update may create.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "UpdateBudgetSpent.h"

#include "scenario/effect/varek/UnitSetup.h"

#include "em5/action/EnterVehicleAction.h"
#include "em5/command/Command.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/MapDescription.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using Tokens = std::vector<std::string>;

// A command whose checks answer as the test says and that keeps the context it ran with.
class ProbeCommand : public em5::Command
{
public:
    // Registered under the hash of its name, so effects that look a command up by name reach this
    // probe.
    explicit ProbeCommand(qsf::game::CommandManager* manager, const std::string& name)
        : em5::Command(manager, qsf::StringHash(name))
    {
    }

    // Each check answers with a flag, so a test can make one step fail and see which message the
    // effect logs.
    bool checkAvailable() override { return available; }
    bool checkCaller(qsf::Entity&) override { return callerFits; }
    bool checkContext(const em5::CommandContext&) override { return contextFits; }
    void execute(const em5::CommandContext& context) override
    {
        ++executed;
        // The context is copied, so a test can inspect it after the effect has returned.
        lastContext = context;
    }

    bool available = true;
    bool callerFits = true;
    bool contextFits = true;
    int executed = 0;
    em5::CommandContext lastContext;
};

class UnitEffectsTest : public EffectsFixture
{
protected:
    UnitEffectsTest()
    {
        host().setMode(qsf::HostMode::GAME);
        game = em5::Game::getInstance();
        // Giving the person prefab an ActionComponent lets crew members made from it carry the
        // enter-vehicle action that the tests inspect.
        host().getPrefabManager().addPrefab("em5/prefab/person", {"qsf::ActionComponent"});
        em5::OrderInfo& rtw = game->getOrderInfoManager().addOrderInfo("RTW");
        rtw.setMiniMapIconType("UNIT_VEHICLE");
        // Ghost has no order info, so this entry makes nobody, and RTW's crew comes to two
        // Paramedics.
        rtw.setStartPersonnel("Paramedic", 2);
        rtw.setStartPersonnel("Ghost", 1);
        game->getOrderInfoManager()
            .addOrderInfo("Paramedic")
            .setPrefabAsset(qsf::AssetProxy("em5/prefab/person"));
        game->getOrderInfoManager().addOrderInfo("DLK");
        game->getOrderInfoManager().addOrderInfo("Firefighter");
        // Starting maxima; the SetMaximumUnitAmount tests set or add to RTW's 4.
        pool().setNumberMaxAvailable("RTW", 4);
        pool().setNumberMaxAvailable("DLK", 2);
        pool().setNumberMaxAvailable("Firefighter", 6);
        // Registering the string lets the hash turn back into its name, as in LogCommands' "valid
        // em5::EnterVehicleCommand", while an unregistered 77 is printed as a number.
        qsf::StringHashManager::registerStringHash("em5::EnterVehicleCommand",
                                                   qsf::StringHash("em5::EnterVehicleCommand"));
        // addCommand returns the command it now holds, which is the ProbeCommand just made; the
        // pointer is kept to set its flags and read its results.
        command = static_cast<ProbeCommand*>(&host().getCommandManager().addCommand(
            std::make_unique<ProbeCommand>(&host().getCommandManager(), "em5::EnterVehicleCommand")));
        // Clears what setup logged, so tests count only the lines their own runs produce.
        log().clear();
    }

    // Player index 0 is the pool that SetUnitPool and SetMaximumUnitAmount change when no player
    // is given.
    em5::UnitPool& pool(std::uint32_t player = 0)
    {
        return game->getPlayerManager()->getPlayerByIndex(player)->getUnitPool();
    }
    em5::OrderInfo& orderInfo(const std::string& name)
    {
        return *game->getOrderInfoManager().getOrderInfoById(qsf::StringHash(name));
    }
    // An entity at the origin with a CommandableComponent holding the given command ids, in order.
    qsf::Entity& commandable(std::vector<std::uint32_t> commandIds = {})
    {
        qsf::Entity& entity = placeEntity(0.0f);
        entity.createComponent<em5::CommandableComponent>()->getCommandIds() = std::move(commandIds);
        return entity;
    }
    static std::vector<std::uint32_t> commandsOf(const qsf::Entity& entity)
    {
        return entity.getComponent<em5::CommandableComponent>()->getCommandIds();
    }
    // Counts every selection-change message emitted since the test began, so the count only grows
    // across runs.
    std::size_t selectionMessages()
    {
        std::size_t count = 0;
        for (const auto& emitted : host().getMessageSystem().getEmittedMessages())
        {
            count += emitted.configuration.getMessageId() == em5::Messages::EM5_CHANGE_SELECTION ? 1 : 0;
        }
        return count;
    }
    float number(const std::string& name) { return handler->GetNumericValue(name); }

    static constexpr std::uint32_t ENTER = qsf::StringHash("em5::EnterVehicleCommand");
    em5::Game* game = nullptr;
    ProbeCommand* command = nullptr;
};

TEST_F(UnitEffectsTest, RegisterUnitMakesCommandablesUnitsWithIconAndCrew)
{
    qsf::Entity& vehicle = commandable();
    qsf::Entity& plain = placeEntity(0.0f);
    handler->SetStringVariable("Kind", "RTW");

    // 4242 matches no entity and is skipped; plain has no CommandableComponent, so only vehicle
    // becomes a unit. "svar(Kind" resolves to RTW, and the last token asks for a crew.
    run({"RegisterUnit", idText({&vehicle, &plain}) + " 4242", "svar(Kind", "true"});

    EXPECT_TRUE(em5::EntityHelper(vehicle).isSquadVehicle());
    EXPECT_EQ(vehicle.getComponent<em5::CommandableComponent>()->getUnitType(), qsf::StringHash("RTW"));
    EXPECT_FALSE(em5::EntityHelper(plain).isSquadVehicle());
    const auto& icons = game->getMiniMapIconRegistrationLogic().getRegistrations();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].entityId, vehicle.getId());
    EXPECT_EQ(icons[0].iconType, em5::MiniMapIconType::UNIT_VEHICLE);
    // Two paramedics; the ghost has no order info.
    const std::vector<qsf::Entity*> entities = host().getMainMap().getEntities();
    ASSERT_EQ(entities.size(), 4u);
    for (const qsf::Entity* person : {entities[2], entities[3]})
    {
        EXPECT_TRUE(em5::EntityHelper(*person).isSquadPerson());
        const auto* enter = dynamic_cast<const em5::EnterVehicleAction*>(
            person->getComponent<qsf::ActionComponent>()->getCurrentAction());
        ASSERT_NE(enter, nullptr);
        EXPECT_EQ(enter->getVehicleId(), vehicle.getId());
        // Each crew member is given an action to enter this vehicle through door type 2.
        EXPECT_EQ(enter->getDoorType(), 2u);
    }
}

// However large the counts the order info holds, a whole crew makes at most the most a map may ask
// for, and an entry whose person cannot be made makes none.
TEST_F(UnitEffectsTest, AWholeCrewMakesAtMostTheMostAMapMayAskFor)
{
    // Ties the effect's crew cap to the cap the map reader uses, so both limit a crew to the same
    // number.
    static_assert(script::varek::MAX_CREW_SIZE == qsf::mapfile::MAX_CREW_SIZE);
    game->getOrderInfoManager().addOrderInfo("Doctor").setPrefabAsset(qsf::AssetProxy("em5/prefab/person"));
    game->getOrderInfoManager().addOrderInfo("Phantom").setPrefabAsset(qsf::AssetProxy("em5/prefab/none"));
    // The entries ask for 600, then the largest unsigned 32-bit count twice, and Phantom's prefab
    // is not known to the prefab manager; the map ends with just the vehicle plus MAX_CREW_SIZE
    // persons and no log line.
    orderInfo("RTW").setStartPersonnel("Doctor", 600);
    orderInfo("RTW").setStartPersonnel("Paramedic", 4294967295u);
    orderInfo("RTW").setStartPersonnel("Phantom", 4294967295u);
    qsf::Entity& vehicle = commandable();

    run({"RegisterUnit", idText({&vehicle}), "RTW", "true"});

    EXPECT_EQ(host().getMainMap().getEntityCount(), 1u + script::varek::MAX_CREW_SIZE);
    EXPECT_TRUE(logTexts().empty());
}

// A try at a person takes its share of the update's most, made or not: trying on through an entry
// that makes nobody would spend the most on nobody and leave the later vehicles without their crews.
TEST_F(UnitEffectsTest, ACrewEntryStopsAtItsFirstPersonThatCannotBeMade)
{
    // Nurse has no prefab, so its 998 tries make nobody; three vehicles with two Paramedics each
    // give 3 + 6 = 9 entities.
    game->getOrderInfoManager().addOrderInfo("Nurse");
    orderInfo("RTW").setStartPersonnel("Nurse", 998);
    const std::vector<const qsf::Entity*> vehicles{&commandable(), &commandable(), &commandable()};

    run({"RegisterUnit", idText(vehicles), "RTW", "true"});

    // Each vehicle's two paramedics.
    EXPECT_EQ(host().getMainMap().getEntityCount(), 9u);
    EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());
}

// The crews of all the vehicles share the update's most; the run stops at it with one error, and the
// next update starts afresh.
TEST_F(UnitEffectsTest, OneRegisterUnitMakesAtMostTheMostOfOneUpdate)
{
    orderInfo("RTW").setStartPersonnel("Paramedic", script::varek::MAX_CREW_SIZE);
    const std::size_t most = script::UpdateBudget::MAX_ENTITIES;
    const std::string stopped = effects_testing::entitiesSpent("RegisterUnit");
    struct Case
    {
        std::size_t vehicles;
        std::size_t persons;
        std::vector<std::string> errors;
    };
    // First case: whole crews that fill the budget, with no error. Second and third: more vehicles
    // than whole crews fit, so creation stops at the budget with one error, and persons stay at
    // most.
    const std::vector<Case> cases{
        {most / script::varek::MAX_CREW_SIZE, most, {}},
        {most / script::varek::MAX_CREW_SIZE + 1, most, {stopped}},
        {50, most, {stopped}},
    };
    for (const Case& c : cases)
    {
        host().getMainMap().clear();
        log().clear();
        // Starts a fresh update, so each case begins with the whole budget.
        script::UpdateBudget::get().startUpdate();
        std::vector<const qsf::Entity*> vehicles;
        for (std::size_t made = 0; made < c.vehicles; ++made)
        {
            vehicles.push_back(&commandable());
        }

        run({"RegisterUnit", idText(vehicles), "RTW", "true"});

        EXPECT_EQ(host().getMainMap().getEntityCount(), c.vehicles + c.persons) << c.vehicles;
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), c.errors) << c.vehicles;
    }
}

// Crews past the update's most: the effect goes on in the next update from the person it could not
// make, each vehicle set up once and crewed whole, and the effect after it runs then.
TEST_F(UnitEffectsTest, RegisterUnitStoppedMidwayGoesOnFromThePersonItCouldNotMake)
{
    orderInfo("RTW").setStartPersonnel("Paramedic", script::varek::MAX_CREW_SIZE);
    const std::vector<const qsf::Entity*> vehicles{&commandable(), &commandable(), &commandable()};
    // The first update makes two whole crews and stops; the second makes the third crew, and only
    // then does DoLogEntry log "after". The lambda records both counts after each update.
    script::UpdateBudget::get().reset();
    std::vector<std::size_t> entities;
    std::vector<std::size_t> after;
    runAsTrigger({{"RegisterUnit", idText(vehicles), "RTW", "true"}, {"DoLogEntry", "INFO", "after"}},
                 [&]
                 {
                     entities.push_back(host().getMainMap().getEntityCount());
                     after.push_back(infoLines().size());
                 });
    const std::size_t crew = script::varek::MAX_CREW_SIZE;
    EXPECT_EQ(entities, (std::vector<std::size_t>{3 + 2 * crew, 3 + 3 * crew}));
    EXPECT_EQ(after, (std::vector<std::size_t>{0, 1}));
    for (const qsf::Entity* vehicle : vehicles)
    {
        EXPECT_TRUE(em5::EntityHelper(*vehicle).isSquadVehicle());
    }
    // Running out of budget logs one error, even though the effect goes on in the next update.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::entitiesSpent("RegisterUnit")});
}

TEST_F(UnitEffectsTest, RegisterUnitWithoutCrewOrWithAnUnknownOrderInfo)
{
    qsf::Entity& vehicle = commandable();
    // An unknown order info leaves the vehicle unregistered. RTW without the crew token registers
    // it but makes nobody, so the map holds only the vehicle and nothing is logged.
    run({"RegisterUnit", idText({&vehicle}), "Unknown", "true"});
    EXPECT_FALSE(em5::EntityHelper(vehicle).isSquadVehicle());
    run({"RegisterUnit", idText({&vehicle}), "RTW"});
    EXPECT_TRUE(em5::EntityHelper(vehicle).isSquadVehicle());
    EXPECT_EQ(host().getMainMap().getEntityCount(), 1u);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(UnitEffectsTest, UnregisterUnitTakesTheIdsOutOfThatPlayersPool)
{
    game->getPlayerManager()->addPlayer(2);
    pool(2).registerUnitInMap(orderInfo("RTW"), 7);
    pool(2).registerUnitInMap(orderInfo("RTW"), 8);
    pool(0).registerUnitInMap(orderInfo("RTW"), 7);

    // 9 is not in player 2's list and is ignored; player 5 does not exist and Unknown names no
    // order info, so the last two runs change nothing.
    run({"UnregisterUnit", "7 9", "RTW", "2"});
    run({"UnregisterUnit", "8", "RTW", "5"});
    run({"UnregisterUnit", "8", "Unknown", "2"});

    EXPECT_EQ(pool(2).getUnitsInMap("RTW"), (std::vector<std::uint64_t>{8}));
    EXPECT_EQ(pool(0).getUnitsInMap("RTW"), (std::vector<std::uint64_t>{7}));
}

TEST_F(UnitEffectsTest, SetMaximumUnitAmountSetsOrAddsForOneOrderInfo)
{
    struct Case
    {
        Tokens arguments;
        int expected;
    };
    // Traced in order: set 7, set 7 again, add -2 to get 5. With a fourth token of -1 or 1, player
    // 0 keeps 5. With 0 the value 3.9 is set as 3, so the fraction is dropped.
    const std::vector<Case> cases{
        {{"RTW", "7", "true"}, 7},       {{"RTW", "7", "true"}, 7},      {{"RTW", "-2", "false"}, 5},
        {{"RTW", "3", "true", "-1"}, 5}, {{"RTW", "3", "true", "1"}, 5}, {{"RTW", "3.9", "true", "0"}, 3},
    };
    for (const Case& c : cases)
    {
        Tokens tokens{"SetMaximumUnitAmount"};
        tokens.insert(tokens.end(), c.arguments.begin(), c.arguments.end());
        run(tokens);
        EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("RTW")), c.expected) << c.arguments[1];
    }
    EXPECT_TRUE(logTexts().empty());

    // An unknown order info logs this line and changes nothing.
    run({"SetMaximumUnitAmount", "TLF", "3"});
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"SetMaximumUnitAmount: cant find orderinfo: \"TLF\"."}));
}

// A maximum stays within 0 to the int range at both ends, set or added, for one order info and for all.
TEST_F(UnitEffectsTest, SetMaximumUnitAmountStopsAtTheEndsInsteadOfWrapping)
{
    // MOST is the largest int; the spawn point lists RTW, so "All" reaches it too.
    constexpr int MOST = 2147483647;
    placeEntity(0.0f).createComponent<em5::UnitSpawnPointComponent>()->setList({"RTW"});
    struct Case
    {
        int before;
        Tokens arguments;
        int expected;
    };
    // Adding 1 at MOST stays at MOST; MOST plus -2147483648 would be -1 and becomes 0; -1e30 stays
    // at 0; setting -2147483648 gives 0, and setting 1e30 gives MOST.
    const std::vector<Case> cases{
        {MOST, {"RTW", "1", "false"}, MOST},      {MOST, {"All", "1", "false"}, MOST},
        {MOST, {"RTW", "-1", "false"}, MOST - 1}, {MOST, {"RTW", "-2147483648", "false"}, 0},
        {0, {"RTW", "-1e30", "false"}, 0},        {5, {"RTW", "-2147483648", "true"}, 0},
        {5, {"All", "-2147483648", "true"}, 0},   {5, {"RTW", "1e30", "true"}, MOST},
        {0, {"RTW", "2147483647", "true"}, MOST},
    };
    for (const Case& c : cases)
    {
        pool().setNumberMaxAvailable("RTW", c.before);
        Tokens tokens{"SetMaximumUnitAmount"};
        tokens.insert(tokens.end(), c.arguments.begin(), c.arguments.end());
        run(tokens);
        EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("RTW")), c.expected)
            << c.before << " " << c.arguments[0] << " " << c.arguments[1] << " " << c.arguments[2];
    }
}

TEST_F(UnitEffectsTest, SetMaximumUnitAmountForAllChangesOnlyOrderInfosASpawnPointLists)
{
    // Only DLK and Firefighter have order infos among the listed names; RTW is listed by no spawn
    // point and keeps 4.
    placeEntity(0.0f).createComponent<em5::UnitSpawnPointComponent>()->setList({"DLK", "Ghost"});
    placeEntity(0.0f).createComponent<em5::UnitSpawnPointComponent>()->setList({"Firefighter"});

    run({"SetMaximumUnitAmount", "All", "3", "true"});
    EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("RTW")), 4);
    EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("DLK")), 3);
    EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("Firefighter")), 3);

    // Adding 2 takes DLK from 3 to 5, while Paramedic, listed nowhere, stays at 0.
    run({"SetMaximumUnitAmount", "All", "2", "false"});
    EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("DLK")), 5);
    EXPECT_EQ(pool().getNumberMaxAvailable(orderInfo("Paramedic")), 0);
}

TEST_F(UnitEffectsTest, ChangeUnitDepartmentTakesTheFourWordsExactly)
{
    // Only the four lowercase words match; "Fire" gives no department, and an unknown order info
    // is ignored without a log line.
    const std::vector<std::pair<std::string, em5::units::Department>> cases{
        {"fire", em5::units::DEPARTMENT_FIRE},     {"ambulance", em5::units::DEPARTMENT_AMBULANCE},
        {"police", em5::units::DEPARTMENT_POLICE}, {"tech", em5::units::DEPARTMENT_TECH},
        {"Fire", em5::units::DEPARTMENT_NONE},
    };
    for (const auto& [word, department] : cases)
    {
        run({"ChangeUnitDepartment", "RTW", word});
        EXPECT_EQ(orderInfo("RTW").getDepartment(), department) << word;
    }
    run({"ChangeUnitDepartment", "Unknown", "fire"});
    EXPECT_TRUE(logTexts().empty());
}

// A person the crew did not have yet is added with "cant find OI"; a change says nothing.
TEST_F(UnitEffectsTest, ModifyVehicleStartPersonalSetsOrAddsTheCountAndMaybeTheSeats)
{
    orderInfo("RTW").setPersonnelSpace(4);
    // Raising an existing entry from 2 to 3 logs nothing.
    run({"ModifyVehicleStartPersonal", "RTW", "Paramedic", "3"});
    EXPECT_TRUE(logTexts().empty());
    run({"ModifyVehicleStartPersonal", "RTW", "Firefighter", "1.8", "0"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{"cant find OI"});
    run({"ModifyVehicleStartPersonal", "RTW", "Ghost", "5", "9"});

    // After the three runs Firefighter holds 1, Ghost still 1 and Paramedic 3, and the personnel
    // space has dropped from 4 to 0.
    const em5::OrderInfo::PersonnelMap expected{{"Firefighter", 1}, {"Ghost", 1}, {"Paramedic", 3}};
    EXPECT_EQ(orderInfo("RTW").getStartPersonnelList(), expected);
    EXPECT_EQ(orderInfo("RTW").getPersonnelSpace(), 0u);

    // A count below zero ends at 0 rather than wrapping; the space stays 0, and changing
    // Firefighter, which now exists, adds no second info line.
    run({"ModifyVehicleStartPersonal", "RTW", "Paramedic", "-4", "-3"});
    run({"ModifyVehicleStartPersonal", "RTW", "Firefighter", "2"});
    EXPECT_EQ(orderInfo("RTW").getStartPersonnelList().at("Paramedic"), 0u);
    EXPECT_EQ(orderInfo("RTW").getPersonnelSpace(), 0u);
    EXPECT_EQ(infoLines(), std::vector<std::string>{"cant find OI"});
}

// A crew entry whose person has no prefab makes nobody: the author hears of it as the map reader
// would say it, unless the entry asks for none.
TEST_F(UnitEffectsTest, ModifyVehicleStartPersonalWarnsOfACrewEntryThatMakesNobody)
{
    const std::string nobody =
        "ModifyVehicleStartPersonal: order info RTW: its start personnel Firefighter has "
        "an order info without a prefab, so its crew gets no Firefighter";
    // Firefighter has an order info but no prefab, so each count above zero warns; a count of 0
    // asks for nobody, and Paramedic has a prefab, so neither warns.
    const std::vector<std::pair<Tokens, std::vector<std::string>>> cases{
        {{"ModifyVehicleStartPersonal", "RTW", "Firefighter", "2"}, {nobody}},
        {{"ModifyVehicleStartPersonal", "RTW", "Firefighter", "3"}, {nobody}},
        {{"ModifyVehicleStartPersonal", "RTW", "Firefighter", "0"}, {}},
        {{"ModifyVehicleStartPersonal", "RTW", "Paramedic", "2"}, {}},
    };
    for (const auto& [tokens, warnings] : cases)
    {
        log().clear();
        run(tokens);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), warnings) << tokens[2] << " " << tokens[3];
    }
}

// An entry gets at most what the crew's other entries leave of the whole crew's most, and the
// script's author is told, with the number as given.
TEST_F(UnitEffectsTest, ModifyVehicleStartPersonalKeepsTheWholeCrewWithinItsMost)
{
    // The crew's other entry, Ghost, holds 1.
    const std::string kept = "ModifyVehicleStartPersonal: the start personnel Paramedic of RTW is 999, not ";
    const std::string most = ": a whole crew makes at most 1000 persons";
    handler->SetNumericVariable("Crew", 5000.0f);
    // With Ghost at 1 and a crew cap of 1000, Paramedic gets at most 999; larger numbers are
    // clipped and quoted as given, and a variable shows as its name with its value, "Crew (5000)".
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"999", {}},
        {"1000", {kept + "1000" + most}},
        {"4294967295", {kept + "4294967295" + most}},
        {"1e30", {kept + "1e30" + most}},
        {"Crew", {kept + "Crew (5000)" + most}},
    };
    for (const auto& [number, warnings] : cases)
    {
        log().clear();
        run({"ModifyVehicleStartPersonal", "RTW", "Paramedic", number});
        EXPECT_EQ(orderInfo("RTW").getStartPersonnelList().at("Paramedic"), 999u) << number;
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), warnings) << number;
    }
    // Other entries past the most leave this one nothing.
    orderInfo("RTW").setStartPersonnel("Ghost", 4294967295u);
    run({"ModifyVehicleStartPersonal", "RTW", "Paramedic", "1"});
    EXPECT_EQ(orderInfo("RTW").getStartPersonnelList().at("Paramedic"), 0u);
}

TEST_F(UnitEffectsTest, SetUnitPoolNamesTheLocalPlayersPool)
{
    run(Tokens{"SetUnitPool", "harbour_unitpool"});
    EXPECT_EQ(pool().getName(), "harbour_unitpool");
}

TEST_F(UnitEffectsTest, AddAndRemoveCommandChangeTheListsAndRefreshTheSelectionOnlyOnChange)
{
    // unit starts with 5; twice holds ENTER before and after 5.
    qsf::Entity& unit = commandable({5});
    qsf::Entity& twice = commandable({ENTER, 5, ENTER});

    // The first AddCommand puts ENTER in front of 5 and sends one selection message; the second
    // finds it present and changes nothing.
    run({"AddCommand", idText({&unit}), "em5::EnterVehicleCommand"});
    run({"AddCommand", idText({&unit}), "em5::EnterVehicleCommand"});
    EXPECT_EQ(commandsOf(unit), (std::vector<std::uint32_t>{ENTER, 5}));
    EXPECT_EQ(selectionMessages(), 1u);

    // Only the first ENTER is removed, leaving {5, ENTER}.
    run({"RemoveCommand", idText({&twice}), "em5::EnterVehicleCommand"});
    EXPECT_EQ(commandsOf(twice), (std::vector<std::uint32_t>{5, ENTER}));
    EXPECT_EQ(selectionMessages(), 2u);
    // The unit is named twice: the first pass removes ENTER and sends one message, the second
    // finds nothing to remove.
    run({"RemoveCommand", idText({&unit}) + " " + idText({&unit}), "em5::EnterVehicleCommand"});
    EXPECT_EQ(commandsOf(unit), (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(selectionMessages(), 3u);
    // Nothing left to remove, so no message is sent.
    run({"RemoveCommand", idText({&unit}), "em5::EnterVehicleCommand"});
    EXPECT_EQ(selectionMessages(), 3u);
}

TEST_F(UnitEffectsTest, AnUnknownCommandIsLoggedForEachCommandableUnit)
{
    qsf::Entity& first = commandable();
    qsf::Entity& second = commandable();
    qsf::Entity& plain = placeEntity(0.0f);
    // plain has no CommandableComponent and gets no line; each of the two commandables logs one,
    // and nothing is changed, so no selection message.
    run({"AddCommand", idText({&first, &plain, &second}), "em5::FlyCommand"});
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"em5::FlyCommand cant be found", "em5::FlyCommand cant be found"}));
    EXPECT_EQ(selectionMessages(), 0u);
}

TEST_F(UnitEffectsTest, ExecuteCommandFillsTheContextAndReportsInTheVariable)
{
    qsf::Entity& caller = placeEntity(0.0f);
    qsf::Entity& other = placeEntity(0.0f);
    qsf::Entity& target = placeEntity(0.0f);

    // Tokens: command name, callers, targets, position, automatism, result variable. 4242 and 4243
    // match no entity and are skipped, so the first entity found is the caller and the first
    // target found is the target entity.
    run({"ExecuteCommand", "em5::EnterVehicleCommand", "4242 " + idText({&caller, &other}),
         "4243 " + idText({&target}), "1 2 3", "true", "Done"});

    EXPECT_EQ(number("Done"), 1.0f);
    ASSERT_EQ(command->executed, 1);
    const em5::CommandContext& context = command->lastContext;
    EXPECT_EQ(context.mCaller, &caller);
    EXPECT_EQ(context.mCallers, (std::vector<qsf::Entity*>{&caller, &other}));
    EXPECT_EQ(context.mTargetEntity, &target);
    ASSERT_TRUE(context.mTargetPosition.has_value());
    EXPECT_EQ(*context.mTargetPosition, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(context.mIsAutomatism);

    // "no_list" yields no target entity and an empty position yields no target position.
    run({"ExecuteCommand", "em5::EnterVehicleCommand", idText({&caller}), "no_list", ""});
    EXPECT_EQ(command->lastContext.mTargetEntity, nullptr);
    EXPECT_FALSE(command->lastContext.mTargetPosition.has_value());
}

TEST_F(UnitEffectsTest, ExecuteCommandWritesZeroAndSaysWhichStepFailed)
{
    qsf::Entity& caller = placeEntity(0.0f);
    const std::string callers = idText({&caller});
    struct Case
    {
        std::string name;
        std::string callers;
        void (*setUp)(ProbeCommand&);
        std::string line;
    };
    // Cases follow the effect's order of steps: no caller found, unknown command, then each check
    // in turn. Each writes 0 over the preset 5, logs exactly one line and never executes.
    const std::vector<Case> cases{
        {"em5::FlyCommand", "no_list", [](ProbeCommand&) {},
         "ExecuteCommand: cant find a valid Caller in your given variable"},
        {"em5::FlyCommand", callers, [](ProbeCommand&) {}, "Command: em5::FlyCommand is not valid"},
        {"em5::EnterVehicleCommand", callers, [](ProbeCommand& c) { c.available = false; },
         "Command did not passed the check \"checkAvailable\": em5::EnterVehicleCommand"},
        {"em5::EnterVehicleCommand", callers, [](ProbeCommand& c) { c.callerFits = false; },
         "Command did not passed the check \"checkCaller\": em5::EnterVehicleCommand"},
        {"em5::EnterVehicleCommand", callers, [](ProbeCommand& c) { c.contextFits = false; },
         "Command did not passed the check \"checkContext\": em5::EnterVehicleCommand"},
    };
    for (const Case& c : cases)
    {
        // Reset every flag so only the flag this case clears fails.
        command->available = command->callerFits = command->contextFits = true;
        c.setUp(*command);
        handler->SetNumericVariable("Done", 5.0f);
        log().clear();
        run({"ExecuteCommand", c.name, c.callers, "no_list", "0 0 0", "false", "Done"});
        EXPECT_EQ(number("Done"), 0.0f) << c.line;
        EXPECT_EQ(logTexts(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(command->executed, 0);
    }
}

TEST_F(UnitEffectsTest, ExecuteCommandWithABrokenPositionUsesTheOrigin)
{
    qsf::Entity& caller = placeEntity(0.0f);
    // "4 5" has two numbers instead of three, so two lines are logged, the second about the
    // position, and the position falls back to the origin.
    run({"ExecuteCommand", "em5::EnterVehicleCommand", idText({&caller}), "no_list", "4 5"});
    ASSERT_EQ(logTexts().size(), 2u);
    EXPECT_EQ(logTexts()[1], "ExecuteCommandEffect: cant read your Position argument.");
    EXPECT_EQ(*command->lastContext.mTargetPosition, glm::vec3(0.0f));
}

TEST_F(UnitEffectsTest, LogCommandsNamesKnownAndUnknownCommandsInListOrder)
{
    qsf::Entity& unit = commandable({ENTER, 77});
    // Each id is logged in list order, a known one by name and an unknown one by number.
    run({"LogCommands", idText({&unit}), "RTW", "1"});
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"valid em5::EnterVehicleCommand", "invalid 77"}));
}

} // namespace
