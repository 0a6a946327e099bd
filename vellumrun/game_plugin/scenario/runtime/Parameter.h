#pragma once

#include "scenario/runtime/PooledText.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

// A text parameter of a condition or effect record, kept as the script wrote it, and
// the one way handlers read it: as a number, a text, entity ids or an operator, each
// in one call and meaning exactly what the handler's services make of the text.
//
// What depends only on the text is worked out on first use and kept: whether it is a
// number and its value, which operator it names, the ids it lists. A text naming a
// variable or entity list keeps the slot of that value, taken on first use (so reads
// still create what they do not find, in the same order); the slot is checked against
// the layout of the store it is used with on every use. Entries of one script file share
// the records but each has its stores: as they create their variables in the same order,
// one slot reads in each. A store whose names differ or moved (a restarted script, a
// removed variable, a new manager, another entry's order) makes it look the name up
// again instead of reaching a stale or another name's value.
// Assigning a new text forgets everything bound to the old one.
class Parameter
{
public:
    Parameter() = default;
    Parameter(std::string_view text) : mText(text) {}
    Parameter(const std::string& text) : mText(text) {}
    Parameter(const char* text) : mText(text) {}
    Parameter(const Parameter& other) : mText(other.mText) {}
    Parameter& operator=(const Parameter& other);
    Parameter& operator=(std::string_view text);
    Parameter& operator=(const std::string& text) { return *this = std::string_view(text); }
    Parameter& operator=(const char* text) { return *this = std::string_view(text); }
    ~Parameter() { forget(); }

    // As written.
    const std::string& text() const { return mText.str(); }
    bool empty() const { return mText.empty(); }
    friend bool operator==(const Parameter& parameter, std::string_view text)
    {
        return parameter.mText == text;
    }
    friend std::ostream& operator<<(std::ostream& stream, const Parameter& parameter);

    // The text as a number when all of it is one, else the numeric variable of exactly
    // that name (shared when it holds the section sign), created with 0 when missing.
    float number(ScenarioHandler& handler) const;
    // Sets the numeric variable of exactly that name, creating it.
    void setNumber(ScenarioHandler& handler, float value) const;
    // A text holding "svar(" gives the string variable named after its first five
    // characters (created empty when missing), any other text itself. The reference
    // holds until the script's string variables next change.
    const std::string& resolvedText(ScenarioHandler& handler) const;
    // Blank-separated ids as written, or else the entity list named by the whole text
    // (created empty when missing). The ids hold until the entity lists next change:
    // take a copy before writing lists.
    std::span<const std::uint64_t> ids(ScenarioHandler& handler) const;
    // The same ids as a list of their own, for handlers that go on to change lists.
    // A walk that goes on from entry `walkedFrom` pays only for the entries it has still to walk.
    std::vector<std::uint64_t> copyIds(ScenarioHandler& handler, std::size_t walkedFrom = 0) const;
    // The text as a ComparisonOperator or an ArithmeticOperator.
    std::uint32_t comparison() const;
    std::uint32_t arithmetic() const;

private:
    enum class Binding : std::uint8_t
    {
        NONE,
        NUMBER,
        NUMERIC_VARIABLE,
        PLAIN_TEXT,
        STRING_VARIABLE,
        ENTITY_IDS,
        ENTITY_LIST,
        COMPARISON,
        ARITHMETIC
    };

    float readNumber(ScenarioHandler& handler) const;
    void writeNumber(ScenarioHandler& handler, float value) const;
    float bindNumber(ScenarioHandler& handler) const;
    const std::string& bindText(ScenarioHandler& handler) const;
    std::span<const std::uint64_t> bindIds(ScenarioHandler& handler) const;
    template <typename T> using StoreOf = NamedStore<T>* (ScenarioHandler::*)(bool global);
    // The value the bound slot names in the store the handler now has for it, or null.
    template <typename T> T* boundValue(StoreOf<T> storeOf, ScenarioHandler& handler) const;
    // Binds the slot of `name` in the store the name selects, creating the value when
    // missing; null, with nothing bound, for a shared name while there is no manager.
    template <typename T>
    T* bindValue(StoreOf<T> storeOf, ScenarioHandler& handler, std::string_view name, Binding binding) const;
    std::uint32_t bindComparison() const;
    std::uint32_t bindArithmetic() const;
    // Binds what the text alone decides: a number's bits, an operator, plain text.
    std::uint32_t bindCode(Binding binding, std::uint32_t code) const;
    void forget() const;

    // What is bound comes first: evaluation reads it, and rarely the text.
    // The layout of the store a slot came from, or the ids of an id text.
    mutable union
    {
        StoreLayout layout;
        std::vector<std::uint64_t>* entityIds;
    } mBound{0};
    // A slot's position, a number's bits or an operator.
    mutable std::uint32_t mValue = 0;
    mutable Binding mBinding = Binding::NONE;
    // The slot is in the manager's shared store.
    mutable bool mGlobal = false;
    PooledText mText;
};

// The two readings of every frame, a number as written and a variable of the script's
// own, are answered here without a call.
inline float Parameter::number(ScenarioHandler& handler) const
{
    if (mBinding == Binding::NUMBER)
    {
        return std::bit_cast<float>(mValue);
    }
    if (mBinding == Binding::NUMERIC_VARIABLE && !mGlobal)
    {
        if (const float* value = handler.numericVariables.at(StoreSlot{mBound.layout, mValue});
            value != nullptr)
        {
            return *value;
        }
    }
    return readNumber(handler);
}

inline void Parameter::setNumber(ScenarioHandler& handler, float value) const
{
    if (mBinding == Binding::NUMERIC_VARIABLE && !mGlobal)
    {
        if (float* stored = handler.numericVariables.at(StoreSlot{mBound.layout, mValue}); stored != nullptr)
        {
            *stored = value;
            return;
        }
    }
    writeNumber(handler, value);
}

inline std::uint32_t Parameter::comparison() const
{
    return mBinding == Binding::COMPARISON ? mValue : bindComparison();
}

inline std::uint32_t Parameter::arithmetic() const
{
    return mBinding == Binding::ARITHMETIC ? mValue : bindArithmetic();
}

} // namespace script
