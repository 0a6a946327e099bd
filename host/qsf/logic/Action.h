#pragma once

#include <camp/camptype.hpp>

#include <cstdint>

namespace qsf
{

class Action
{
public:
    explicit Action(std::uint32_t typeId) : mTypeId(typeId) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    std::uint32_t getTypeId() const { return mTypeId; }

    CAMP_RTTI()

private:
    std::uint32_t mTypeId;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Action)
