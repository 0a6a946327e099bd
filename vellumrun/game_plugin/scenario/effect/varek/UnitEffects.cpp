#include "scenario/effect/varek/UnitEffects.h"

namespace script::varek
{

namespace
{
const char* const START_PERSONAL_DESCRIPTION = "Changes the number and/or the units of the start personal";
} // namespace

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
    record->number = readText(tokens, 2, "5", "Number", "the amount (number)");
    record->absoluteAmount = readFlag(tokens, 3, true, "AbsoluteAmount");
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
    record->position =
        readText(tokens, 4, "0 0 0", "Position",
                 "Rarely used parameter. But if you need to set it, do it like this \"x y z\"");
    record->automatism = readFlag(tokens, 5, false, "Automatism");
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

} // namespace script::varek
