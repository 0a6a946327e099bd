#pragma once

#include "qsf/time/Clock.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace qsf
{

class ActionComponent;
class Entity;
class Map;

namespace action
{
enum Result : std::uint32_t
{
    RESULT_CONTINUE = 0,
    RESULT_DONE = 1
};
} // namespace action

// One step of an entity's action plan. The plan starts it once (onStartup) when it first
// comes to the front and then updates it each tick until it reports RESULT_DONE; an
// action the plan drops before that is destroyed all the same.
class Action
{
public:
    explicit Action(std::uint32_t typeId) : mTypeId(typeId) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    std::uint32_t getTypeId() const { return mTypeId; }
    // The name the plan's text and the shown lines use.
    virtual const char* campClassName() const { return "qsf::Action"; }

    std::uint32_t getPriority() const { return mPriority; }
    void setPriority(std::uint32_t priority) { mPriority = priority; }

    // The entity whose plan holds the action; only valid once it is inserted.
    Entity& getEntity() const;
    // Kept from the insertion, so it still answers while the entity goes away.
    std::uint64_t getEntityId() const { return mEntityId; }
    ActionComponent& getComponent() const { return *mComponent; }
    // Actions run on the host's main map.
    Map& getMap() const;

    // False ends the action before its first update.
    virtual bool onStartup() { return true; }
    virtual action::Result updateAction(const Clock& clock);

    CAMP_RTTI()

private:
    friend class ActionComponent;

    std::uint32_t mTypeId;
    std::uint32_t mPriority = 0;
    ActionComponent* mComponent = nullptr;
    std::uint64_t mEntityId = ~std::uint64_t(0);
    bool mStarted = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Action)
