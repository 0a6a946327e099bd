#pragma once

#include "qsf/map/Entity.h"

#include <cstdint>
#include <string>

namespace em5
{

class FreeplayEvent;
class OrderInfo;

// What the game knows about a unit, kept as bits on the entity (qsf::Entity::getUnitFlags).
enum UnitFlag : std::uint32_t
{
    UNIT_SQUAD_VEHICLE = 1u << 0,
    UNIT_SQUAD_PERSON = 1u << 1,
    UNIT_CIVIL_PERSON = 1u << 2,
    UNIT_BURNING = 1u << 3,
    UNIT_BURNABLE = 1u << 4,
    UNIT_GANGSTER_PERSON = 1u << 5,
    UNIT_PERSON_INJURED = 1u << 6
};

class EntityHelper
{
public:
    explicit EntityHelper(const qsf::Entity& entity) : mEntity(entity) {}
    // A helper that may also change the entity (fires).
    explicit EntityHelper(qsf::Entity& entity) : mEntity(entity), mMutableEntity(&entity) {}

    bool isSquadVehicle() const { return has(UNIT_SQUAD_VEHICLE); }
    bool isSquadPerson() const { return has(UNIT_SQUAD_PERSON); }
    bool isCivilPerson() const { return has(UNIT_CIVIL_PERSON); }
    bool isBurning() const { return has(UNIT_BURNING); }
    bool isBurnable() const { return has(UNIT_BURNABLE); }
    bool isGangsterPerson() const { return has(UNIT_GANGSTER_PERSON); }
    bool isPersonInjured() const { return has(UNIT_PERSON_INJURED); }
    // A squad person fit for orders: not injured.
    bool isSquadPersonInValidState() const { return isSquadPerson() && !isPersonInjured(); }

    // Not injured.
    bool isCivilPersonInValidState() const { return isCivilPerson() && !isPersonInjured(); }
    bool isSquadVehicleInValidState() const { return isSquadVehicle() && !isPersonInjured(); }
    bool isSquadUnitInValidState() const
    {
        return (isSquadPerson() || isSquadVehicle()) && !isPersonInjured();
    }
    // A vehicle: it has an em5::VehicleComponent.
    bool isVehicle() const;

    // Fires (em5::FireComponent, made when missing); a helper made from a const entity
    // changes nothing. The flag of startFire is not used by the stand-in.
    void startFire(FreeplayEvent* freeplayEvent, bool flag = false) const;
    void stopFire() const;
    // The event that the entity's fire belongs to; null when it burns for none.
    FreeplayEvent* getFreeplayEvent() const;

    // The stand-in's collision is the entity's qsf::BulletCollisionComponent: switching it
    // off deactivates that component.
    void setCollisionEnabled(bool enabled) const;

    // Inside the main map's boundaries (qsf::MapGeometry).
    bool isInMapBoundaries() const;

    // The entity of the main map that this one is linked to; null when unlinked or
    // when the parent does not exist.
    qsf::Entity* getParentEntity() const;
    void unlinkFromParent() const;
    // The entity goes into a vehicle or building: it is linked to it (so it has a parent
    // entity) and hidden; shown as "[CONTAINER] entity <id> entered entity <container>".
    // The slot and the last argument are not used by the stand-in.
    void enterContainer(qsf::Entity& container, std::uint32_t slot, bool flag) const;
    // The first child with an em5::EquipmentComponent: what the unit holds in its hands.
    qsf::Entity* getActiveEquipmentEntity() const;
    // The first squad vehicle of the main map (em5::RoadVehicleComponent) that carries the
    // equipment; the stand-in has no roads, so every one counts as reachable.
    qsf::Entity* getReachableRoadVehicleWithEquipment(const std::string& equipmentName) const;

    // The order info of the unit's commandable component in the game; null when it has none.
    const OrderInfo* getOrderInfo() const;

    static void setUnitFlag(qsf::Entity& entity, UnitFlag flag, bool value = true)
    {
        entity.setUnitFlags(value ? (entity.getUnitFlags() | flag) : (entity.getUnitFlags() & ~flag));
    }

private:
    bool has(UnitFlag flag) const { return (mEntity.getUnitFlags() & flag) != 0; }

    const qsf::Entity& mEntity;
    qsf::Entity* mMutableEntity = nullptr;
};

} // namespace em5
