/*
 * Declares the records of the unit effects and a factory for each. Every record derives from
 * Effect and holds the Parameters and flags of one effect, and each create function builds its
 * record from a script's Tokens and returns it as an Effect pointer. The flags start from fixed
 * member defaults: spawnWithCrew and automatism are off and absoluteAmount is on. A record keeps
 * these values unless its factory sets them.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct RegisterUnitEffect : Effect
{
    Parameter orderInfo;
    bool spawnWithCrew = false;
    Parameter entityList;
};

struct UnregisterUnitEffect : Effect
{
    Parameter entityList;
    Parameter orderInfo;
    Parameter playerId;
};

struct SetMaximumUnitAmountEffect : Effect
{
    Parameter orderInfo;
    Parameter number;
    bool absoluteAmount = true;
    Parameter playerId;
};

struct ChangeUnitDepartmentEffect : Effect
{
    Parameter orderName;
    Parameter department;
};

struct ModifyVehicleStartPersonalEffect : Effect
{
    Parameter vehicleOrderInfo;
    Parameter personOrderInfo;
    Parameter newNumber;
    Parameter numberOfSeats;
};

struct SetUnitPoolEffect : Effect
{
    Parameter unitPool;
};

struct AddCommandEffect : Effect
{
    Parameter entityList;
    Parameter commandName;
};

struct RemoveCommandEffect : Effect
{
    Parameter entityList;
    Parameter commandName;
};

struct ExecuteCommandEffect : Effect
{
    Parameter callerList;
    Parameter targetList;
    bool automatism = false;
    Parameter position;
    Parameter commandName;
    Parameter resultVariable;
};

// OrderInfo and PlayerId are declared for scripts but not used.
struct LogCommandsEffect : Effect
{
    Parameter entityList;
    Parameter orderInfo;
    Parameter playerId;
};

// Each factory fills only the fields of its own record type above, reading them from the given
// tokens.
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
