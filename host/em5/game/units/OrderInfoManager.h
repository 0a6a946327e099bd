#pragma once

#include "em5/game/units/OrderInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace em5
{

// The game's order infos by the string hash of their names.
class OrderInfoManager
{
public:
    // Replaces an order info of the same name.
    OrderInfo& addOrderInfo(const std::string& name)
    {
        std::erase_if(mOrderInfos, [&name](const auto& held) { return held->getName() == name; });
        return *mOrderInfos.emplace_back(std::make_unique<OrderInfo>(name));
    }

    // Null when no order info has this id.
    OrderInfo* getOrderInfoById(std::uint32_t orderInfoId) const
    {
        for (const auto& orderInfo : mOrderInfos)
        {
            if (orderInfo->getId() == orderInfoId)
            {
                return orderInfo.get();
            }
        }
        return nullptr;
    }

    // The game hands out the same objects for changing them.
    OrderInfo* getOrderInfoByIdForWriting(std::uint32_t orderInfoId) { return getOrderInfoById(orderInfoId); }

    // In the order they were added.
    std::vector<OrderInfo*> getElements() const
    {
        std::vector<OrderInfo*> elements;
        for (const auto& orderInfo : mOrderInfos)
        {
            elements.push_back(orderInfo.get());
        }
        return elements;
    }

private:
    std::vector<std::unique_ptr<OrderInfo>> mOrderInfos;
};

} // namespace em5
