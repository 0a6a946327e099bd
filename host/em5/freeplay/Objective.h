#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
}

namespace em5
{

// One objective of a freeplay event: what a player must do (required, optional) or must
// not let happen (a fail condition), with its needed and current numbers. A change of a
// number is shown as an "[OBJECTIVE]" line.
class Objective
{
public:
    enum ObjectiveType : std::uint32_t
    {
        OBJECTIVETYPE_REQUIRED = 0,
        OBJECTIVETYPE_FAILCONDITION = 1,
        OBJECTIVETYPE_OPTIONAL = 2
    };

    Objective(std::uint32_t typeId, ObjectiveType type, std::uint32_t eventId, std::uint32_t orderPriority)
        : mTypeId(typeId), mType(type), mEventId(eventId), mOrderPriority(orderPriority)
    {
    }

    std::uint32_t getTypeId() const { return mTypeId; }
    ObjectiveType getObjectiveType() const { return mType; }
    std::uint32_t getEventId() const { return mEventId; }
    std::uint32_t getOrderPriority() const { return mOrderPriority; }

    const std::string& getText() const { return mText; }
    void setText(const std::string& text) { mText = text; }

    std::uint32_t getNeededNumber() const { return mNeededNumber; }
    void setNeededNumber(std::uint32_t number);
    std::uint32_t getCurrentNumber() const { return mCurrentNumber; }
    void setCurrentNumber(std::uint32_t number);
    // The entity, when given, is remembered with the count.
    void increaseCurrentNumber(const qsf::Entity* entity);
    void increaseNeededNumber(const qsf::Entity* entity);
    // Not below 0.
    void decreaseNeededNumber(const qsf::Entity* entity);

    // The current number reached the needed one.
    bool isAccomplished() const { return mCurrentNumber >= mNeededNumber; }
    // Ids of the entities given with counts of the current and needed numbers.
    const std::vector<std::uint64_t>& getCountedEntityIds() const { return mCountedEntityIds; }
    const std::vector<std::uint64_t>& getNeededEntityIds() const { return mNeededEntityIds; }

private:
    void showNumbers() const;

    std::uint32_t mTypeId;
    ObjectiveType mType;
    std::uint32_t mEventId;
    std::uint32_t mOrderPriority;
    std::string mText;
    std::uint32_t mNeededNumber = 0;
    std::uint32_t mCurrentNumber = 0;
    std::vector<std::uint64_t> mCountedEntityIds;
    std::vector<std::uint64_t> mNeededEntityIds;
};

} // namespace em5
