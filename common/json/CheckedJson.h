#pragma once

#include "file/ContentFile.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

// JSON from mods is downloaded content. boost.property_tree's reader recurses once per
// nested array or object, so a deep enough file overflows the stack; every JSON text
// the plug-ins or the host read goes through here and is measured first.
namespace vellumrun::json
{

// Far above any hand-written or exported file, far below what the stack holds.
inline constexpr std::size_t MAX_NESTING_DEPTH = 512;

// The line (from 1) where the nesting of arrays and objects first goes deeper than
// `limit`, or 0 when it never does. Brackets inside strings do not count.
inline std::size_t lineDeeperThan(std::string_view text, std::size_t limit)
{
    std::size_t depth = 0;
    std::size_t line = 1;
    bool inString = false;
    bool escaped = false;
    for (const char character : text)
    {
        if (character == '\n')
        {
            ++line;
        }
        if (inString)
        {
            if (escaped)
            {
                escaped = false;
            }
            else if (character == '\\')
            {
                escaped = true;
            }
            else if (character == '"')
            {
                inString = false;
            }
            continue;
        }
        switch (character)
        {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
            {
                return line;
            }
            break;
        case ']':
        case '}':
            if (depth > 0)
            {
                --depth;
            }
            break;
        default:
            break;
        }
    }
    return 0;
}

// Throws a json_parser_error naming `file` when `text` nests deeper than MAX_NESTING_DEPTH.
inline void checkJsonDepth(const std::string& text, const std::string& file)
{
    if (const std::size_t line = lineDeeperThan(text, MAX_NESTING_DEPTH); line != 0)
    {
        throw boost::property_tree::json_parser_error(
            "nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels", file, line);
    }
}

// read_json of a text whose depth was checked; a json_parser_error names the file.
inline void parseCheckedJson(const std::string& text, const std::string& file,
                             boost::property_tree::ptree& tree)
{
    namespace pt = boost::property_tree;
    std::istringstream parsed(text);
    try
    {
        pt::read_json(parsed, tree);
    }
    catch (const pt::json_parser_error& error)
    {
        throw pt::json_parser_error(error.message(), file, error.line());
    }
}

// read_json of the text of `file`, with the depth checked before parsing. Every error, a file
// nested deeper than MAX_NESTING_DEPTH included, is a json_parser_error naming the file.
inline void readJsonText(const std::string& text, const std::string& file, boost::property_tree::ptree& tree)
{
    checkJsonDepth(text, file);
    parseCheckedJson(text, file, tree);
}

// The JSON text of a content file (a regular file within the size limit), depth-checked; a
// json_parser_error naming the file when it cannot be read or nests deeper than MAX_NESTING_DEPTH.
inline std::string readCheckedJsonText(const std::string& file)
{
    std::string text;
    std::string error;
    if (!vellumrun::file::readContentFile(file, text, error))
    {
        throw boost::property_tree::json_parser_error(error, file, 0);
    }
    checkJsonDepth(text, file);
    return text;
}

// read_json of a content file, depth-checked; a file that cannot be read is a json_parser_error
// naming it too.
inline void readJsonFile(const std::string& file, boost::property_tree::ptree& tree)
{
    parseCheckedJson(readCheckedJsonText(file), file, tree);
}

} // namespace vellumrun::json
