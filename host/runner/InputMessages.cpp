/*
 * Holds the table of host messages an input script may send, and checks and emits the words given
 * for one. A message's words are its filters first, in order, then optional Name=VALUE parameters.
 * messageValuesFit and parameterGivenTwice validate those words, and messageUsage describes them.
 * sendInputMessage turns them into filter numbers and typed parameters for the host's message
 * system, and it expects the checks to have passed.
 */
#include "runner/InputMessages.h"

#include "runner/NumberWords.h"

#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include <algorithm>

namespace host::runner
{

namespace
{

constexpr MessageValueKind NUMBER = MessageValueKind::NUMBER;
constexpr MessageValueKind HASHED = MessageValueKind::HASHED;
constexpr MessageValueKind TEXT = MessageValueKind::TEXT;

// Only NUMBER values are checked; HASHED and TEXT accept any word.
bool valueFits(const MessageValue& value, const std::string& text)
{
    std::uint64_t number = 0;
    return value.kind != NUMBER || readId(text, number);
}

// HASHED words are sent as their StringHash; any other word is read as a decimal id starting from
// 0.
std::uint64_t numericValue(const MessageValue& value, const std::string& text)
{
    std::uint64_t number = 0;
    if (value.kind == HASHED)
    {
        return qsf::StringHash(text);
    }
    readId(text, number);
    return number;
}

// The parameter a "Name=VALUE" word names; null when it names none of the message's.
const MessageValue* namedParameter(const InputMessage& message, const std::string& word, std::string& text)
{
    // Split at the first '=': "Message=a=b" gives name "Message" and text "a=b", "Message=" gives
    // empty text, and a word without '=' names no parameter.
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos)
    {
        return nullptr;
    }
    const std::string name = word.substr(0, equals);
    const auto found =
        std::find_if(message.parameters.begin(), message.parameters.end(),
                     [&name](const MessageValue& parameter) { return name == parameter.name; });
    if (found == message.parameters.end())
    {
        return nullptr;
    }
    text = word.substr(equals + 1);
    return &*found;
}

} // namespace

const std::vector<InputMessage>& inputMessages()
{
    // Built once on the first call and kept for the program's life, so findInputMessage can hand
    // out pointers into it.
    static const std::vector<InputMessage> MESSAGES = {
        {"em5::Messages::EM5_SPAWN_ENTITY", em5::Messages::EM5_SPAWN_ENTITY, {{"ENTITY_ID", NUMBER}}, {}},
        {"em5::Messages::EM5_CHANGE_SELECTION", em5::Messages::EM5_CHANGE_SELECTION, {}, {}},
        {"em5::Messages::EM5_ACTION_SPEAK_TO_PERSON",
         em5::Messages::EM5_ACTION_SPEAK_TO_PERSON,
         {},
         {{"PolicemanId", NUMBER}, {"PersonId", NUMBER}}},
        {"script::UseEquipment",
         qsf::StringHash("script::UseEquipment"),
         {{"CALLER_ID", NUMBER}, {"TARGET_ID", NUMBER}},
         {{"Message", TEXT}}},
        {"script::CommandUsed", qsf::StringHash("script::CommandUsed"), {{"COMMAND_NAME", HASHED}}, {}},
        {"Scenario::TriggerActivator",
         qsf::StringHash("Scenario::TriggerActivator"),
         {{"UNIQUE_ID", HASHED}},
         {{"units", TEXT}}},
        {"SCENARIO::HotkeyMessage",
         qsf::StringHash("SCENARIO::HotkeyMessage"),
         {{"PRESSED", NUMBER}},
         {{"hotkey", TEXT}}},
        {"em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK",
         em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK,
         {{"PERSON_ID", NUMBER}},
         {}},
        {"em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON",
         em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON,
         {{"PERSON_ID", NUMBER}},
         {}},
        {"em5::Messages::EM5_ACTION_REPAIRED_OR_USED",
         em5::Messages::EM5_ACTION_REPAIRED_OR_USED,
         {{"ENTITY_ID", NUMBER}},
         {}},
        {"em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT",
         em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT,
         {{"DIVING_SPOT_ID", NUMBER}, {"FOUND_ID", NUMBER}},
         {}},
        {"script::ForceHotReload_EditorOnly", qsf::StringHash("script::ForceHotReload_EditorOnly"), {}, {}},
    };
    return MESSAGES;
}

const InputMessage* findInputMessage(const std::string& name)
{
    const std::vector<InputMessage>& messages = inputMessages();
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [&name](const InputMessage& message) { return name == message.name; });
    // Names must match exactly, case included.
    return found != messages.end() ? &*found : nullptr;
}

std::string messageUsage(const InputMessage& message)
{
    std::string usage;
    for (const MessageValue& filter : message.filters)
    {
        // Filters are separated by single spaces; for script::UseEquipment the result is
        // "CALLER_ID TARGET_ID [Message=TEXT]".
        usage += usage.empty() ? "" : " ";
        usage += filter.name;
    }
    for (const MessageValue& parameter : message.parameters)
    {
        usage += usage.empty() ? "[" : " [";
        usage += parameter.name;
        // Any kind but NUMBER is shown as TEXT, since it is written as a word.
        usage += parameter.kind == NUMBER ? "=ID]" : "=TEXT]";
    }
    return usage;
}

bool messageValuesFit(const InputMessage& message, const std::vector<std::string>& values)
{
    // Too few words to cover the filters fails; every word past them must be a Name=VALUE naming
    // one of the message's parameters.
    if (values.size() < message.filters.size())
    {
        return false;
    }
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        std::string text;
        const MessageValue* value = index < message.filters.size()
                                        ? &message.filters[index]
                                        : namedParameter(message, values[index], text);
        // Filters are checked against the whole word, parameters against the text after '='.
        if (value == nullptr || !valueFits(*value, index < message.filters.size() ? values[index] : text))
        {
            return false;
        }
    }
    return true;
}

std::string parameterGivenTwice(const InputMessage& message, const std::vector<std::string>& values)
{
    std::vector<const MessageValue*> given;
    // Only words past the filters can name parameters; duplicates are found by table entry
    // address, since each name always resolves to the same entry.
    for (std::size_t index = message.filters.size(); index < values.size(); ++index)
    {
        std::string text;
        const MessageValue* parameter = namedParameter(message, values[index], text);
        if (parameter == nullptr)
        {
            // Words that name no parameter are left to messageValuesFit to reject.
            continue;
        }
        if (std::find(given.begin(), given.end(), parameter) != given.end())
        {
            return parameter->name;
        }
        given.push_back(parameter);
    }
    return "";
}

void sendInputMessage(qsf::Qsf& host, const InputMessage& message, const std::vector<std::string>& values)
{
    std::vector<std::uint64_t> filters;
    qsf::MessageParameters parameters;
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        if (index < message.filters.size())
        {
            filters.push_back(numericValue(message.filters[index], values[index]));
            continue;
        }
        std::string text;
        // The words must have passed messageValuesFit, so each word here names a parameter.
        const MessageValue& parameter = *namedParameter(message, values[index], text);
        // Any kind but NUMBER is sent as the raw text after '='.
        if (parameter.kind == NUMBER)
        {
            parameters.setParameter<std::uint64_t>(parameter.name, numericValue(parameter, text));
        }
        else
        {
            parameters.setParameter<std::string>(parameter.name, text);
        }
    }
    qsf::MessageConfiguration configuration(message.id);
    // With no filters the id-only configuration stays; no message in the table has more than two
    // filters.
    switch (filters.size())
    {
    case 1:
        configuration = qsf::MessageConfiguration(message.id, filters[0]);
        break;
    case 2:
        configuration = qsf::MessageConfiguration(message.id, filters[0], filters[1]);
        break;
    default:
        break;
    }
    host.getMessageSystem().emitMessage(configuration, parameters);
}

} // namespace host::runner
