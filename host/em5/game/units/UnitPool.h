#pragma once

#include "em5/game/units/OrderInfo.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace em5
{

// The units a player may order: how many of each order info at most, and which of them
// stand on the map. A test or a map sets the numbers. A maximum that changes is what the
// player's vehicle order window shows: "[UNITS] RTW: at most 4 for player 0".
class UnitPool
{
public:
    explicit UnitPool(std::uint32_t playerIndex = 0) : mPlayerIndex(playerIndex) {}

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
        int& maximum = mMaxAvailable[orderInfoName];
        const int before = maximum;
        maximum = std::max(number, 0);
        if (maximum != before)
        {
            host::show("UNITS", orderInfoName + ": at most " + std::to_string(maximum) + " for player " +
                                    std::to_string(mPlayerIndex));
        }
    }
    // A negative amount lowers the maximum, never below 0; the sum stops at the int range's end
    // instead of wrapping.
    void increaseNumberAvailable(const std::string& orderInfoName, int amount)
    {
        const auto found = mMaxAvailable.find(orderInfoName);
        const std::int64_t sum = std::int64_t{found != mMaxAvailable.end() ? found->second : 0} + amount;
        setNumberMaxAvailable(orderInfoName,
                              static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                        std::numeric_limits<int>::max())));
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
    std::uint32_t mPlayerIndex;
    std::string mName;
    std::map<std::string, int> mMaxAvailable;
    std::map<std::string, std::vector<std::uint64_t>> mUnitsInMap;
};

} // namespace em5
