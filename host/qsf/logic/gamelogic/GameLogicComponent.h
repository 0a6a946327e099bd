#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qsf
{

// A piece of behaviour an entity runs, such as a fireman's.
class GameLogic
{
public:
    virtual ~GameLogic() = default;
};

// The game logics of an entity.
class GameLogicComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::GameLogicComponent");

    using Component::Component;

    template <typename T> T* createGameLogic()
    {
        return static_cast<T*>(mLogics.emplace_back(std::make_unique<T>()).get());
    }
    // Logics the stand-in only names: a logic of that type id without behaviour.
    GameLogic* createGameLogicByTypeId(std::uint32_t typeId)
    {
        return mLogics.emplace_back(std::make_unique<NamedGameLogic>(typeId)).get();
    }
    bool hasGameLogicByTypeId(std::uint32_t typeId) const
    {
        for (const auto& logic : mLogics)
        {
            if (const auto* named = dynamic_cast<const NamedGameLogic*>(logic.get());
                named != nullptr && named->typeId == typeId)
            {
                return true;
            }
        }
        return false;
    }
    void deleteGameLogicsByTypeId(std::uint32_t typeId)
    {
        std::erase_if(mLogics,
                      [typeId](const std::unique_ptr<GameLogic>& logic)
                      {
                          const auto* named = dynamic_cast<const NamedGameLogic*>(logic.get());
                          return named != nullptr && named->typeId == typeId;
                      });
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

    CAMP_RTTI()

private:
    struct NamedGameLogic : GameLogic
    {
        explicit NamedGameLogic(std::uint32_t id) : typeId(id) {}
        std::uint32_t typeId;
    };

    std::vector<std::unique_ptr<GameLogic>> mLogics;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::GameLogicComponent)
