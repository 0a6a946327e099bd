#pragma once

#include <string>
#include <vector>

namespace script
{

struct Script;
struct Trigger;

// The parse state of one script file: builds triggers, records and blocks from the
// commands of the file in order. Every record it creates is handed to the script
// or deleted.
class ScriptBuilder
{
public:
    ScriptBuilder(Script& script, std::string base);

    // `tokens` come from a valid command; `line` is the cleaned line for messages.
    void HandleCommand(std::vector<std::string> tokens, const std::string& line);
    // Turns every trigger's required count into a number its conditions can reach.
    void CompleteRequiredCounts();

private:
    void OpenTrigger(const std::vector<std::string>& tokens);
    void SetRequiredCount(const std::vector<std::string>& tokens);
    void OpenBlock();
    // These hand the tokens on to the factories, which take them by value; there is a
    // current trigger.
    void AddCondition(std::vector<std::string> tokens, bool expected);
    void AddEffect(std::vector<std::string> tokens);
    // Null before the file's first InitNewTrigger.
    Trigger* CurrentTrigger();
    void LogNoTrigger(const std::string& line);

    Script& parsed;
    std::string globalNameBase;
    bool conditionMode = true;
    bool blockMode = false;
    bool elseMode = false;
};

} // namespace script
