#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/logic/gamelogic/GameLogicTypes.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qsf
{

class GameLogicComponent;

// A piece of behaviour an entity runs, such as a fireman's.
class GameLogic
{
public:
    virtual ~GameLogic() = default;

    // Whether the logic has that type id or derives from the logic that has it.
    virtual bool isOfTypeId(std::uint32_t typeId) const
    {
        (void)typeId;
        return false;
    }
    // The entity whose game logic component holds the logic.
    std::uint64_t getEntityId() const { return mEntityId; }

protected:
    // Called once the logic is in its component.
    virtual void onStartup() {}

private:
    friend class GameLogicComponent;
    std::uint64_t mEntityId = ~std::uint64_t(0);
};

// The game logics of an entity.
class GameLogicComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::GameLogicComponent");

    using Component::Component;

    template <typename T> T* createGameLogic() { return static_cast<T*>(&add(std::make_unique<T>())); }
    // The logic of the game's class for that type id; a logic the stand-in only names
    // gets no behaviour.
    GameLogic* createGameLogicByTypeId(std::uint32_t typeId)
    {
        std::unique_ptr<GameLogic> logic = makeGameLogicByTypeId(typeId);
        return &add(logic != nullptr ? std::move(logic) : std::make_unique<NamedGameLogic>(typeId));
    }
    // The first logic of that type id (or of a class deriving from it); null when there is none.
    GameLogic* getGameLogicByTypeId(std::uint32_t typeId) const
    {
        for (const auto& logic : mLogics)
        {
            if (logic->isOfTypeId(typeId))
            {
                return logic.get();
            }
        }
        return nullptr;
    }
    // Asked once per name of a "GameLogics" text, so it does not search the named logics.
    bool hasGameLogicByTypeId(std::uint32_t typeId) const
    {
        return mNamedTypeIds.count(typeId) != 0 ||
               std::any_of(mClassLogics.begin(), mClassLogics.end(),
                           [typeId](const GameLogic* logic) { return logic->isOfTypeId(typeId); });
    }
    void deleteGameLogicsByTypeId(std::uint32_t typeId)
    {
        std::erase_if(mLogics, [typeId](const std::unique_ptr<GameLogic>& logic)
                      { return logic->isOfTypeId(typeId); });
        mNamedTypeIds.clear();
        mClassLogics.clear();
        for (const auto& logic : mLogics)
        {
            index(*logic);
        }
    }
    // The first logic of that class; null when there is none.
    template <typename T> T* getGameLogic() const
    {
        for (const auto& logic : mLogics)
        {
            if (T* typed = dynamic_cast<T*>(logic.get()); typed != nullptr)
            {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T> T* getOrCreateGameLogic()
    {
        T* existing = getGameLogic<T>();
        return existing != nullptr ? existing : createGameLogic<T>();
    }

    // Reflected as "GameLogics", so maps can give an entity its logics: blank-separated class
    // names. Setting adds a logic for each name whose type id (the string hash of the name)
    // the component holds none of yet, of the first MAX_NAMES_PER_TEXT names; reading gives
    // the names added so.
    std::string getGameLogicsText() const;
    void setGameLogicsText(const std::string& text);

    CAMP_RTTI()

private:
    struct NamedGameLogic : GameLogic
    {
        explicit NamedGameLogic(std::uint32_t id) : typeId(id) {}
        bool isOfTypeId(std::uint32_t id) const override { return id == typeId; }
        std::uint32_t typeId;
    };

    GameLogic& add(std::unique_ptr<GameLogic> logic)
    {
        logic->mEntityId = getEntityId();
        GameLogic& added = *mLogics.emplace_back(std::move(logic));
        index(added);
        added.onStartup();
        return added;
    }
    void index(GameLogic& logic)
    {
        if (const auto* named = dynamic_cast<const NamedGameLogic*>(&logic); named != nullptr)
        {
            mNamedTypeIds.insert(named->typeId);
        }
        else
        {
            mClassLogics.push_back(&logic);
        }
    }

    std::vector<std::unique_ptr<GameLogic>> mLogics;
    // The type ids of the logics the stand-in only names, each answering to its own alone,
    // and the logics of the game's classes, which may answer to their bases' too: a map
    // names any number of the first, the game has few of the second.
    std::unordered_multiset<std::uint32_t> mNamedTypeIds;
    std::vector<GameLogic*> mClassLogics;
    std::vector<std::string> mLogicNames;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::GameLogicComponent)
