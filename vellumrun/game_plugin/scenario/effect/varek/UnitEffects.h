#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct RegisterUnitEffect : Effect
{
    std::string orderInfo;
    bool spawnWithCrew = false;
    std::string entityList;
};

struct UnregisterUnitEffect : Effect
{
    std::string entityList;
    std::string orderInfo;
    std::string playerId;
};

struct SetMaximumUnitAmountEffect : Effect
{
    std::string orderInfo;
    std::string number;
    bool absoluteAmount = true;
    std::string playerId;
};

struct ChangeUnitDepartmentEffect : Effect
{
    std::string orderName;
    std::string department;
};

struct ModifyVehicleStartPersonalEffect : Effect
{
    std::string vehicleOrderInfo;
    std::string personOrderInfo;
    std::string newNumber;
    std::string numberOfSeats;
};

struct SetUnitPoolEffect : Effect
{
    std::string unitPool;
};

struct AddCommandEffect : Effect
{
    std::string entityList;
    std::string commandName;
};

struct RemoveCommandEffect : Effect
{
    std::string entityList;
    std::string commandName;
};

struct ExecuteCommandEffect : Effect
{
    std::string callerList;
    std::string targetList;
    bool automatism = false;
    std::string position;
    std::string commandName;
    std::string resultVariable;
};

// OrderInfo and PlayerId are declared for scripts but not used.
struct LogCommandsEffect : Effect
{
    std::string entityList;
    std::string orderInfo;
    std::string playerId;
};

Effect* createRegisterUnit(const Tokens& tokens);
Effect* createUnregisterUnit(const Tokens& tokens);
Effect* createSetMaximumUnitAmount(const Tokens& tokens);
Effect* createChangeUnitDepartment(const Tokens& tokens);
Effect* createModifyVehicleStartPersonal(const Tokens& tokens);
Effect* createSetUnitPool(const Tokens& tokens);
Effect* createAddCommand(const Tokens& tokens);
Effect* createRemoveCommand(const Tokens& tokens);
Effect* createExecuteCommand(const Tokens& tokens);
Effect* createLogCommands(const Tokens& tokens);

} // namespace script::varek
