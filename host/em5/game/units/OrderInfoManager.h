#pragma once

#include "em5/game/units/OrderInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
        const std::uint32_t id = qsf::StringHash(name);
        if (mById.contains(id))
        {
            std::erase_if(mOrderInfos, [&name](const auto& held) { return held->getName() == name; });
            mById.erase(id);
            indexFirstOf(id);
        }
        OrderInfo& added = *mOrderInfos.emplace_back(std::make_unique<OrderInfo>(name));
        // An earlier order info of the same hash keeps answering for it.
        mById.emplace(id, &added);
        return added;
    }

    // Null when no order info has this id. Asked per crew entry and per vehicle, so by index.
    OrderInfo* getOrderInfoById(std::uint32_t orderInfoId) const
    {
        const auto found = mById.find(orderInfoId);
        return found != mById.end() ? found->second : nullptr;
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
    void indexFirstOf(std::uint32_t id)
    {
        for (const auto& held : mOrderInfos)
        {
            if (held->getId() == id)
            {
                mById.emplace(id, held.get());
                return;
            }
        }
    }

    std::vector<std::unique_ptr<OrderInfo>> mOrderInfos;
    std::unordered_map<std::uint32_t, OrderInfo*> mById;
};

} // namespace em5
