#pragma once

#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/Objective.h"
#include "qsf/job/JobProxy.h"
#include "qsf/message/MessageProxy.h"
#include "scenario/runtime/KeptText.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
class JobArguments;
class MessageParameters;
} // namespace qsf

namespace script
{

// A freeplay event whose content comes from scripts: the event effects give it its id, its
// name, objectives, fail conditions and entities. The host judges it only once a script
// allowed it (objectiveCheckEnabled).
class ScenarioEvent : public em5::FreeplayEvent
{
public:
    // Objectives the event's content effects set up and the event's handlers count.
    static constexpr const char* RESCUE_DLK = "rescue_dlk";
    static constexpr const char* RESCUE_DLK_AND_INJURE = "rescue_dlk_and_injure";
    static constexpr const char* BUILD_EBOX = "build_ebox";
    static constexpr const char* DIVING_SPOT = "diving_spot";

    struct DelayedInjury
    {
        float secondsLeft;
        std::uint64_t personEntityId;
        bool operator==(const DelayedInjury&) const = default;
    };

    // The string hash of its class name.
    static const std::uint32_t FREEPLAY_EVENT_ID;

    static void declareCampClass();

    ScenarioEvent();
    ~ScenarioEvent() override;

    std::string campClassName() const override { return "script::ScenarioEvent"; }
    bool startEvent() override;
    void shutdownEvent() override;
    void showSupervisorHint() override;
    bool onFailure(em5::FreeplayEventResult& result) override;
    void checkObjectives(float timePassed) override;
    qsf::Entity* getRandomEventEntity() override;

    void CreateObjective(std::string text, std::string objectiveId, std::uint32_t neededNumber,
                         std::string kind);
    em5::Objective* GetOrCreateObjective(std::string objectiveId);
    void SetObjectiveCurrentNumber(std::string objectiveId, std::uint32_t number);
    void SetObjectiveNeededNumber(std::string objectiveId, std::uint32_t number);
    void IncreaseObjectiveCurrentNumber(std::string objectiveId, qsf::Entity* entity);
    void IncreaseObjectiveNeededNumber(std::string objectiveId);
    void DecreaseObjectiveNeededNumber(std::string objectiveId);
    void DecreaseObjectiveByText(std::string text, bool removeWhenLast);
    // The name the scripts give it, which they keep while the event has it.
    void SetEventName(std::string name);
    // The bytes of its name when the scripts gave it, else none: what a walk of it finds.
    std::size_t scriptedNameBytes() const { return mScriptsNamedIt ? getEventName().size() : 0; }
    std::string GetEventTypeName() const { return eventTypeName; }
    void SetEventTypeName(std::string text) { eventTypeName = std::move(text); }
    void InjurePersonDelayed(float seconds, std::uint64_t personEntityId);
    void InjurePerson(std::uint64_t personEntityId);

    bool objectiveCheckEnabled = false;
    std::string eventTypeName;
    std::int32_t uniqueId = -1;
    std::vector<DelayedInjury> delayedInjuries;

    CAMP_RTTI()

private:
    em5::Objective* findObjective(const std::string& objectiveId) const;
    void RegisterMessages();
    void UnregisterAll();
    // The person of the message when it belongs to this event and is a rescue target, after
    // its window-jump logic went; null when the message is not for this event.
    qsf::Entity* takeRescuePerson(const qsf::MessageParameters& parameters);
    // The person no longer waits: its rescue state goes, the injuring rescue burns it,
    // and "rescue_dlk" counts it.
    void finishRescue(qsf::Entity& person, bool injure);
    void OnPersonLoadedOnDlk(const qsf::MessageParameters& parameters);
    void OnPersonJumpedOutOfWindow(const qsf::MessageParameters& parameters);
    void OnRepairedOrUsed(const qsf::MessageParameters& parameters);
    void OnEntityFoundFromDivingSpot(const qsf::MessageParameters& parameters);
    void UpdateTimedInjuries(const qsf::JobArguments& arguments);

    qsf::MessageProxy loadPersonOnDlkProxy;
    qsf::MessageProxy jumpedOutOfWindowProxy;
    qsf::JobProxy injuryJobProxy;
    qsf::MessageProxy repairedOrUsedProxy;
    qsf::MessageProxy findEntityFromDivingSpotProxy;
    // The name the scripts gave it, counted in what they keep while the event has it.
    KeptText mKeptName;
    bool mScriptsNamedIt = false;
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ScenarioEvent)
