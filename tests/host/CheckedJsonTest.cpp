/*
 * Checks that readJsonFile from vellumrun::json reads nesting up to 512 levels, and that it throws
 * boost's json_parser_error naming the file and line for deeper or malformed text. The overload
 * that also fills a JsonKinds is checked to give the same results, and to record for each value
 * whether it was written as text, number, boolean, null, list or object. Every case is written to
 * a file in the fixture's temporary folder before it is read.
 */
#include "testing/HostFixture.h"

#include "json/CheckedJson.h"
#include "json/JsonKinds.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

using CheckedJsonTest = host::testing::HostFixture;

std::string nested(std::size_t depth)
{
    // nested(3) is "[[[]]]": depth lists, each inside the one before.
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(CheckedJsonTest, ReadsUpToTheLimitAndRefusesDeeperWithTheFileAndLine)
{
    struct Case
    {
        std::string name;
        std::string text;
        std::string error; // empty: read
    };
    const Case cases[] = {
        {"512 levels", nested(512), ""},
        {"513 levels", nested(513), "(1): nested deeper than 512 levels"},
        {"513 levels from the third line", "\n\n" + nested(513), "(3): nested deeper than 512 levels"},
        {"brackets in strings", R"({"a": ")" + std::string(600, '[') + R"(\"{"})", ""},
        {"an escaped backslash ends a string", R"({"a": "\\", "b": )" + nested(513) + "}",
         "(1): nested deeper than 512 levels"},
        {"not JSON", "{", "(1): expected key string"},
    };
    const std::string file = (temporaryFolder() / "some.json").string();
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Binary keeps the newlines exactly as written, so the reported line is the one the case
        // expects.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << testCase.text;
        // Both overloads must read or refuse each text alike.
        for (const bool withKinds : {false, true})
        {
            boost::property_tree::ptree tree;
            vellumrun::json::JsonKinds kinds;
            try
            {
                withKinds ? vellumrun::json::readJsonFile(file, tree, kinds)
                          : vellumrun::json::readJsonFile(file, tree);
                EXPECT_EQ(testCase.error, "") << withKinds;
            }
            catch (const boost::property_tree::json_parser_error& error)
            {
                // The message is the file path followed directly by "(line): reason".
                EXPECT_EQ(error.what(), file + testCase.error) << withKinds;
            }
        }
    }
}

TEST_F(CheckedJsonTest, RecordsWhatEachValueWasWrittenAs)
{
    using vellumrun::json::JsonKind;
    const std::string file = (temporaryFolder() / "kinds.json").string();
    std::ofstream(file) << R"({"text": "3", "number": 3, "true": true, "null": null, "empty list": [],
                              "list": ["a", 2.5, false, [], {}], "object": {"inner": -1}})";
    boost::property_tree::ptree tree;
    vellumrun::json::JsonKinds kinds;
    vellumrun::json::readJsonFile(file, tree, kinds);
    // Every value has a kind, including the root and list items, which are nested trees with no
    // name.
    EXPECT_EQ(kinds.of(tree), JsonKind::OBJECT);
    EXPECT_EQ(kinds.of(tree.get_child("text")), JsonKind::TEXT);
    EXPECT_EQ(kinds.of(tree.get_child("number")), JsonKind::NUMBER);
    EXPECT_EQ(kinds.of(tree.get_child("true")), JsonKind::BOOLEAN);
    EXPECT_EQ(kinds.of(tree.get_child("null")), JsonKind::NULL_VALUE);
    EXPECT_EQ(kinds.of(tree.get_child("empty list")), JsonKind::LIST);
    EXPECT_EQ(kinds.of(tree.get_child("object")), JsonKind::OBJECT);
    EXPECT_EQ(kinds.of(tree.get_child("object").get_child("inner")), JsonKind::NUMBER);
    std::vector<JsonKind> items;
    for (const auto& item : tree.get_child("list"))
    {
        items.push_back(kinds.of(item.second));
    }
    EXPECT_EQ(items, (std::vector<JsonKind>{JsonKind::TEXT, JsonKind::NUMBER, JsonKind::BOOLEAN,
                                            JsonKind::LIST, JsonKind::OBJECT}));
    // The values read as boost reads them.
    EXPECT_EQ(tree.get<std::string>("number"), "3");
    // The tree holds the number and the boolean only as text, so the kinds are what tells "3" from
    // 3.
    EXPECT_EQ(tree.get<std::string>("true"), "true");
}

} // namespace
