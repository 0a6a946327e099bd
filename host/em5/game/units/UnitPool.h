#pragma once

#include "em5/game/units/OrderInfo.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace em5
{

// The units a player may order: how many of each order info at most, and which of them
// stand on the map. A test or a map sets the numbers.
class UnitPool
{
public:
    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }

    // 0 for an order info the pool does not list.
    int getNumberMaxAvailable(const OrderInfo& orderInfo) const
    {
        const auto found = mMaxAvailable.find(orderInfo.getName());
        return found != mMaxAvailable.end() ? found->second : 0;
    }
    void setNumberMaxAvailable(const std::string& orderInfoName, int number)
    {
        mMaxAvailable[orderInfoName] = std::max(number, 0);
    }
    // A negative amount lowers the maximum, never below 0.
    void increaseNumberAvailable(const std::string& orderInfoName, int amount)
    {
        const auto found = mMaxAvailable.find(orderInfoName);
        setNumberMaxAvailable(orderInfoName, (found != mMaxAvailable.end() ? found->second : 0) + amount);
    }

    void registerUnitInMap(const OrderInfo& orderInfo, std::uint64_t entityId)
    {
        mUnitsInMap[orderInfo.getName()].push_back(entityId);
    }
    void unregisterUnitInMap(const OrderInfo& orderInfo, std::uint64_t entityId)
    {
        std::erase(mUnitsInMap[orderInfo.getName()], entityId);
    }
    std::vector<std::uint64_t> getUnitsInMap(const std::string& orderInfoName) const
    {
        const auto found = mUnitsInMap.find(orderInfoName);
        return found != mUnitsInMap.end() ? found->second : std::vector<std::uint64_t>{};
    }

private:
    std::string mName;
    std::map<std::string, int> mMaxAvailable;
    std::map<std::string, std::vector<std::uint64_t>> mUnitsInMap;
};

} // namespace em5
