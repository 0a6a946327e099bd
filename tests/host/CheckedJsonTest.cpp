#include "testing/HostFixture.h"

#include "json/CheckedJson.h"

#include <fstream>
#include <string>

namespace
{

using CheckedJsonTest = host::testing::HostFixture;

std::string nested(std::size_t depth)
{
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
        std::ofstream(file, std::ios::binary | std::ios::trunc) << testCase.text;
        boost::property_tree::ptree tree;
        try
        {
            vellumrun::json::readJsonFile(file, tree);
            EXPECT_EQ(testCase.error, "");
        }
        catch (const boost::property_tree::json_parser_error& error)
        {
            EXPECT_EQ(error.what(), file + testCase.error);
        }
    }
}

} // namespace
