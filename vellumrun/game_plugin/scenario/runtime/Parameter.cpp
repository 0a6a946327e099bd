#include "scenario/runtime/Parameter.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"
#include "scenario/runtime/TextTables.h"

#include <bit>
#include <ostream>

namespace script
{

namespace
{
const std::string EMPTY_TEXT;
} // namespace

Parameter& Parameter::operator=(const Parameter& other)
{
    if (this != &other)
    {
        *this = std::string_view(other.mText.str());
    }
    return *this;
}

Parameter& Parameter::operator=(std::string_view text)
{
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
    if (mBinding == Binding::ENTITY_IDS)
    {
        delete mBound.entityIds;
    }
    mBound.storeId = 0;
    mValue = 0;
    mBinding = Binding::NONE;
    mGlobal = false;
}

void Parameter::bindSlot(Binding binding, bool global, std::uint64_t storeId, std::uint32_t position) const
{
    forget();
    mBinding = binding;
    mGlobal = global;
    mBound.storeId = storeId;
    mValue = position;
}

// ---- Numbers ----

float Parameter::readNumber(ScenarioHandler& handler) const
{
    if (mBinding == Binding::NUMERIC_VARIABLE)
    {
        if (NamedStore<float>* store = handler.numericStore(mGlobal); store != nullptr)
        {
            if (const float* value = store->at(StoreSlot{mBound.storeId, mValue}); value != nullptr)
            {
                return *value;
            }
        }
    }
    return bindNumber(handler);
}

float Parameter::bindNumber(ScenarioHandler& handler) const
{
    float value = 0.0f;
    if (convertsToFloat(mText.str(), value))
    {
        forget();
        mBinding = Binding::NUMBER;
        mValue = std::bit_cast<std::uint32_t>(value);
        return value;
    }
    const bool global = isGlobalName(mText.str());
    NamedStore<float>* store = handler.numericStore(global);
    if (store == nullptr)
    {
        // A shared name without a manager reads as 0; nothing to keep.
        forget();
        return 0.0f;
    }
    const StoreSlot slot = store->slotOf(mText.str());
    bindSlot(Binding::NUMERIC_VARIABLE, global, slot.storeId, slot.position);
    return *store->at(slot);
}

void Parameter::writeNumber(ScenarioHandler& handler, float value) const
{
    // Only a text that is no number binds its variable: read as a number it means itself.
    if (mBinding == Binding::NUMERIC_VARIABLE)
    {
        if (NamedStore<float>* store = handler.numericStore(mGlobal); store != nullptr)
        {
            if (float* stored = store->at(StoreSlot{mBound.storeId, mValue}); stored != nullptr)
            {
                *stored = value;
                return;
            }
        }
    }
    float ignored = 0.0f;
    if (mBinding == Binding::NUMBER || convertsToFloat(mText.str(), ignored))
    {
        handler.SetNumericVariable(mText.str(), value);
        return;
    }
    const bool global = isGlobalName(mText.str());
    NamedStore<float>* store = handler.numericStore(global);
    if (store == nullptr)
    {
        return;
    }
    const StoreSlot slot = store->slotOf(mText.str());
    bindSlot(Binding::NUMERIC_VARIABLE, global, slot.storeId, slot.position);
    *store->at(slot) = value;
}

// ---- Texts ----

const std::string& Parameter::resolvedText(ScenarioHandler& handler) const
{
    if (mBinding == Binding::PLAIN_TEXT)
    {
        return mText.str();
    }
    if (mBinding == Binding::STRING_VARIABLE)
    {
        if (NamedStore<std::string>* store = handler.stringStore(mGlobal); store != nullptr)
        {
            if (const std::string* value = store->at(StoreSlot{mBound.storeId, mValue}); value != nullptr)
            {
                return *value;
            }
        }
    }
    return bindText(handler);
}

const std::string& Parameter::bindText(ScenarioHandler& handler) const
{
    std::string_view name;
    if (!stringVariableReference(mText.str(), name))
    {
        forget();
        mBinding = Binding::PLAIN_TEXT;
        return mText.str();
    }
    const bool global = isGlobalName(name);
    NamedStore<std::string>* store = handler.stringStore(global);
    if (store == nullptr)
    {
        forget();
        return EMPTY_TEXT;
    }
    const StoreSlot slot = store->slotOf(name);
    bindSlot(Binding::STRING_VARIABLE, global, slot.storeId, slot.position);
    return *store->at(slot);
}

// ---- Entity ids ----

std::span<const std::uint64_t> Parameter::ids(ScenarioHandler& handler) const
{
    if (mBinding == Binding::ENTITY_IDS)
    {
        return *mBound.entityIds;
    }
    if (mBinding == Binding::ENTITY_LIST)
    {
        if (NamedStore<std::vector<std::uint64_t>>* store = handler.entityListStore(mGlobal);
            store != nullptr)
        {
            if (const auto* list = store->at(StoreSlot{mBound.storeId, mValue}); list != nullptr)
            {
                return *list;
            }
        }
    }
    return bindIds(handler);
}

std::vector<std::uint64_t> Parameter::copyIds(ScenarioHandler& handler) const
{
    const std::span<const std::uint64_t> found = ids(handler);
    return std::vector<std::uint64_t>(found.begin(), found.end());
}

std::span<const std::uint64_t> Parameter::bindIds(ScenarioHandler& handler) const
{
    std::vector<std::uint64_t> ids;
    if (convertsToEntityIds(mText.str(), ids))
    {
        forget();
        mBinding = Binding::ENTITY_IDS;
        mBound.entityIds = new std::vector<std::uint64_t>(std::move(ids));
        return *mBound.entityIds;
    }
    const bool global = isGlobalName(mText.str());
    NamedStore<std::vector<std::uint64_t>>* store = handler.entityListStore(global);
    if (store == nullptr)
    {
        forget();
        return {};
    }
    const StoreSlot slot = store->slotOf(mText.str());
    bindSlot(Binding::ENTITY_LIST, global, slot.storeId, slot.position);
    return *store->at(slot);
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
    forget();
    mBinding = binding;
    mValue = code;
    return code;
}

} // namespace script
