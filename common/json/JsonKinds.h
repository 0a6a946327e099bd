#pragma once

#include "json/CheckedJson.h"

#include <boost/property_tree/json_parser/detail/read.hpp>
#include <boost/property_tree/ptree.hpp>

#include <string>
#include <unordered_map>

// boost.property_tree keeps every JSON value as its text, so 3, true and "3" read alike. Where a
// file's author must be told that a value has the wrong type, the reader records what each value
// was written as.
namespace vellumrun::json
{

enum class JsonKind
{
    TEXT,
    NUMBER,
    BOOLEAN,
    NULL_VALUE,
    LIST,
    OBJECT
};

// The kinds of the values of one tree, by the address of each node's data, which stays where it
// is while the tree lives; a node not recorded is a text.
class JsonKinds
{
public:
    JsonKind of(const boost::property_tree::ptree& node) const
    {
        const auto found = mKinds.find(&node.data());
        return found != mKinds.end() ? found->second : JsonKind::TEXT;
    }
    void set(const std::string& data, JsonKind kind) { mKinds[&data] = kind; }
    // The kind recorded for one node's data, moved to another's.
    void move(const std::string& from, const std::string& to)
    {
        if (const auto found = mKinds.find(&from); found != mKinds.end())
        {
            mKinds[&to] = found->second;
            mKinds.erase(found);
        }
    }
    void clear() { mKinds.clear(); }

private:
    std::unordered_map<const std::string*, JsonKind> mKinds;
};

// How a message names a value of that kind: "a text", "a number", "true or false", "null", "a
// list", "an object".
inline const char* kindName(JsonKind kind)
{
    switch (kind)
    {
    case JsonKind::TEXT:
        return "a text";
    case JsonKind::NUMBER:
        return "a number";
    case JsonKind::BOOLEAN:
        return "true or false";
    case JsonKind::NULL_VALUE:
        return "null";
    case JsonKind::LIST:
        return "a list";
    case JsonKind::OBJECT:
        return "an object";
    }
    return "a value";
}

// Empty when the node is an object; else what it must be, for a message about the file or value
// that it is: "must be an object, not a list". Anything else would read as an object without
// members, or a list's items as members without a name.
inline std::string mustBeAnObject(JsonKind kind)
{
    return kind == JsonKind::OBJECT ? std::string() : std::string("must be an object, not ") + kindName(kind);
}

inline std::string mustBeAnObject(const boost::property_tree::ptree& node, const JsonKinds& kinds)
{
    return mustBeAnObject(kinds.of(node));
}

// How a message shows a value that should have been a text, number or true/false: as written,
// or by its kind where that would show nothing (a list, an object, an empty text).
inline std::string shownValue(JsonKind kind, const std::string& text)
{
    if (kind == JsonKind::LIST || kind == JsonKind::OBJECT)
    {
        return kindName(kind);
    }
    return text.empty() ? std::string("an empty text") : text;
}

inline std::string shownValue(const boost::property_tree::ptree& node, const JsonKinds& kinds)
{
    return shownValue(kinds.of(node), node.data());
}

namespace detail
{
// boost's own tree building, with the kind of every value that is not a text recorded as it is
// made (the base's current value is then the new node's data).
class KindRecordingCallbacks
    : public boost::property_tree::json_parser::detail::standard_callbacks<boost::property_tree::ptree>
{
    using Base = boost::property_tree::json_parser::detail::standard_callbacks<boost::property_tree::ptree>;

public:
    explicit KindRecordingCallbacks(JsonKinds& kinds) : mKinds(kinds) {}

    void on_null()
    {
        Base::on_null();
        record(JsonKind::NULL_VALUE);
    }
    void on_boolean(bool value)
    {
        Base::on_boolean(value);
        record(JsonKind::BOOLEAN);
    }
    template <typename Range> void on_number(Range codeUnits)
    {
        Base::on_number(codeUnits);
        record(JsonKind::NUMBER);
    }
    void on_begin_number()
    {
        Base::on_begin_number();
        record(JsonKind::NUMBER);
    }
    void on_begin_array()
    {
        Base::on_begin_array();
        record(JsonKind::LIST);
    }
    void on_begin_object()
    {
        Base::on_begin_object();
        record(JsonKind::OBJECT);
    }

private:
    void record(JsonKind valueKind) { mKinds.set(current_value(), valueKind); }

    JsonKinds& mKinds;
};
} // namespace detail

// readJsonFile, with the kinds of the values recorded in `kinds`.
inline void readJsonFile(const std::string& file, boost::property_tree::ptree& tree, JsonKinds& kinds)
{
    namespace parser = boost::property_tree::json_parser::detail;
    const std::string text = readCheckedJsonText(file);
    kinds.clear();
    detail::KindRecordingCallbacks callbacks(kinds);
    parser::encoding<char> encoding;
    try
    {
        parser::read_json_internal(text.begin(), text.end(), encoding, callbacks, file);
    }
    catch (const boost::property_tree::json_parser_error&)
    {
        kinds.clear();
        throw;
    }
    // The members move with the swap; the root's own data does not, so its kind moves too.
    tree.swap(callbacks.output());
    kinds.move(callbacks.output().data(), tree.data());
}

} // namespace vellumrun::json
