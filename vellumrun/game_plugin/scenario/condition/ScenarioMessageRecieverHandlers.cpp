// What the receiver records from each host message. A message without the filter or
// parameter that its handler reads is logged and ignored.
#include "scenario/condition/ScenarioMessageReciever.h"

#include "plugin/Log.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/message/MessageParameters.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

namespace script
{

namespace
{
// Passes when the message carries at least count filters; each caller passes the highest filter
// index it reads.
bool hasFilters(const qsf::MessageParameters& parameters, std::size_t count, const char* messageName)
{
    if (parameters.getFilterCount() >= count)
    {
        return true;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "ScenarioMessageReciever: " << messageName << " without filter " << count << " is ignored");
    return false;
}

std::string textParameter(const qsf::MessageParameters& parameters, const std::string& name)
{
    std::string text;
    parameters.getParameter(name, text);
    return text;
}

// Pieces that are not unsigned numbers are left out.
void appendIds(const std::string& text, std::vector<std::uint64_t>& ids)
{
    std::vector<std::string> pieces;
    // Text without a comma is a single piece; for example "4,x,9" gives 4 and 9, and empty text
    // gives no id because the empty piece fails to parse.
    if (text.find(',') != std::string::npos)
    {
        boost::algorithm::split(pieces, text, boost::algorithm::is_any_of(","));
    }
    else
    {
        pieces.push_back(text);
    }
    for (const std::string& piece : pieces)
    {
        try
        {
            ids.push_back(boost::lexical_cast<std::uint64_t>(piece));
        }
        catch (const boost::bad_lexical_cast&)
        {
        }
    }
}
} // namespace

void ScenarioMessageReciever::OnUseEquipment(const qsf::MessageParameters& parameters)
{
    if (!hasFilters(parameters, 2, USE_EQUIPMENT_MESSAGE))
    {
        return;
    }
    // One shared event goes to every listener's pending list, so all windows point at the same
    // object.
    auto event = std::make_shared<UseEquipmentEvent>();
    event->callerId = parameters.getFilter(1);
    event->targetId = parameters.getFilter(2);
    event->message = textParameter(parameters, "Message");
    ForEachListener([&event](HandlerListener& listener)
                    { listener.pendingUseEquipmentEvents.push_back(event); });
}

void ScenarioMessageReciever::OnCommandUsed(const qsf::MessageParameters& parameters)
{
    if (!hasFilters(parameters, 1, COMMAND_USED_MESSAGE))
    {
        return;
    }
    const auto hash = static_cast<std::uint32_t>(parameters.getFilter(1));
    // A hash already waiting is always accepted, since inserting it adds nothing; with 1024
    // waiting, only a new hash is dropped.
    if (usedCommandHashes.size() < MAX_USED_COMMANDS || usedCommandHashes.count(hash) != 0)
    {
        usedCommandHashes.insert(hash);
    }
    else if (!usedCommandDropped)
    {
        // Warns once per full spell; ConsumeCommandUsed clears the flag after it frees a slot.
        usedCommandDropped = true;
        VELLUMRUN_LOG(qsf::LOG_WARNING, "ScenarioMessageReciever: dropped the use of command hash "
                                            << hash << ": " << MAX_USED_COMMANDS
                                            << " used commands already wait, the most kept");
    }
}

void ScenarioMessageReciever::OnSpawnEntity(const qsf::MessageParameters& parameters)
{
    if (!hasFilters(parameters, 1, "em5::Messages::EM5_SPAWN_ENTITY"))
    {
        return;
    }
    const std::uint64_t entityId = parameters.getFilter(1);
    // The id is captured by value and pushed to every registration of every handler.
    ForEachListener([entityId](HandlerListener& listener)
                    { listener.pendingSpawnedIds.push_back(entityId); });
}

void ScenarioMessageReciever::OnChangeSelection(const qsf::MessageParameters&)
{
    // The parameters are not read; the flag stays pending until the next latch copies and clears
    // it.
    ForEachListener([](HandlerListener& listener) { listener.pendingSelectionChanged = true; });
}

void ScenarioMessageReciever::OnSpeakToPerson(const qsf::MessageParameters& parameters)
{
    std::uint64_t policemanId = 0;
    std::uint64_t personId = 0;
    // Both parameters are required; a message missing either one re-emits nothing.
    if (!parameters.getParameter("PolicemanId", policemanId) ||
        !parameters.getParameter("PersonId", personId))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioMessageReciever: em5::Messages::EM5_ACTION_SPEAK_TO_PERSON "
                                     "without the parameters PolicemanId and PersonId is ignored");
        return;
    }
    // Without the host there is no message system to emit the re-emitted event through.
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    // The person spoken to is the caller and the policeman the target: the reverse of
    // the use-equipment action, as scripts expect.
    qsf::MessageParameters useEquipment;
    useEquipment.setParameter<std::string>("Message", "SpeakToPerson1");
    // Emits the shape OnUseEquipment reads: two filters, caller then target, and a Message
    // parameter for conditions to match.
    host->getMessageSystem().emitMessage(
        qsf::MessageConfiguration(qsf::StringHash(USE_EQUIPMENT_MESSAGE), personId, policemanId),
        useEquipment);
}

void ScenarioMessageReciever::OnTriggerActivator(const qsf::MessageParameters& parameters)
{
    if (!hasFilters(parameters, 1, TRIGGER_ACTIVATOR_MESSAGE))
    {
        return;
    }
    auto activation = std::make_shared<TriggerActivation>();
    // The filter is cut to 32 bits, the width of the hash GetTriggerActivatorUnits compares it
    // with.
    activation->triggerHash = static_cast<std::uint32_t>(parameters.getFilter(1));
    appendIds(textParameter(parameters, "units"), activation->unitIds);
    ForEachListener([&activation](HandlerListener& listener)
                    { listener.pendingActivations.push_back(activation); });
}

void ScenarioMessageReciever::OnHotkeyMessage(const qsf::MessageParameters& parameters)
{
    if (!hasFilters(parameters, 1, HOTKEY_MESSAGE))
    {
        return;
    }
    // Only a hotkey added by RegisterHotkey is updated; the first filter sets its state, nonzero
    // down and zero up.
    const std::string hotkey = textParameter(parameters, "hotkey");
    for (auto& state : hotkeyStates)
    {
        if (state.first == hotkey)
        {
            state.second = parameters.getFilter(1) != 0;
            // Names are unique in the list, so the first match is the only one.
            break;
        }
    }
}

} // namespace script
