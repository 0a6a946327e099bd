#pragma once

#include <string>
#include <vector>

namespace vellumrun::file
{
class ContentFile;
}

namespace script
{

struct Script;

// Turns script files into parsed scripts. Holds no state: everything of one file
// lives in one LoadScript call. One instance exists while the manager does.
class ScriptFileParser
{
public:
    // Creates the global instance unless one exists.
    static void CreateInstance();

    // A new script owned by the caller; the empty script when the file cannot be
    // opened. Triggers get the global name `globalNameBase` + "/" + their name.
    Script* LoadScript(std::string path, std::string globalNameBase) const;

    // Token 0 is the command's name, the rest its arguments; empty when the line
    // is not a valid command (logged unless the line holds only white space).
    std::vector<std::string> ParseCommand(std::string line) const;

    // Splits at commas outside double quotes and drops the quotes. A trailing
    // empty argument is not kept.
    std::vector<std::string> SplitArguments(std::string text) const;

    // Writes the completion dictionary and the two HTML tables of every documented
    // condition and effect into the current working directory, from what the
    // factories declare in documentation mode.
    void ExportDocumentation() const;
    // Adds the entry of one name to the documentation dictionary; an unknown name is
    // logged and leaves no entry.
    void AddToDictionary(std::string name) const;
    // These write the files from the documentation dictionary as it is; the tables
    // sort it first.
    void WriteSublimeDictionary() const;
    void WriteHtmlTables() const;
};

// The current parser; null while none exists. The manager deletes it and clears it.
extern ScriptFileParser* gScriptFileParser;

// LoadScript's parsing of the file it opened, `path` naming it in the log. A file that cannot
// be read to its end (it grew beyond the size limit since it was opened) gives the empty
// script, never the part read, and "<path>: <reason>" is logged.
Script* parseScriptFile(vellumrun::file::ContentFile& file, const std::string& path,
                        std::string globalNameBase);

} // namespace script
