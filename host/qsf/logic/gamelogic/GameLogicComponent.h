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
    std::vector<std::unique_ptr<GameLogic>> mLogics;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::GameLogicComponent)
