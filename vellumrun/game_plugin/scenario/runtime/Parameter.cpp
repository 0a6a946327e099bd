/*
 * Resolves a parameter's text once into what it names, keeps that binding in mutable fields, and
 * serves later reads from it without parsing again. Each reader first tries the kept binding and
 * otherwise calls its bind method. That method calls forget and then records the new binding
 * through bindCode or bindValue. Slots into the handler's stores are checked by boundValue on
 * every use, and the name is looked up again when a slot no longer holds. Only an id text owns
 * memory, and forget frees it.
 */
#include "scenario/runtime/Parameter.h"

#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"
#include "scenario/runtime/TextTables.h"

#include <algorithm>
#include <bit>
#include <ostream>

namespace script
{

namespace
{
// Returned by reference when a string variable has no store, so it has to outlive every call that
// hands it out.
const std::string EMPTY_TEXT;
} // namespace

Parameter& Parameter::operator=(const Parameter& other)
{
    // Keeps the bindings when a parameter is assigned to itself; otherwise the text is pooled
    // again and any binding is dropped.
    if (this != &other)
    {
        *this = std::string_view(other.mText.str());
    }
    return *this;
}

Parameter& Parameter::operator=(std::string_view text)
{
    // Drops the old binding before the text it came from changes, which also frees an owned id
    // list.
    forget();
    mText = PooledText(text);
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const Parameter& parameter)
{
    return stream << parameter.mText;
}

void Parameter::forget() const
{
    // Only an id text owns heap memory; the union then holds the vector pointer, which the reset
    // below overwrites.
    if (mBinding == Binding::ENTITY_IDS)
    {
        delete mBound.entityIds;
    }
    mBound.layout = 0;
    mValue = 0;
    mBinding = Binding::NONE;
    mGlobal = false;
}

template <typename T> T* Parameter::boundValue(StoreOf<T> storeOf, ScenarioHandler& handler) const
{
    NamedStore<T>* store = (handler.*storeOf)(mGlobal);
    // A null store, or a slot the store no longer accepts, gives null, and the caller then binds
    // by name again.
    return store != nullptr ? store->at(StoreSlot{mBound.layout, mValue}) : nullptr;
}

template <typename T>
T* Parameter::bindValue(StoreOf<T> storeOf, ScenarioHandler& handler, std::string_view name,
                        Binding binding) const
{
    // Nothing stays bound when the store turns out to be missing, so the next read tries again.
    forget();
    const bool global = isGlobalName(name);
    NamedStore<T>* store = (handler.*storeOf)(global);
    if (store == nullptr)
    {
        return nullptr;
    }
    const StoreSlot slot = store->slotOf(name);
    mBinding = binding;
    mGlobal = global;
    mBound.layout = slot.layout;
    mValue = slot.position;
    return store->at(slot);
}

// ---- Numbers ----

float Parameter::readNumber(ScenarioHandler& handler) const
{
    // The inline number already answers the script's own variables; this path also reads a shared
    // one from the store the handler picks for it.
    if (mBinding == Binding::NUMERIC_VARIABLE)
    {
        if (const float* value = boundValue(&ScenarioHandler::numericStore, handler); value != nullptr)
        {
            return *value;
        }
    }
    return bindNumber(handler);
}

float Parameter::bindNumber(ScenarioHandler& handler) const
{
    float value = 0.0f;
    if (convertsToFloat(mText.str(), value))
    {
        // The float's bits are kept in mValue, and number in the header turns them back without
        // parsing: "2.5" is parsed once, and every later read returns 2.5 from the bits.
        bindCode(Binding::NUMBER, std::bit_cast<std::uint32_t>(value));
        return value;
    }
    // A shared name without a manager reads as 0.
    const float* variable =
        bindValue(&ScenarioHandler::numericStore, handler, mText.str(), Binding::NUMERIC_VARIABLE);
    return variable != nullptr ? *variable : 0.0f;
}

void Parameter::writeNumber(ScenarioHandler& handler, float value) const
{
    // Only a text that is no number binds its variable: read as a number it means itself.
    if (mBinding == Binding::NUMERIC_VARIABLE)
    {
        if (float* stored = boundValue(&ScenarioHandler::numericStore, handler); stored != nullptr)
        {
            *stored = value;
            return;
        }
    }
    float ignored = 0.0f;
    // A numeric text is set through the handler by its text each time and keeps its NUMBER
    // binding, so later reads still give the written number.
    if (mBinding == Binding::NUMBER || convertsToFloat(mText.str(), ignored))
    {
        handler.SetNumericVariable(mText.str(), value);
        return;
    }
    // Any other text binds its variable here, creating it when missing, so the next write goes
    // through the slot.
    if (float* stored =
            bindValue(&ScenarioHandler::numericStore, handler, mText.str(), Binding::NUMERIC_VARIABLE);
        stored != nullptr)
    {
        *stored = value;
    }
}

// ---- Texts ----

const std::string& Parameter::resolvedText(ScenarioHandler& handler) const
{
    // Plain text never changes with the stores, so it needs no check.
    if (mBinding == Binding::PLAIN_TEXT)
    {
        return mText.str();
    }
    if (mBinding == Binding::STRING_VARIABLE)
    {
        if (const std::string* value = boundValue(&ScenarioHandler::stringStore, handler); value != nullptr)
        {
            return *value;
        }
    }
    return bindText(handler);
}

const std::string& Parameter::bindText(ScenarioHandler& handler) const
{
    std::string_view name;
    // A text that names no string variable stands for itself and is bound as PLAIN_TEXT, so no
    // later call parses it.
    if (!stringVariableReference(mText.str(), name))
    {
        bindCode(Binding::PLAIN_TEXT, 0);
        return mText.str();
    }
    const std::string* value =
        bindValue(&ScenarioHandler::stringStore, handler, name, Binding::STRING_VARIABLE);
    return value != nullptr ? *value : EMPTY_TEXT;
}

// ---- Entity ids ----

std::span<const std::uint64_t> Parameter::ids(ScenarioHandler& handler) const
{
    if (mBinding == Binding::ENTITY_IDS)
    {
        // An id text owns its list, so the span stays valid until the text is reassigned or the
        // parameter is destroyed.
        return *mBound.entityIds;
    }
    if (mBinding == Binding::ENTITY_LIST)
    {
        if (const auto* list = boundValue(&ScenarioHandler::entityListStore, handler); list != nullptr)
        {
            return list->ids();
        }
    }
    return bindIds(handler);
}

std::vector<std::uint64_t> Parameter::copyIds(ScenarioHandler& handler, std::size_t walkedFrom) const
{
    const std::span<const std::uint64_t> found = ids(handler);
    // Copied to be walked: what reads a list entry by entry pays for each here.
    spendWork(Work::LIST_ENTRIES, found.size() - std::min(walkedFrom, found.size()));
    return std::vector<std::uint64_t>(found.begin(), found.end());
}

std::span<const std::uint64_t> Parameter::bindIds(ScenarioHandler& handler) const
{
    std::vector<std::uint64_t> ids;
    if (convertsToEntityIds(mText.str(), ids))
    {
        // Clears the earlier binding before the union takes the new pointer.
        forget();
        mBinding = Binding::ENTITY_IDS;
        mBound.entityIds = new std::vector<std::uint64_t>(std::move(ids));
        return *mBound.entityIds;
    }
    const auto* list =
        bindValue(&ScenarioHandler::entityListStore, handler, mText.str(), Binding::ENTITY_LIST);
    // A shared name with no store gives an empty span.
    return list != nullptr ? std::span<const std::uint64_t>(list->ids()) : std::span<const std::uint64_t>();
}

// ---- Operators ----

std::uint32_t Parameter::bindComparison() const
{
    return bindCode(Binding::COMPARISON, parseComparisonOperator(mText.str()));
}

std::uint32_t Parameter::bindArithmetic() const
{
    return bindCode(Binding::ARITHMETIC, parseArithmeticOperator(mText.str()));
}

std::uint32_t Parameter::bindCode(Binding binding, std::uint32_t code) const
{
    // Shared by numbers, plain text and both operators: the code is stored in mValue, and it is
    // what later reads return.
    forget();
    mBinding = binding;
    mValue = code;
    return code;
}

} // namespace script
