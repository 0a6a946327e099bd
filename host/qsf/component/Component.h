#pragma once

#include "qsf/map/Prototype.h"

#include <camp/camptype.hpp>

#include <string>

namespace qsf
{

class Component
{
public:
    explicit Component(Prototype* prototype) : mPrototype(prototype) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Prototype* getPrototype() const { return mPrototype; }

    // Sets reflected properties from a text of name="value" pairs separated by blanks
    // (values unescaped); false when the text is malformed or a property refuses its value.
    bool setPropertyValuesByString(const std::string& values);

    CAMP_RTTI()

private:
    Prototype* mPrototype;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Component)
