#pragma once

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <fstream>
#include <ios>
#include <iterator>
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

// A file's JSON text, read whole and depth-checked; a json_parser_error naming the file when it
// cannot be read or nests deeper than MAX_NESTING_DEPTH.
inline std::string readCheckedJsonText(const std::string& file)
{
    namespace pt = boost::property_tree;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        throw pt::json_parser_error("cannot open file", file, 0);
    }
    // A folder opens like a file here, and reading it throws.
    std::string text;
    try
    {
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    catch (const std::ios_base::failure&)
    {
        throw pt::json_parser_error("cannot read file", file, 0);
    }
    if (const std::size_t line = lineDeeperThan(text, MAX_NESTING_DEPTH); line != 0)
    {
        throw pt::json_parser_error("nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels",
                                    file, line);
    }
    return text;
}

// read_json of a file, with the depth checked before parsing. Every error, a file
// nested deeper than MAX_NESTING_DEPTH included, is a json_parser_error naming the file.
inline void readJsonFile(const std::string& file, boost::property_tree::ptree& tree)
{
    namespace pt = boost::property_tree;
    std::istringstream parsed(readCheckedJsonText(file));
    try
    {
        pt::read_json(parsed, tree);
    }
    catch (const pt::json_parser_error& error)
    {
        throw pt::json_parser_error(error.message(), file, error.line());
    }
}

} // namespace vellumrun::json
