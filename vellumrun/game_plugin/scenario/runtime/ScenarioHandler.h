#pragma once

#include "qsf/job/JobProxy.h"
#include "scenario/runtime/Trigger.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace script
{

struct Script;

// Hashes a name given as any string form, so an index can be searched without
// building a std::string.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept
    {
        return std::hash<std::string_view>{}(name);
    }
};

using NamePositions = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

// Named values in creation order with a hash index beside them: a look-up costs the
// same however many names there are, and listings keep the order. Each name is held once.
template <typename T> class NamedStore
{
public:
    using Entry = std::pair<std::string, T>;

    const std::vector<Entry>& entries() const { return mEntries; }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

    T* find(std::string_view name)
    {
        const auto found = mPositions.find(name);
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }
    const T* find(std::string_view name) const
    {
        const auto found = mPositions.find(name);
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }

    // The value of that name, appended empty when missing. The reference holds until
    // the next append or erase.
    T& getOrCreate(std::string_view name)
    {
        if (T* existing = find(name); existing != nullptr)
        {
            return *existing;
        }
        mPositions.emplace(std::string(name), mEntries.size());
        mEntries.emplace_back(std::string(name), T{});
        return mEntries.back().second;
    }

    void set(std::string_view name, T value) { getOrCreate(name) = std::move(value); }

    // False when the name is missing. Costs a pass over the later names.
    bool erase(std::string_view name)
    {
        const auto found = mPositions.find(name);
        if (found == mPositions.end())
        {
            return false;
        }
        const std::size_t position = found->second;
        mPositions.erase(found);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t later = position; later < mEntries.size(); ++later)
        {
            mPositions[mEntries[later].first] = later;
        }
        return true;
    }

    void clear()
    {
        mEntries.clear();
        mPositions.clear();
    }

private:
    std::vector<Entry> mEntries;
    NamePositions mPositions;
};

// The runtime of one loaded script: its local variable stores, the resolution of
// parameter texts into values, and the lookup and activation of triggers. A name that
// holds the byte 0xA7 (the section sign in Windows-1252 and the last byte of its UTF-8
// form) selects the manager's global store for numeric variables, string variables
// and entity lists; bool variables, JSON trees and value lists are always local.
// Reads create what they do not find, with an empty value.
class ScenarioHandler
{
public:
    using DestructionListener = std::function<void(ScenarioHandler*)>;

    NamedStore<float> numericVariables;
    NamedStore<std::string> stringVariables;
    NamedStore<std::vector<std::uint64_t>> entityLists;
    NamedStore<bool> boolVariables;
    NamedStore<boost::property_tree::ptree> jsonRoots;
    NamedStore<std::vector<std::string>> valueLists;
    // Not owned.
    Script* script = nullptr;
    qsf::JobProxy updateJobProxy;

    // Whatever keeps a pointer to a handler registers here and is told, with the
    // handler, when one goes; a listener may add or remove listeners meanwhile.
    static std::uint32_t AddDestructionListener(DestructionListener listener);
    static void RemoveDestructionListener(std::uint32_t listenerId);

    ScenarioHandler();
    // Unregisters the update job and tells the destruction listeners; the script stays.
    virtual ~ScenarioHandler();
    ScenarioHandler(const ScenarioHandler&) = delete;
    ScenarioHandler& operator=(const ScenarioHandler&) = delete;

    void SetNumericVariable(std::string name, float value);
    // The text as a number when all of it is one, else the variable it names.
    float GetNumericValue(std::string text);
    void SetStringVariable(std::string name, std::string value);
    // A text holding "svar(" names a string variable after its first five characters;
    // any other text is returned as it is.
    std::string ReplaceStringVariable(std::string text);
    void SetBoolVariable(std::string name, bool value);
    bool GetBoolVariable(std::string name);

    void AddEntityToList(std::string listName, std::uint64_t entityId);
    void RemoveEntityFromList(std::string listName, std::uint64_t entityId);
    void ClearEntityList(std::string listName, bool removeList);
    // Blank-separated ids, or else the entity list named by the whole text.
    std::vector<std::uint64_t> GetEntityIdsFromString(std::string text);

    void SetJsonRoot(std::string name, boost::property_tree::ptree tree);
    boost::property_tree::ptree GetJsonRoot(std::string name);
    void AddValueToValueList(std::string listName, std::string value);
    std::vector<std::string> GetValueList(std::string listName);

    // "x y z", each a number or a numeric variable; false (and x, y, z untouched)
    // unless there are exactly three pieces.
    bool SplitVecInXYZ(std::string text, float& x, float& y, float& z);
    void AddUnitsOfTypeInRadiusToList(std::string listName, std::string unitType, std::int32_t count,
                                      std::uint64_t centreEntityId, float radius);
    bool CheckUnitType(std::uint64_t entityId, std::string unitType);

    // Resets the script's time and triggers and registers the update job: on
    // SIMULATION_LOGIC for mode 1 (MAP_STARTUP_SIMULATION), else on REALTIME_GUI_DEBUG.
    void StartScript(std::uint32_t mode);
    // One tick: evaluates every active trigger and runs the effects of those that fire.
    void Update(const qsf::JobArguments& arguments);
    // Runs the work once the current update has returned, or at once when the handler
    // is not updating: an effect that stops its own script must not pull the handler,
    // its script or its records away while the update still walks them.
    void DeferUntilUpdateEnds(std::function<void()> work);

    void SetScript(Script* parsedScript) { script = parsedScript; }
    Script* GetScript() const { return script; }

    void SetTriggerActive(std::string triggerName, bool active);
    void SetTriggerActiveByHash(std::uint32_t globalHash, bool active);
    // 0xFFFFFFFF when this script has no trigger of that name.
    std::uint32_t GetTriggerHashByName(std::string triggerName);
    std::string GetTriggerNameByHash(std::uint32_t globalHash);

    // The first trigger with that hash in any loaded script, with the handler running
    // that script; the handler is null when the script does not run or nothing matched.
    static std::pair<ScenarioHandler*, Trigger> FindTriggerByHash(std::uint32_t globalHash);
    static bool SetGlobalTriggerActiveByHash(std::uint32_t globalHash, bool active);
    static bool SetGlobalTriggerActiv(std::string globalName, bool active);

private:
    // Positions of names in one of the manager's global stores, which every running
    // script writes. It is trusted to be complete only while no script has changed the
    // shape of any global store since it last looked and the store's size and buffer
    // are as it saw them; otherwise it is built anew. Each hit is checked against the store.
    class GlobalStoreIndex
    {
    public:
        template <typename T>
        std::size_t find(const std::vector<std::pair<std::string, T>>& store, std::string_view name);
        template <typename T>
        T& getOrCreate(std::vector<std::pair<std::string, T>>& store, std::string_view name);
        template <typename T> void erase(std::vector<std::pair<std::string, T>>& store, std::size_t position);

    private:
        template <typename T> void rebuild(const std::vector<std::pair<std::string, T>>& store);
        template <typename T> void remember(const std::vector<std::pair<std::string, T>>& store);

        NamePositions mPositions;
        const void* mSeenData = nullptr;
        std::size_t mSeenSize = 0;
        std::uint64_t mSeenChanges = ~std::uint64_t(0);
    };

    Trigger* findTriggerByName(std::string_view triggerName);
    Trigger* findTriggerByHash(std::uint32_t globalHash);
    void activateTrigger(Trigger& trigger, bool active);

    bool mUpdating = false;
    std::vector<std::function<void()>> mDeferredWork;

    GlobalStoreIndex mGlobalNumericIndex;
    GlobalStoreIndex mGlobalStringIndex;
    GlobalStoreIndex mGlobalEntityListIndex;
};

} // namespace script
