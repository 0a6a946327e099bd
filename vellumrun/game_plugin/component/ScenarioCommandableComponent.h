#pragma once

#include "qsf/component/Component.h"

#include <camp/arraymapper.hpp>
#include <camp/camptype.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace script
{

// The scripted commands of a unit: those its command bar shows and the mouse-click
// commands it may use. Both lists are reflected as arrays of strings, so the editor,
// prototypes and scripts fill them through camp.
class ScenarioCommandableComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    // Lets camp reach one of the component's lists as an array property.
    struct StringInterface
    {
        ScenarioCommandableComponent* owner;
        std::vector<std::string>* strings;
    };

    static void declareCampClass();

    explicit ScenarioCommandableComponent(qsf::Prototype* prototype);

    // Exact and case-sensitive, in list order.
    bool HasMouseClickCommand(std::string name) const;

    // In display order.
    std::vector<std::string> actionBarCommands;
    std::vector<std::string> mouseClickCommands;
    StringInterface actionBarCommandInterface{this, &actionBarCommands};
    StringInterface mouseClickCommandInterface{this, &mouseClickCommands};

    CAMP_RTTI()

protected:
    bool onStartup() override { return true; }
    void onShutdown() override {}
};

} // namespace script

namespace camp_ext
{
template <> struct ArrayMapper<script::ScenarioCommandableComponent::StringInterface>
{
    using Interface = script::ScenarioCommandableComponent::StringInterface;
    typedef std::string ElementType;

    static bool dynamic() { return true; }
    static std::size_t size(const Interface& array) { return array.strings->size(); }
    static const std::string& get(const Interface& array, std::size_t index)
    {
        return (*array.strings)[index];
    }
    static void set(Interface& array, std::size_t index, const std::string& value)
    {
        (*array.strings)[index] = value;
    }
    static void insert(Interface& array, std::size_t before, const std::string& value)
    {
        array.strings->insert(array.strings->begin() + static_cast<std::ptrdiff_t>(before), value);
    }
    static void remove(Interface& array, std::size_t index)
    {
        array.strings->erase(array.strings->begin() + static_cast<std::ptrdiff_t>(index));
    }
};
} // namespace camp_ext

CAMP_TYPE_NONCOPYABLE(script::ScenarioCommandableComponent)
