#pragma once

#include <camp/camptype.hpp>

namespace em5
{

class FreeplayEventFactory
{
public:
    FreeplayEventFactory() = default;
    virtual ~FreeplayEventFactory() = default;
    FreeplayEventFactory(const FreeplayEventFactory&) = delete;
    FreeplayEventFactory& operator=(const FreeplayEventFactory&) = delete;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEventFactory)
