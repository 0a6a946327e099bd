#pragma once

#include "qsf/job/JobProxy.h"
#include "scenario/runtime/EntityIdList.h"
#include "scenario/runtime/KeptString.h"
#include "scenario/runtime/KeptTree.h"
#include "scenario/runtime/NamedStore.h"
#include "scenario/runtime/Trigger.h"
#include "scenario/runtime/UpdateTurns.h"
#include "scenario/runtime/ValueList.h"
#include "scenario/runtime/WaitingRun.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace em5
{
class Player;
}

namespace script
{

struct Script;
class ScenarioEffects;

// The runtime of one loaded script: its local variable stores, the resolution of
// parameter texts into values, and the lookup and activation of triggers. A name that
// holds the byte 0xA7 (the section sign in Windows-1252 and the last byte of its UTF-8
// form) selects the manager's global store for numeric variables, string variables
// and entity lists, where both spellings name the same entry; bool variables, JSON
// trees and value lists are always local. The stores of text and entity lists count what they
// keep (KeptText).
// Reads create what they do not find, with an empty value. Its updates share the scripts'
// budget in turn: where the budget stopped it, it goes on in its turn of a later update.
class ScenarioHandler : public TurnTaker
{
public:
    using DestructionListener = std::function<void(ScenarioHandler*)>;

    NamedStore<float> numericVariables;
    NamedStore<KeptString> stringVariables;
    NamedStore<EntityIdList> entityLists;
    NamedStore<bool> boolVariables;
    NamedStore<KeptTree> jsonRoots;
    NamedStore<ValueList> valueLists;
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

    // Names and texts are read where they stand: a look-up builds no string.
    void SetNumericVariable(std::string_view name, float value);
    // The text as a number when all of it is one, else the variable it names.
    float GetNumericValue(std::string_view text);
    // The longest value a string variable holds, in bytes. Scripts keep names, lines of
    // dialogue and JSON texts of kilobytes; a text that doubles on every tick passes this
    // after twenty ticks, and copying it costs well under a millisecond.
    static constexpr std::size_t MAX_STRING_VARIABLE_LENGTH = std::size_t{1} << 20;
    // False, with a log line, when a value of that length may not be written to the
    // string variable of that name.
    static bool FitsStringVariable(std::string_view name, std::size_t length);
    // Refused whole when the value does not fit: the variable keeps what it held. The
    // host's and a test's own write; an effect writes through WriteStringVariable.
    void SetStringVariable(std::string_view name, std::string value);
    // SetStringVariable for an effect, refused whole as well when the update's text is spent or
    // the scripts keep the most text of a game; false when refused.
    bool WriteStringVariable(std::string_view effect, std::string_view name, std::string value);
    // WriteStringVariable of the value with `appended` after it, appended in place so a long text
    // is not copied on every append; `appended` may be that very variable.
    bool AppendToStringVariable(std::string_view effect, std::string_view name, const std::string& appended);
    // Removes the script's own string variable of that name, and the text it kept.
    void EraseLocalStringVariable(std::string_view name);
    // A text holding "svar(" names a string variable after its first five characters;
    // any other text is returned as it is.
    std::string ReplaceStringVariable(std::string_view text);
    // The string variable SetStringVariable writes for that name, or null (and nothing
    // created) when there is none; it holds until the string variables next change.
    const std::string* FindStringVariable(std::string_view name);
    void SetBoolVariable(std::string_view name, bool value);
    bool GetBoolVariable(std::string_view name);

    void AddEntityToList(std::string_view listName, std::uint64_t entityId);
    void RemoveEntityFromList(std::string_view listName, std::uint64_t entityId);
    void ClearEntityList(std::string_view listName, bool removeList);
    // Blank-separated ids, or else the entity list named by the whole text.
    std::vector<std::uint64_t> GetEntityIdsFromString(std::string_view text);

    void SetJsonRoot(std::string_view name, boost::property_tree::ptree tree);
    boost::property_tree::ptree GetJsonRoot(std::string_view name);
    void AddValueToValueList(std::string_view listName, std::string value);
    std::vector<std::string> GetValueList(std::string_view listName);

    // "x y z", each a number or a numeric variable; false (and x, y, z untouched)
    // unless there are exactly three pieces.
    bool SplitVecInXYZ(std::string_view text, float& x, float& y, float& z);
    void AddUnitsOfTypeInRadiusToList(std::string_view listName, std::string_view unitType,
                                      std::int32_t count, std::uint64_t centreEntityId, float radius);
    bool CheckUnitType(std::uint64_t entityId, std::string_view unitType);

    // The stores a name selects: the manager's shared one for a global name (null
    // while there is no manager), else the script's own.
    NamedStore<float>* numericStore(bool global) { return global ? globalNumericStore() : &numericVariables; }
    NamedStore<KeptString>* stringStore(bool global);
    NamedStore<EntityIdList>* entityListStore(bool global);

    // Resets the script's time and triggers and registers the update job: on
    // SIMULATION_LOGIC for mode 1 (MAP_STARTUP_SIMULATION), else on REALTIME_GUI_DEBUG.
    void StartScript(std::uint32_t mode);
    // One tick: evaluates every active trigger and runs the effects of those that fire. While
    // the handler waits for its turn, a tick only adds its time.
    void Update(const qsf::JobArguments& arguments);
    // From now on the script runs nothing more: not the rest of the effects or blocks
    // that are running, nor a later trigger or update. Whoever stops it frees it once no
    // script runs (ScriptRun), since its own effect may be what stopped it.
    void Stop() { mStopped = true; }
    bool IsStopped() const { return mStopped; }

    void SetScript(Script* parsedScript) { script = parsedScript; }
    Script* GetScript() const { return script; }

    void SetTriggerActive(std::string_view triggerName, bool active);
    void SetTriggerActiveByHash(std::uint32_t globalHash, bool active);
    // 0xFFFFFFFF when this script has no trigger of that name.
    std::uint32_t GetTriggerHashByName(std::string_view triggerName);
    std::string GetTriggerNameByHash(std::uint32_t globalHash);

    // The first trigger with that hash in any loaded script, with the handler running
    // that script; the handler is null when the script does not run or nothing matched, the
    // trigger null when nothing matched. The trigger is the script's own, not a copy: it holds
    // until that script's triggers change.
    static std::pair<ScenarioHandler*, const Trigger*> FindTriggerByHash(std::uint32_t globalHash);
    static bool SetGlobalTriggerActiveByHash(std::uint32_t globalHash, bool active);
    static bool SetGlobalTriggerActiv(std::string_view globalName, bool active);

    // The trigger of that hash and this handler's script, as log lines name them.
    std::string DescribeTrigger(std::uint32_t globalHash) const;
    // The script's file as its entry names it, or its triggers' global names when it has no entry.
    std::string ScriptPath() const;

protected:
    bool takeTurn() override;
    std::string turnOwner() const override;
    std::uint32_t turnJob() const override;

private:
    // Evaluates the triggers from `first` on; false when the update's budget stopped it, which
    // then waits for its turn. `ranBefore` when it already ran something in this update.
    bool EvaluateTriggers(ScenarioEffects& effects, std::size_t first, bool ranBefore);
    // Fires a trigger of a mode other than host-side: a GUI-sync trigger on a client sends its
    // instruction to the host and runs nothing; otherwise the effects run, counted for the share
    // of the mode. True when the budget cut the run. Out of the loop: the host-side triggers, the
    // default, pay nothing for it.
    [[gnu::noinline]] bool FireInSessionMode(ScenarioEffects& effects, std::size_t index,
                                             const em5::Player* localPlayer);
    // Goes on with the run the budget cut, for the share it began in; true when cut again.
    bool ResumeWaitingRun(ScenarioEffects& effects);

    static NamedStore<float>* globalNumericStore();
    void storeStringVariable(std::string_view name, std::string value);
    Trigger* findTriggerByName(std::string_view triggerName);
    Trigger* findTriggerByHash(std::uint32_t globalHash);
    void activateTrigger(Trigger& trigger, bool active);

    bool mStopped = false;
    // While it waits for its turn: the trigger it goes on at, and the rest of the run that was cut.
    std::size_t mNextTrigger = 0;
    WaitingRun mWaitingRun;
};

} // namespace script
