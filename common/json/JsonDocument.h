#pragma once

#include "json/CheckedJson.h"
#include "json/JsonKinds.h"
#include "json/KnownKeys.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The stand-in host's own large files (maps) read for speed: a compact tree whose strings stay in
// the file's text, where boost.property_tree makes a node of two strings for every value. The same
// checks come first (regular file, size limit, depth), a file that is not JSON is refused with the
// message the property-tree reader gives, and a value reads as the property tree reads it (a number
// as written).
namespace vellumrun::json
{

using JsonValue = rapidjson::Value;

// Where a text is not JSON: the property-tree reader's json_parser_error for it, so the author
// reads what a refusal of every other file says; `reason` only where that reader takes it.
[[noreturn]] inline void throwNotJson(const std::string& text, const std::string& file, const char* reason,
                                      std::size_t offset)
{
    boost::property_tree::ptree ignored;
    parseCheckedJson(text, file, ignored);
    const std::string_view before = std::string_view(text).substr(0, std::min(offset, text.size()));
    throw boost::property_tree::json_parser_error(
        reason, file, 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')));
}

// Where a parse of the text starts: past a UTF-8 byte-order mark, which the property-tree reader
// passes over. A NUL would end a parse unseen, so a text with one is refused as that reader refuses it.
inline std::size_t jsonStart(const std::string& text, const std::string& file)
{
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
    {
        throwNotJson(text, file, "a NUL character", nul);
    }
    return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

// Numbers keep their text; strings are checked as UTF-8, as the property-tree reader checks them.
inline constexpr unsigned FAST_PARSE_FLAGS =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;

// The kind of the file's top value and, when it is an object with a member of that name, the first
// such member's kind and value as the property tree holds it (a list or an object as an empty
// text). Nothing else of the file is kept, however large it is, and all of it is checked.
struct RootField
{
    JsonKind fileKind = JsonKind::TEXT;
    std::optional<std::pair<JsonKind, std::string>> field;
};

inline RootField readRootField(const std::string& file, std::string_view name)
{
    class Reader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Reader>
    {
    public:
        explicit Reader(std::string_view name) : mName(name) {}
        RootField found;

        bool Null() { return value(JsonKind::NULL_VALUE, "null"); }
        bool Bool(bool value) { return this->value(JsonKind::BOOLEAN, value ? "true" : "false"); }
        bool RawNumber(const char* text, rapidjson::SizeType length, bool)
        {
            return value(JsonKind::NUMBER, std::string_view(text, length));
        }
        bool String(const char* text, rapidjson::SizeType length, bool)
        {
            return value(JsonKind::TEXT, std::string_view(text, length));
        }
        bool StartObject() { return opened(JsonKind::OBJECT); }
        bool StartArray() { return opened(JsonKind::LIST); }
        bool EndObject(rapidjson::SizeType) { return --mDepth, true; }
        bool EndArray(rapidjson::SizeType) { return --mDepth, true; }
        bool Key(const char* text, rapidjson::SizeType length, bool)
        {
            mWanted = mDepth == 1 && found.fileKind == JsonKind::OBJECT && !found.field &&
                      std::string_view(text, length) == mName;
            return true;
        }

    private:
        bool value(JsonKind kind, std::string_view text)
        {
            if (mDepth == 0)
            {
                found.fileKind = kind;
            }
            if (mWanted)
            {
                found.field.emplace(kind, std::string(text));
                mWanted = false;
            }
            return true;
        }
        bool opened(JsonKind kind)
        {
            value(kind, "");
            ++mDepth;
            return true;
        }

        std::string_view mName;
        std::size_t mDepth = 0;
        bool mWanted = false;
    };

    const std::string text = readCheckedJsonText(file);
    const std::size_t start = jsonStart(text, file);
    rapidjson::StringStream stream(text.c_str() + start);
    Reader reader(name);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<FAST_PARSE_FLAGS>(stream, reader);
    if (result.IsError())
    {
        throwNotJson(text, file, rapidjson::GetParseError_En(result.Code()), start + result.Offset());
    }
    return reader.found;
}

// A content file read whole into a tree over its text.
class JsonDocument
{
public:
    JsonDocument() = default;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // A json_parser_error naming the file when it cannot be read, nests deeper than
    // MAX_NESTING_DEPTH or is not JSON.
    void read(const std::string& file)
    {
        mText = readCheckedJsonText(file);
        mNumbers.clear();
        const std::size_t start = jsonStart(mText, file);
        rapidjson::InsituStringStream stream(mText.data() + start);
        rapidjson::ParseResult result;
        auto parse = [&](rapidjson::Document& document)
        {
            NumberRecorder recorder{document, mNumbers};
            result =
                rapidjson::Reader().Parse<FAST_PARSE_FLAGS | rapidjson::kParseInsituFlag>(stream, recorder);
            return !result.IsError();
        };
        mDocument.Populate(parse);
        if (result.IsError())
        {
            // The parse has written into the text.
            throwNotJson(readCheckedJsonText(file), file, rapidjson::GetParseError_En(result.Code()),
                         start + result.Offset());
        }
    }

    const JsonValue& root() const { return mDocument; }

    JsonKind kindOf(const JsonValue& value) const
    {
        switch (value.GetType())
        {
        case rapidjson::kNullType:
            return JsonKind::NULL_VALUE;
        case rapidjson::kFalseType:
        case rapidjson::kTrueType:
            return JsonKind::BOOLEAN;
        case rapidjson::kObjectType:
            return JsonKind::OBJECT;
        case rapidjson::kArrayType:
            return JsonKind::LIST;
        case rapidjson::kStringType:
            return std::binary_search(mNumbers.begin(), mNumbers.end(), value.GetString()) ? JsonKind::NUMBER
                                                                                           : JsonKind::TEXT;
        case rapidjson::kNumberType:
            return JsonKind::NUMBER;
        }
        return JsonKind::TEXT;
    }

    std::string shownValue(const JsonValue& value) const;

private:
    // Builds the tree, keeping where each number's text starts: a number is a string of the tree too.
    struct NumberRecorder
    {
        rapidjson::Document& document;
        std::vector<const char*>& numbers;

        bool Null() { return document.Null(); }
        bool Bool(bool value) { return document.Bool(value); }
        bool Int(int value) { return document.Int(value); }
        bool Uint(unsigned value) { return document.Uint(value); }
        bool Int64(std::int64_t value) { return document.Int64(value); }
        bool Uint64(std::uint64_t value) { return document.Uint64(value); }
        bool Double(double value) { return document.Double(value); }
        bool RawNumber(const char* text, rapidjson::SizeType length, bool copy)
        {
            numbers.push_back(text);
            return document.String(text, length, copy);
        }
        bool String(const char* text, rapidjson::SizeType length, bool copy)
        {
            return document.String(text, length, copy);
        }
        bool StartObject() { return document.StartObject(); }
        bool Key(const char* text, rapidjson::SizeType length, bool copy)
        {
            return document.Key(text, length, copy);
        }
        bool EndObject(rapidjson::SizeType members) { return document.EndObject(members); }
        bool StartArray() { return document.StartArray(); }
        bool EndArray(rapidjson::SizeType items) { return document.EndArray(items); }
    };

    // Holds the tree's strings: declared first, so it goes after the tree.
    std::string mText;
    // Where each number's text starts, in the order of the text.
    std::vector<const char*> mNumbers;
    rapidjson::Document mDocument;
};

// A value as the property tree holds it: a text or number as written, true, false or null as those
// words, a list or an object as an empty text.
inline std::string textOf(const JsonValue& value)
{
    if (value.IsString())
    {
        return {value.GetString(), value.GetStringLength()};
    }
    if (value.IsBool())
    {
        return value.GetBool() ? "true" : "false";
    }
    return value.IsNull() ? "null" : "";
}

inline std::string JsonDocument::shownValue(const JsonValue& value) const
{
    return json::shownValue(kindOf(value), textOf(value));
}

// The items of a list or the members of an object; none of anything else.
inline std::size_t childCount(const JsonValue& value)
{
    return value.IsObject() ? value.MemberCount() : value.IsArray() ? value.Size() : 0;
}

inline std::string_view nameOf(const JsonValue::Member& member)
{
    return {member.name.GetString(), member.name.GetStringLength()};
}

// The first member of that name; null when there is none or the value is no object.
inline const JsonValue* member(const JsonValue& object, std::string_view name)
{
    if (object.IsObject())
    {
        for (const auto& each : object.GetObject())
        {
            if (nameOf(each) == name)
            {
                return &each.value;
            }
        }
    }
    return nullptr;
}

// As checkKeysOnce reads a property tree's object (a list's items have the name "").
inline std::string checkKeysOnce(const JsonValue& object)
{
    if (object.IsArray())
    {
        return object.Size() > 1 ? keyTwice("") : std::string();
    }
    if (!object.IsObject())
    {
        return {};
    }
    // The first name in order that comes again, as the property tree's count finds it; a few
    // members are compared pairwise, as most objects have.
    constexpr rapidjson::SizeType FEW = 16;
    if (object.MemberCount() <= FEW)
    {
        for (auto first = object.MemberBegin(); first != object.MemberEnd(); ++first)
        {
            for (auto other = object.MemberBegin(); other != object.MemberEnd(); ++other)
            {
                if (other != first && nameOf(*other) == nameOf(*first))
                {
                    return keyTwice(nameOf(*first));
                }
            }
        }
        return {};
    }
    std::unordered_map<std::string_view, std::size_t> counts;
    for (const auto& each : object.GetObject())
    {
        ++counts[nameOf(each)];
    }
    for (const auto& each : object.GetObject())
    {
        if (counts[nameOf(each)] > 1)
        {
            return keyTwice(nameOf(each));
        }
    }
    return {};
}

// As checkKnownKeys reads a property tree's object.
inline std::string checkKnownKeys(const JsonValue& object, std::initializer_list<std::string_view> known)
{
    if (object.IsArray() && !object.Empty() && std::find(known.begin(), known.end(), "") == known.end())
    {
        return unknownKey("", known);
    }
    if (object.IsObject())
    {
        for (const auto& each : object.GetObject())
        {
            if (std::find(known.begin(), known.end(), nameOf(each)) == known.end())
            {
                return unknownKey(nameOf(each), known);
            }
        }
    }
    return checkKeysOnce(object);
}

} // namespace vellumrun::json
