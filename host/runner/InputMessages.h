#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// How an input file writes one value of a message.
enum class MessageValueKind
{
    NUMBER, // an unsigned 64-bit decimal number, an entity id or a flag
    HASHED, // a text whose string hash is sent, as senders name commands and triggers
    TEXT    // a text without blanks
};

struct MessageValue
{
    const char* name;
    MessageValueKind kind;
};

// A host message that a condition or handler of the plug-ins listens for, as an input file
// sends it: `message NAME FILTER... [Parameter=VALUE ...]`, every filter in order, parameters
// by name and optional.
struct InputMessage
{
    const char* name;
    std::uint32_t id;
    std::vector<MessageValue> filters;
    std::vector<MessageValue> parameters;
};

// Every message an input file may send, in the order --help lists them.
const std::vector<InputMessage>& inputMessages();
// Null when no condition or handler listens for a message of that name.
const InputMessage* findInputMessage(const std::string& name);
// "ENTITY_ID", "CALLER_ID TARGET_ID [Message=TEXT]", ...: what follows the name.
std::string messageUsage(const InputMessage& message);
// Whether the words after the name fit the message.
bool messageValuesFit(const InputMessage& message, const std::vector<std::string>& values);
// The name of a parameter the words after the name give more than once; empty when none is.
std::string parameterGivenTwice(const InputMessage& message, const std::vector<std::string>& values);
// Emits the message with the values, which must fit.
void sendInputMessage(qsf::Qsf& host, const InputMessage& message, const std::vector<std::string>& values);

} // namespace host::runner
