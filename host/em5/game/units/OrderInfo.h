#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace em5
{

// What the game knows of one kind of unit it can order: the prefab it is made from,
// its minimap icon and, for a vehicle, the persons it starts with.
class OrderInfo
{
public:
    // Order-info name to count, held sorted by name.
    using PersonnelMap = std::map<std::string, std::uint32_t>;

    explicit OrderInfo(std::string name) : mName(std::move(name)), mId(qsf::StringHash(mName)) {}

    const std::string& getName() const { return mName; }
    std::uint32_t getId() const { return mId; }

    const qsf::AssetProxy& getPrefabAsset() const { return mPrefab; }
    void setPrefabAsset(const qsf::AssetProxy& prefab) { mPrefab = prefab; }
    const std::string& getMiniMapIconType() const { return mMiniMapIconType; }
    void setMiniMapIconType(const std::string& iconType) { mMiniMapIconType = iconType; }
    const PersonnelMap& getStartPersonnelList() const { return mStartPersonnel; }
    void setStartPersonnel(const std::string& orderInfoName, std::uint32_t count)
    {
        mStartPersonnel[orderInfoName] = count;
    }

    // Tags that change how commands treat the unit ("IgnoreSmoke").
    bool hasUnitTag(const std::string& tag) const { return mUnitTags.count(tag) != 0; }
    void addUnitTag(const std::string& tag) { mUnitTags.insert(tag); }

private:
    std::set<std::string> mUnitTags;
    std::string mName;
    std::uint32_t mId;
    qsf::AssetProxy mPrefab;
    std::string mMiniMapIconType;
    PersonnelMap mStartPersonnel;
};

} // namespace em5
