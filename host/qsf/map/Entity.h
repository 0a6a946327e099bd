#pragma once

#include "qsf/map/Prototype.h"

namespace qsf
{

class Entity : public Prototype
{
public:
    using Prototype::Prototype;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Entity)
