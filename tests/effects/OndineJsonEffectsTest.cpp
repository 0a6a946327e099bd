/*
 * Tests for the JSON scenario effects: CreateJsonRoot, AddValueToRoot, AddValueListToRoot,
 * AddValueToValueList, WriteJson, ReadJson and GetValueFromJson. Each effect runs as a token
 * command through the fixture's run() and acts on the handler's JSON roots, value lists, entity
 * lists and variables. Each test runs with the fixture's temporary folder as the current
 * directory, so relative file names land there. Results are checked by comparing written files
 * byte for byte, comparing stored trees with trees built directly with boost::property_tree, and
 * reading the error and info log lines. Later tests use the update budget, symlinks, special
 * files, a file-size limit and a child process running as nobody to check path confinement and
 * whole-file replacement.
 */
#include "EffectsFixture.h"

#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/WorkingFolderPath.h"

#include "em5/plugin/Plugin.h"
#include "file/FileDescriptor.h"
#include "testing/NonRegularFiles.h"

#include <boost/property_tree/ptree.hpp>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Tokens = std::vector<std::string>;

// JSON files are relative to the working folder: each test works in a folder of its own.
class OndineJsonEffectsTest : public effects_testing::EffectsFixture
{
protected:
    // The current folder is saved in the member initialiser, before the body switches to the
    // test's folder, so the destructor can return to it.
    OndineJsonEffectsTest() : mPreviousFolder(fs::current_path()) { fs::current_path(temporaryFolder()); }
    // Restores the previous folder, so relative paths used after this test are not resolved inside
    // its folder.
    ~OndineJsonEffectsTest() override { fs::current_path(mPreviousFolder); }

    // Binary mode keeps the bytes exactly as written, so expected texts compare newline for
    // newline. A file that cannot be opened yields an empty string.
    static std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    static void writeFile(const std::string& file, const std::string& content)
    {
        // The temporary stream opens with truncation, writes, and closes at the end of the
        // statement, so the file is complete before the next line runs.
        std::ofstream(file, std::ios::binary) << content;
    }

    // Keeps only error-severity lines, in log order; info lines are checked separately through the
    // fixture's infoLines().
    std::vector<std::string> errorLines()
    {
        std::vector<std::string> lines;
        for (const auto& line : log().getLines())
        {
            if (line.severity == qsf::LOG_ERROR)
            {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    std::vector<std::string> valueList(const std::string& name)
    {
        const script::ValueList* list = handler->valueLists.find(name);
        return list != nullptr ? list->copy() : std::vector<std::string>{"<none>"};
    }
    // As with valueList, 12345 stands for a missing entity list, so it differs from an empty list
    // and from NO_ID.
    std::vector<std::uint64_t> entityList(const std::string& name)
    {
        const script::EntityIdList* list = handler->entityLists.find(name);
        return list != nullptr ? list->ids() : std::vector<std::uint64_t>{12345};
    }

private:
    fs::path mPreviousFolder;
};

// All 64 bits set (18446744073709551615): what the reader stores for an id that is missing or
// cannot be cast, as the info line checked later shows.
constexpr std::uint64_t NO_ID = ~std::uint64_t(0);

// Builds one tree with a replaced key, a nested key, a list added twice and an empty list, then
// writes that tree and a tree never filled.
TEST_F(OndineJsonEffectsTest, WritesObjectsArraysDottedPathsAndRepeatedKeysAsTheLibraryDoes)
{
    // Each command runs as one effect, in order. The later "name" keeps the first key's position,
    // and "cargo" holds "crate" once because adding a duplicate value to a value list is skipped.
    for (const Tokens& command : std::vector<Tokens>{
             {"CreateJsonRoot", "save"},
             {"AddValueToRoot", "save", "name", "Harbour"},
             {"AddValueToRoot", "save", "crane.height", "12.5"},
             // The same path again keeps one key, with the later value.
             {"AddValueToRoot", "save", "name", "svar(quay"},
             {"AddValueToValueList", "cargo", "crate"},
             {"AddValueToValueList", "cargo", "palm"},
             {"AddValueToValueList", "cargo", "crate"},
             // An array added twice at one path writes the key twice.
             {"AddValueListToRoot", "save", "hold.cargo", "cargo"},
             {"AddValueListToRoot", "save", "hold.cargo", "cargo"},
             {"AddValueListToRoot", "save", "empty", "never_filled"},
             {"WriteJson", "save", "save.json"},
             {"WriteJson", "untouched", "empty.json"},
         })
    {
        // Set before each command so that "svar(quay" resolves to "Quay 1" when the second "name"
        // value is added.
        handler->SetStringVariable("quay", "Quay 1");
        run(command);
    }
    // Four-space indentation and a trailing newline are the library's pretty printing. The list
    // that was never filled is written as an empty string, not as an empty array.
    EXPECT_EQ(readFile("save.json"), "{\n"
                                     "    \"name\": \"Quay 1\",\n"
                                     "    \"crane\": {\n"
                                     "        \"height\": \"12.5\"\n"
                                     "    },\n"
                                     "    \"hold\": {\n"
                                     "        \"cargo\": [\n"
                                     "            \"crate\",\n"
                                     "            \"palm\"\n"
                                     "        ],\n"
                                     "        \"cargo\": [\n"
                                     "            \"crate\",\n"
                                     "            \"palm\"\n"
                                     "        ]\n"
                                     "    },\n"
                                     "    \"empty\": \"\"\n"
                                     "}\n");
    // WriteJson on a root never created writes an empty object, so the effect creates the tree
    // instead of failing.
    EXPECT_EQ(readFile("empty.json"), "{\n}\n");
    // Not even an info line: none of these commands logs anything on success.
    EXPECT_TRUE(log().getLines().empty());
}

// The effects change the stored tree in place; what they make of it is what the tree
// library's put and add_child make of a copy.
TEST_F(OndineJsonEffectsTest, ValuesAndListsLandWhereTheTreeLibraryPutsThem)
{
    // The start tree has two children keyed "a": the first holds b, the second holds c. A dotted
    // path only descends the first one.
    boost::property_tree::ptree start;
    start.put("a.b", "1");
    boost::property_tree::ptree second;
    second.put("c", "2");
    // A repeated key: a path follows the first.
    start.add_child("a", second);
    start.put("x", "text");
    start.put("list", "");
    handler->AddValueToValueList("cargo", "crate");
    handler->AddValueToValueList("cargo", "palm");
    boost::property_tree::ptree cargo;
    for (const char* value : {"crate", "palm"})
    {
        cargo.push_back(boost::property_tree::ptree::value_type("", boost::property_tree::ptree(value)));
    }

    // Reads the stored tree by reference after each effect; getOrCreate makes sure a tree exists
    // to compare against.
    const auto tree = [this]() -> const boost::property_tree::ptree&
    { return handler->jsonRoots.getOrCreate("tree"); };
    // The paths cover an existing leaf, a leaf under either duplicate "a", a child under a node
    // that already holds text ("x.y"), a new deep path, a leading dot and a doubled dot (both
    // empty keys).
    for (const std::string path :
         {"a.b", "a.c", "a.c.d", "a.b.e", "x", "x.y", "list", "new", "new.deep.path", ".lead", "a..b"})
    {
        SCOPED_TRACE(path);
        // The root is reset before each effect, so results do not pile up between paths.
        handler->SetJsonRoot("tree", start);
        run(Tokens{"AddValueToRoot", "tree", path, "v"});
        // The expected tree is put's result on a copy of start. For "a.c", put finds no c under
        // the first "a" and creates one there, not in the second "a".
        boost::property_tree::ptree expected = start;
        expected.put(path, "v");
        // Tree equality compares keys, data and child order, duplicates included.
        EXPECT_TRUE(tree() == expected);

        handler->SetJsonRoot("tree", start);
        run(Tokens{"AddValueListToRoot", "tree", path, "cargo"});
        expected = start;
        // add_child appends a new child even where the path already exists, so repeating a path
        // gives duplicate keys.
        expected.add_child(path, cargo);
        EXPECT_TRUE(tree() == expected);
    }

    // Where the library asserts (its assertions are on in a debug build), the effects do
    // what it does without them: after a final dot, or for an empty path, comes a step
    // with an empty key.
    using Child = boost::property_tree::ptree::value_type;
    // For "new.", the last step has an empty key: "new" gets a child keyed "" holding "v".
    handler->SetJsonRoot("tree", start);
    run(Tokens{"AddValueToRoot", "tree", "new.", "v"});
    boost::property_tree::ptree expected = start;
    // put_child creates "new" empty; push_back then adds the empty-keyed value after it, building
    // by hand what the assertion-free library would do.
    expected.put_child("new", {}).push_back(Child("", boost::property_tree::ptree("v")));
    EXPECT_TRUE(tree() == expected);
    for (const std::string path : {"a.b.", "new.", ""})
    {
        SCOPED_TRACE(path);
        handler->SetJsonRoot("tree", start);
        run(Tokens{"AddValueListToRoot", "tree", path, "cargo"});
        expected = start;
        // Drops the trailing dot: "a.b." gives parent "a.b", "new." gives "new", and "" stays "",
        // which puts the list directly on the root under an empty key.
        const std::string parent = path.empty() ? path : path.substr(0, path.size() - 1);
        if (parent.empty())
        {
            // Empty parent: the list is appended to the root itself with an empty key.
            expected.push_back(Child("", cargo));
        }
        else
        {
            (expected.get_child_optional(parent) ? expected.get_child(parent)
                                                 : expected.put_child(parent, {}))
                .push_back(Child("", cargo));
        }
        // For "a.b.", the list goes under the existing a.b, which keeps its text "1"; for "new.",
        // under a "new" created empty.
        EXPECT_TRUE(tree() == expected);
    }
    // None of these paths is refused; only error lines are checked, because info lines do not mark
    // a refusal here.
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(OndineJsonEffectsTest, CreateJsonRootEmptiesATreeAndAnOverwrittenFileHoldsOnlyTheNewTree)
{
    // The old file is longer than the new content, so the check below also shows that the file is
    // truncated rather than overwritten in place.
    writeFile("save.json", "{\"old\": \"a much longer text than the new file holds\"}");
    run(Tokens{"AddValueToRoot", "save", "a", "1"});
    // CreateJsonRoot on an existing root empties it, so "a" from the previous line is not written.
    run(Tokens{"CreateJsonRoot", "save"});
    run(Tokens{"AddValueToRoot", "save", "b", "2"});
    run(Tokens{"WriteJson", "save", "save.json"});
    EXPECT_EQ(readFile("save.json"), "{\n    \"b\": \"2\"\n}\n");
}

// One file covers numbers, booleans, null, text, nested objects, nested arrays and arrays with
// duplicates and non-numeric elements.
TEST_F(OndineJsonEffectsTest, ReadsNumbersBooleansNullAndNestedArraysIntoVariablesAndLists)
{
    writeFile("in.json", R"({"count": 3, "ratio": 2.5, "open": true, "shut": 0, "nothing": null,
        "label": "Quay", "crate": 12, "grid": [[1, 2], [3]],
        "ids": [12, "x", 40, 12], "names": ["a", "b", "a"], "deep": {"er": {"est": "found"}}})");
    handler->SetStringVariable("file", "in.json");
    // The file name is resolved through the string variable "file".
    run(Tokens{"ReadJson", "tree", "svar(file"});
    // A successful read logs nothing at all.
    ASSERT_TRUE(log().getLines().empty());

    // command holds the arguments after the root name (key, target variable, type); variable and
    // number are what the numeric variable should then hold.
    struct Read
    {
        Tokens command;
        std::string variable;
        float number;
    };
    // Anything but the three named types reads a number, "int" without rounding.
    for (const Read& read : std::vector<Read>{{{"count", "n1", "int"}, "n1", 3.0f},
                                              {{"ratio", "n2", "int"}, "n2", 2.5f},
                                              {{"ratio", "n3", "float"}, "n3", 2.5f},
                                              {{"label", "n4", "float"}, "n4", 0.0f},
                                              {{"missing", "n5", "float"}, "n5", 0.0f}})
    {
        // Prefixes the effect name and root so each case runs as a full GetValueFromJson command.
        Tokens command{"GetValueFromJson", "tree"};
        command.insert(command.end(), read.command.begin(), read.command.end());
        run(command);
        // A numeric variable must exist even when the key is missing or its text is not a number;
        // both give 0.
        const float* value = handler->numericVariables.find(read.variable);
        ASSERT_NE(value, nullptr) << read.variable;
        EXPECT_FLOAT_EQ(*value, read.number) << read.variable;
    }

    // "true" reads as true; a 0 in the file and the text "Quay" both read false.
    run(Tokens{"GetValueFromJson", "tree", "open", "b1", "bool"});
    run(Tokens{"GetValueFromJson", "tree", "shut", "b2", "bool"});
    run(Tokens{"GetValueFromJson", "tree", "label", "b3", "bool"});
    EXPECT_TRUE(handler->GetBoolVariable("b1"));
    EXPECT_FALSE(handler->GetBoolVariable("b2"));
    EXPECT_FALSE(handler->GetBoolVariable("b3"));

    // Without a type the value is read as text, and JSON null is stored as the text "null".
    run(Tokens{"GetValueFromJson", "tree", "nothing", "s1"});
    run(Tokens{"GetValueFromJson", "tree", "deep.er.est", "s2", "std::string"});
    // A missing key gives an empty string, not an error line.
    run(Tokens{"GetValueFromJson", "tree", "missing", "s3", "std::string"});
    EXPECT_EQ(*handler->stringVariables.find("s1"), "null");
    EXPECT_EQ(*handler->stringVariables.find("s2"), "found");
    EXPECT_EQ(*handler->stringVariables.find("s3"), "");

    // One id replaces the list; a missing one is all bits set.
    handler->AddEntityToList("one", 7);
    // A single uint64 replaces the entity list "one" (which held 7) with just 12.
    run(Tokens{"GetValueFromJson", "tree", "crate", "one", "uint64"});
    run(Tokens{"GetValueFromJson", "tree", "missing", "none", "uint64"});
    EXPECT_EQ(entityList("one"), std::vector<std::uint64_t>{12});
    EXPECT_EQ(entityList("none"), std::vector<std::uint64_t>{NO_ID});

    // Lists are emptied first and hold each element once; an element that is no id is
    // reported by the reader and stands as all bits set.
    handler->AddValueToValueList("names", "old");
    // The trailing "true" selects list mode. "old" is dropped first, and the second "a" is
    // skipped, leaving a, b in file order.
    run(Tokens{"GetValueFromJson", "tree", "names", "names", "std::string", "true"});
    EXPECT_EQ(valueList("names"), (std::vector<std::string>{"a", "b"}));
    // The element "x" becomes NO_ID in its place, and the second 12 is dropped as a duplicate.
    run(Tokens{"GetValueFromJson", "tree", "ids", "ids", "uint64", "true"});
    EXPECT_EQ(entityList("ids"), (std::vector<std::uint64_t>{12, NO_ID, 40}));
    // The reader's info lines: first the element text that failed, then the cast message naming
    // NO_ID's value.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"x", "Cant cast your property: uint64 from JSON. Using "
                                                          "18446744073709551615."}));
    // List mode with the type float fills nothing: no numeric variable named after the target is
    // created.
    run(Tokens{"GetValueFromJson", "tree", "ids", "nothing_happens", "float", "true"});
    EXPECT_EQ(handler->numericVariables.find("nothing_happens"), nullptr);

    // Nested arrays are arrays of arrays: elements with empty keys.
    const boost::property_tree::ptree tree = handler->GetJsonRoot("tree");
    const boost::property_tree::ptree& grid = tree.get_child("grid");
    ASSERT_EQ(grid.size(), 2u);
    // Inner arrays are children with empty keys, the same as outer array elements.
    EXPECT_EQ(grid.begin()->first, "");
    EXPECT_EQ(grid.begin()->second.size(), 2u);
    // JSON numbers are kept as text in the tree, so 2 reads back as "2".
    EXPECT_EQ(grid.begin()->second.back().second.data(), "2");
    EXPECT_EQ(grid.back().second.front().second.data(), "3");
}

// Each element is checked against the values kept so far without a search of the list, which
// took minutes for a list this long.
TEST_F(OndineJsonEffectsTest, ALongArrayFillsAValueListOnceEachInOrder)
{
    // 100000 distinct values written twice over, so half the elements are duplicates.
    constexpr std::size_t DISTINCT = 100000;
    std::string names = "[";
    for (std::size_t pass = 0; pass < 2; ++pass)
    {
        for (std::size_t index = 0; index < DISTINCT; ++index)
        {
            // The comma goes before every element except the very first: names.size() is 1 only
            // while it holds "[" alone. Values run "100000" down to "1" in each pass.
            names += (names.size() > 1 ? ",\"" : "\"") + std::to_string(DISTINCT - index) + "\"";
        }
    }
    writeFile("long.json", "{\"names\": " + names + "]}");
    run(Tokens{"ReadJson", "tree", "long.json"});
    // The file weighs more than an update: the list is taken in the next.
    script::UpdateBudget::get().startUpdate();
    run(Tokens{"GetValueFromJson", "tree", "names", "names", "std::string", "true"});
    const std::vector<std::string> read = valueList("names");
    // The second pass adds nothing, so exactly DISTINCT values remain.
    ASSERT_EQ(read.size(), DISTINCT);
    // The first occurrence keeps its position: "100000" first, "1" last.
    EXPECT_EQ(read.front(), std::to_string(DISTINCT));
    EXPECT_EQ(read.back(), "1");
}

// Covers a missing file, truncated JSON and a folder for reading; then a tree the writer rejects,
// a folder, and a missing parent folder for writing; then list mode on an absent path.
TEST_F(OndineJsonEffectsTest, AFileThatCannotBeReadOrWrittenIsLoggedAndChangesNothing)
{
    writeFile("broken.json", "{\"a\": [1, 2");
    writeFile("kept.json", "{\"kept\": \"yes\"}");
    fs::create_directory("folder");
    run(Tokens{"AddValueToRoot", "tree", "before", "1"});

    run(Tokens{"ReadJson", "tree", "missing.json"});
    run(Tokens{"ReadJson", "tree", "broken.json"});
    run(Tokens{"ReadJson", "tree", "folder"});
    // A failed read leaves the target tree as it was, with its earlier key intact.
    EXPECT_EQ(handler->GetJsonRoot("tree").get<std::string>("before"), "1");

    // A node holding both a text and children cannot be written; the file stays as it was.
    run(Tokens{"AddValueToRoot", "tree", "crane", "tall"});
    run(Tokens{"AddValueToRoot", "tree", "crane.height", "12"});
    run(Tokens{"WriteJson", "tree", "kept.json"});
    // The rejected write leaves the existing file untouched.
    EXPECT_EQ(readFile("kept.json"), "{\"kept\": \"yes\"}");
    run(Tokens{"WriteJson", "other", "folder"});
    run(Tokens{"WriteJson", "other", "no_such_folder/out.json"});

    // List mode on a path that is not in the tree keeps the list.
    handler->AddValueToValueList("names", "old");
    // An absent path in list mode leaves the list untouched and logs one error.
    run(Tokens{"GetValueFromJson", "tree", "no.such.path", "names", "std::string", "true"});
    EXPECT_EQ(valueList("names"), std::vector<std::string>{"old"});

    const std::vector<std::string> errors = errorLines();
    // Exactly seven errors, one per failure above, in order.
    ASSERT_EQ(errors.size(), 7u);
    const std::vector<std::string> starts = {
        "ReadJsonEffect: cant read missing.json into the tree tree: ",
        "ReadJsonEffect: cant read broken.json into the tree tree: ",
        "ReadJsonEffect: cant read folder into the tree tree: ",
        "WriteJsonEffect: cant write the tree tree into kept.json: ",
        "WriteJsonEffect: cant write the tree other into folder: ",
        "WriteJsonEffect: cant write the tree other into no_such_folder/out.json: ",
        "GetValueFromJsonEffect: the tree tree has no array at no.such.path",
    };
    for (std::size_t index = 0; index < starts.size(); ++index)
    {
        // rfind with position 0 is a prefix test: the tail of each line is the library's or the
        // system's message, which is not checked.
        EXPECT_EQ(errors[index].rfind(starts[index], 0), 0u) << errors[index];
    }
    // A write to a missing folder does not create that folder.
    EXPECT_FALSE(fs::exists("no_such_folder"));
}

// Joins parts copies of "a" with dots, e.g. 3 gives "a.a.a"; 0 still gives "a".
std::string pathOfParts(std::size_t parts)
{
    std::string path = "a";
    for (std::size_t part = 1; part < parts; ++part)
    {
        path += ".a";
    }
    return path;
}

// A path of tens of thousands of parts would overflow the stack inside the tree library.
TEST_F(OndineJsonEffectsTest, APathOfMorePartsThanTheReaderNestsIsRefusedAndTheTreeStaysAsItWas)
{
    // The tree and lists hold known contents, so the checks below can show that a refused path
    // changes nothing.
    run(Tokens{"AddValueToRoot", "tree", "before", "1"});
    handler->AddValueToValueList("cargo", "crate");
    handler->AddValueToValueList("names", "old");
    // 513 is one part over the value limit; 40000 is far enough over that using it would exhaust
    // the stack.
    for (const std::size_t parts : {std::size_t(513), std::size_t(40000)})
    {
        // Cleared for each size, so the four lines compared below come from this pass alone.
        log().clear();
        const std::string path = pathOfParts(parts);
        run(Tokens{"AddValueToRoot", "tree", path, "deep"});
        run(Tokens{"AddValueListToRoot", "tree", path, "cargo"});
        run(Tokens{"GetValueFromJson", "tree", path, "read", "std::string"});
        run(Tokens{"GetValueFromJson", "tree", path, "names", "std::string", "true"});
        // The list limit is one lower (511) because list elements sit one level below the path, as
        // the messages below show.
        const std::string refused =
            ": the path into the tree tree has " + std::to_string(parts) + " parts, more than ";
        EXPECT_EQ(errorLines(),
                  (std::vector<std::string>{"AddValueToRootEffect" + refused + "512, and is not used",
                                            "AddValueListToRootEffect" + refused + "511, and is not used",
                                            "GetValueFromJsonEffect" + refused + "512, and is not used",
                                            "GetValueFromJsonEffect" + refused + "512, and is not used"}));
        const boost::property_tree::ptree tree = handler->GetJsonRoot("tree");
        // Only "before" is left: neither add built any part of the long path.
        EXPECT_EQ(tree.size(), 1u) << parts;
        EXPECT_EQ(tree.get<std::string>("before"), "1");
        // A refused read in value mode does not create the variable.
        EXPECT_EQ(handler->stringVariables.find("read"), nullptr);
        EXPECT_EQ(valueList("names"), std::vector<std::string>{"old"});
    }
}

// A list's values sit one level below its path, so its path may have one part fewer than
// a value's: whatever WriteJson writes, ReadJson reads back.
TEST_F(OndineJsonEffectsTest, TheDeepestTreeAPathBuildsIsWrittenAndReadBack)
{
    // used says whether the effect takes the path; each limit is tested at its last allowed size
    // and one past it.
    struct Case
    {
        const char* effect;
        std::size_t parts;
        bool used;
    };
    // The limits follow from the read side: a value at 512 parts and a list at 511 parts both give
    // a tree of the same depth.
    const Case cases[] = {
        {"AddValueToRoot", 512, true},
        {"AddValueToRoot", 513, false},
        {"AddValueListToRoot", 511, true},
        {"AddValueListToRoot", 512, false},
    };
    handler->AddValueToValueList("cargo", "crate");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.effect) + " of " + std::to_string(c.parts) + " parts");
        log().clear();
        const std::string path = pathOfParts(c.parts);
        // Each case starts with an empty tree, so a refused add leaves nothing to write.
        run(Tokens{"CreateJsonRoot", "written"});
        // The last argument is a value for AddValueToRoot and the name of the value list "cargo"
        // for AddValueListToRoot.
        run(Tokens{c.effect, "written", path, c.effect == std::string("AddValueToRoot") ? "deep" : "cargo"});
        // A refused path logs exactly one error; a path that is used logs none.
        EXPECT_EQ(errorLines().size(), c.used ? 0u : 1u);
        // A refused case writes an empty object, which then reads back as an empty tree.
        run(Tokens{"WriteJson", "written", "deep.json"});
        run(Tokens{"CreateJsonRoot", "read"});
        // A deep tree's file is indented at every level: it is read on an update of its own, and what
        // follows it in the next.
        script::UpdateBudget::get().startUpdate();
        run(Tokens{"ReadJson", "read", "deep.json"});
        script::UpdateBudget::get().startUpdate();
        // Neither the write nor the read adds an error: the deepest tree a path can build is
        // within what the reader accepts.
        EXPECT_EQ(errorLines().size(), c.used ? 0u : 1u);
        // A write followed by a read gives back the same tree, duplicates and order included.
        EXPECT_TRUE(handler->GetJsonRoot("read") == handler->GetJsonRoot("written"));
        if (!c.used)
        {
            EXPECT_TRUE(handler->GetJsonRoot("read").empty());
            continue;
        }
        // Reading back by the same path works in both list mode and value mode, with no error from
        // either.
        run(Tokens{"GetValueFromJson", "read", path, "found", "std::string", "true"});
        run(Tokens{"GetValueFromJson", "read", path, "value", "std::string"});
        EXPECT_TRUE(errorLines().empty());
        if (c.effect == std::string("AddValueToRoot"))
        {
            EXPECT_EQ(*handler->stringVariables.find("value"), "deep");
        }
        else
        {
            EXPECT_EQ(valueList("found"), std::vector<std::string>{"crate"});
        }
    }
}

TEST_F(OndineJsonEffectsTest, FilesOutsideTheWorkingFolderAreRefused)
{
    // The parent of the test's folder is outside the working folder, so the file there can only be
    // reached by leaving it.
    const fs::path outside = temporaryFolder().parent_path() / "outside.json";
    writeFile(outside.string(), "{\"secret\": \"1\"}");
    // Three spellings of the same outside file: absolute, one level up, and through a subfolder
    // that climbs two levels.
    for (const std::string& path :
         {outside.string(), std::string("../outside.json"), std::string("a/../../outside.json")})
    {
        log().clear();
        run(Tokens{"AddValueToRoot", "tree", "x", "1"});
        run(Tokens{"WriteJson", "tree", path});
        run(Tokens{"ReadJson", "tree", path});
        EXPECT_EQ(errorLines(),
                  (std::vector<std::string>{
                      "WriteJsonEffect: the file " + path + " is outside the working folder and is not used",
                      "ReadJsonEffect: the file " + path + " is outside the working folder and is not used"}))
            << path;
        // A refused read never loads the outside file's key.
        EXPECT_EQ(handler->GetJsonRoot("tree").count("secret"), 0u) << path;
    }
    // A refused write leaves the outside file as it was.
    EXPECT_EQ(readFile(outside.string()), "{\"secret\": \"1\"}");
    fs::remove(outside);

    // Paths that stay inside, also through a folder, are used.
    fs::create_directory("saves");
    // Climbs out of "saves" and back in, so the path never leaves the working folder and is
    // written as saves/slot.json.
    run(Tokens{"WriteJson", "tree", "saves/../saves/./slot.json"});
    EXPECT_TRUE(fs::exists("saves/slot.json"));

    // None of the folders a or a/b exist, so these results rest on the path text alone. The empty
    // path and absolute paths count as outside.
    for (const auto& [path, inside] : std::vector<std::pair<std::string, bool>>{{"a.json", true},
                                                                                {"./a.json", true},
                                                                                {"a/b/../c.json", true},
                                                                                {"a/..", true},
                                                                                {".", true},
                                                                                {"", false},
                                                                                {"../a.json", false},
                                                                                {"/a.json", false}})
    {
        EXPECT_EQ(script::staysInWorkingFolder(path), inside) << path;
    }
}

// A path that names a folder says so, whether or not the folder is there; a path that leaves says
// that, also when it names a folder.
TEST_F(OndineJsonEffectsTest, APathThatNamesAFolderIsCalledOne)
{
    // The "sub" folder exists; "missing" does not. Both must be reported as folders.
    fs::create_directory("sub");
    run(Tokens{"AddValueToRoot", "tree", "x", "1"});
    // The two reasons a path can be refused here, matched against the error lines below.
    const std::string folder = "names a folder, not a file";
    const std::string outside = "outside";
    for (const auto& [path, reason] :
         std::vector<std::pair<std::string, std::string>>{{"sub/", folder},
                                                          {"missing/", folder},
                                                          {".", folder},
                                                          {"./", folder},
                                                          {"sub/..", folder},
                                                          {"sub/.", folder},
                                                          {"../", outside},
                                                          {"../x.json", outside}})
    {
        SCOPED_TRACE(path);
        log().clear();
        // Reads into "read" and writes from "tree", so each path gives one ReadJson line and one
        // WriteJson line.
        run(Tokens{"ReadJson", "read", path});
        run(Tokens{"WriteJson", "tree", path});
        if (reason == outside)
        {
            EXPECT_EQ(
                errorLines(),
                (std::vector<std::string>{
                    "ReadJsonEffect: the file " + path + " is outside the working folder and is not used",
                    "WriteJsonEffect: the file " + path + " is outside the working folder and is not used"}));
            continue;
        }
        // Each line names the path twice: once in the effect's message and once at the start of
        // the reason.
        EXPECT_EQ(errorLines(), (std::vector<std::string>{"ReadJsonEffect: cant read " + path +
                                                              " into the tree read: " + path + ": " + reason,
                                                          "WriteJsonEffect: cant write the tree tree into " +
                                                              path + ": " + path + ": " + reason}));
    }
    // After all cases, only "sub" exists and it is still empty: no file or folder was created,
    // "missing" included.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
    {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::is_empty("sub"));
}

// The working folder "play" links the mods folder as "mods"; the mod "m" holds a link to /
// ("up") and a link to a file outside ("secret.json"), and "play" a link to a folder outside
// ("back", to outside/inner).
// A path is judged where the kernel takes it, so ".." after a link leads where the link
// leads, and only the working folder and the mods folder are reached.
TEST_F(OndineJsonEffectsTest, APathIsJudgedWhereTheKernelResolvesItsLinks)
{
    // Links are built under the fixture's temporary folder, and play, not that folder, becomes the
    // working folder.
    const fs::path root = temporaryFolder();
    const fs::path mods = root / "mods";
    const fs::path play = root / "play";
    fs::create_directories(mods / "m");
    fs::create_directories(play / "sub");
    // play/mods leads to the mods folder, the second place a path may reach.
    fs::create_directory_symlink(mods, play / "mods");
    // The link to / lets a path through the mod reach any absolute location.
    fs::create_directory_symlink("/", mods / "m" / "up");
    const fs::path outside = root / "outside";
    fs::create_directories(outside / "inner");
    // play/back leads to a folder outside both allowed places.
    fs::create_directory_symlink(outside / "inner", play / "back");
    // The mod holds a link whose target is the secret file outside.
    fs::create_symlink(root / "secret.json", mods / "m" / "secret.json");
    const std::string secret = "{\"secret\": \"1\"}";
    writeFile((root / "secret.json").string(), secret);
    // Registers mods/m as a mod's folder, so paths that resolve into it are allowed.
    em5::Plugin::getInstance()->getModSystem().addMod(1, "m", "m", (mods / "m").string());
    // play is now the working folder; the fixture's destructor returns to the original folder.
    fs::current_path(play);
    run(Tokens{"AddValueToRoot", "tree", "x", "1"});

    struct Case
    {
        std::string path;
        fs::path written; // empty: refused as outside
    };
    // Traces: "mods/m/up" plus play/sub's absolute path goes through / back into play and is
    // written there. "mods/.." resolves to root; "back/..." lands in outside/inner;
    // "sub/../back/.." gives outside. The /proc/self/cwd form names play, whose ".." is root: all
    // refused.
    const Case cases[] = {
        {"mods/m/slot.json", mods / "m" / "slot.json"},
        {"sub/../slot.json", play / "slot.json"},
        {"mods/m/up" + (play / "sub" / "slot.json").string(), play / "sub" / "slot.json"},
        {"mods/../escaped.json", {}},
        {"back/escaped.json", {}},
        {"sub/../back/../escaped.json", {}},
        {"mods/m/up" + (outside / "escaped.json").string(), {}},
        {"mods/m/up/proc/self/cwd/../escaped.json", {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.path);
        log().clear();
        run(Tokens{"CreateJsonRoot", "read"});
        // Write first, then read the same path into an empty tree, so a successful round trip
        // shows both effects reached one file.
        run(Tokens{"WriteJson", "tree", testCase.path});
        run(Tokens{"ReadJson", "read", testCase.path});
        if (testCase.written.empty())
        {
            EXPECT_EQ(errorLines(),
                      (std::vector<std::string>{"WriteJsonEffect: the file " + testCase.path +
                                                    " is outside the working folder and is not used",
                                                "ReadJsonEffect: the file " + testCase.path +
                                                    " is outside the working folder and is not used"}));
            // A refused read leaves the freshly created tree empty.
            EXPECT_TRUE(handler->GetJsonRoot("read").empty());
            continue;
        }
        // front() is evaluated only when the expectation fails, that is, when there is at least
        // one line.
        EXPECT_TRUE(errorLines().empty()) << errorLines().front();
        // The file appears where the kernel resolves the path, not where the path text suggests.
        EXPECT_TRUE(fs::is_regular_file(testCase.written));
        EXPECT_TRUE(handler->GetJsonRoot("read") == handler->GetJsonRoot("tree"));
        // Removed so the next case writes to a fresh location.
        fs::remove(testCase.written);
    }
    // None of the refused writes created a file at any of the places they would have resolved to.
    for (const fs::path& folder : {root, outside, outside / "inner"})
    {
        EXPECT_FALSE(fs::exists(folder / "escaped.json")) << folder;
    }

    // A link as the file's own name is not followed, also one inside the mods folder.
    log().clear();
    // The final path component is a link, so it is refused as not a regular file even though its
    // folder is allowed.
    run(Tokens{"ReadJson", "read", "mods/m/secret.json"});
    run(Tokens{"WriteJson", "tree", "mods/m/secret.json"});
    EXPECT_EQ(
        errorLines(),
        (std::vector<std::string>{
            "ReadJsonEffect: cant read mods/m/secret.json into the tree read: mods/m/secret.json: not a "
            "regular file",
            "WriteJsonEffect: cant write the tree tree into mods/m/secret.json: mods/m/secret.json: not a "
            "regular file"}));
    // The write did not replace the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(mods / "m" / "secret.json"));
    // The link's target outside keeps its content.
    EXPECT_EQ(readFile((root / "secret.json").string()), secret);
    EXPECT_TRUE(handler->GetJsonRoot("read").empty());
}

// A named pipe, a link to a device, a folder and a file beyond the size limit are never waited on
// or read; a pipe, a link or a folder is not written through either. A regular file of any size is
// replaced whole.
TEST_F(OndineJsonEffectsTest, AJsonFileThatIsNoRegularFileIsNeitherWaitedOnNorReadNorWrittenThrough)
{
    // Gives the tree a value, so the write has content to put in place of a regular file.
    run(Tokens{"AddValueToRoot", "tree", "x", "1"});
    for (const host::testing::SpecialFile kind : host::testing::SPECIAL_FILES)
    {
        // refusal(kind) is the reason text the effects are expected to log for this kind of file.
        const std::string reason = host::testing::refusal(kind);
        SCOPED_TRACE(reason);
        log().clear();
        // Replaces whatever the previous iteration left at this name with a file of the current
        // kind.
        host::testing::makeSpecialFile("special.json", kind);
        run(Tokens{"ReadJson", "read", "special.json"});
        run(Tokens{"WriteJson", "tree", "special.json"});
        std::vector<std::string> expected = {"ReadJsonEffect: cant read special.json into the tree read: "
                                             "special.json: " +
                                             reason};
        // The oversized file is a regular file, so only reading it is refused; writing replaces
        // it.
        if (kind != host::testing::SpecialFile::TOO_LARGE)
        {
            expected.push_back("WriteJsonEffect: cant write the tree tree into special.json: special.json: " +
                               reason);
        }
        EXPECT_EQ(errorLines(), expected);
        EXPECT_TRUE(handler->GetJsonRoot("read").empty());
        // The pipe and the link are still in place after the refused write.
        EXPECT_EQ(fs::is_fifo("special.json"), kind == host::testing::SpecialFile::NAMED_PIPE);
        EXPECT_EQ(fs::is_symlink("special.json"), kind == host::testing::SpecialFile::LINK_TO_DEVICE);
        if (kind == host::testing::SpecialFile::TOO_LARGE)
        {
            // The oversized file is now just the small tree: it was replaced whole, not partly
            // overwritten.
            EXPECT_EQ(readFile("special.json"), "{\n    \"x\": \"1\"\n}\n");
        }
    }
}

// A write that fails (here beyond the file-size limit) leaves the file as it was, and a new
// file that fails leaves nothing, not even a partial file beside it.
TEST_F(OndineJsonEffectsTest, AFailedWriteLeavesTheOldFileAsItWasAndNothingBesideIt)
{
    // A small saved file whose content is checked after the failed writes.
    run(Tokens{"AddValueToRoot", "small", "x", "1"});
    run(Tokens{"WriteJson", "small", "save.json"});
    const std::string saved = readFile("save.json");
    // 100 keys of 100 characters each make the pretty-printed tree well over the 4096-byte limit
    // set below.
    for (int key = 0; key < 100; ++key)
    {
        run(Tokens{"AddValueToRoot", "large", "key" + std::to_string(key), std::string(100, 'v')});
    }
    rlimit previous = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Only the soft limit is lowered; the hard limit stays as it was, so the limit can be
    // restored.
    limited.rlim_cur = 4096;
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit applies to both writes below: one replacing an existing file, one creating a new
    // file.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    run(Tokens{"WriteJson", "large", "save.json"});
    run(Tokens{"WriteJson", "large", "new.json"});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    // "File too large" is the system's message for EFBIG.
    const std::string failed = ": cannot write file: File too large";
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>{
                  "WriteJsonEffect: cant write the tree large into save.json: save.json" + failed,
                  "WriteJsonEffect: cant write the tree large into new.json: new.json" + failed}));
    // The failed replacement left the earlier content in place.
    EXPECT_EQ(readFile("save.json"), saved);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
    {
        names.push_back(entry.path().filename().string());
    }
    // Only save.json is left: neither new.json nor any partial file sits beside it.
    EXPECT_EQ(names, std::vector<std::string>{"save.json"});
}

// Used as both the user id and the group id of the unprivileged process.
constexpr uid_t NOBODY = 65534;

// What `work` returns, as `nobody` in a child process (root may write any file); nothing, with
// the reason in `skipped`, when the process cannot become that user. A child that fails
// otherwise fails the test.
std::optional<std::string> asNobody(const std::function<std::string()>& work, std::string& skipped)
{
    // A distinct exit code lets the parent tell a failed switch of user from other child failures.
    constexpr int CANNOT_BECOME_NOBODY = 2;
    // The child reports its result through this pipe; -1 marks ends that were never opened.
    int channel[2] = {-1, -1};
    if (::pipe(channel) != 0)
    {
        skipped = "no pipe to a child process";
        return std::nullopt;
    }
    // A failed fork is checked only after the pipe is read: the parent closes the write end, so
    // the read ends at once.
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(channel[0]);
        // Supplementary groups and the group id must be dropped while the process still runs as
        // root; after setuid they can no longer be changed.
        const bool becameNobody =
            ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
        // On failure, errno from the failed call becomes the message the parent passes on as the
        // skip reason.
        const std::string result =
            becameNobody ? work() : "cannot become nobody: " + std::generic_category().message(errno);
        // The comparison treats a zero return from writeAll as the whole result having been
        // written.
        const bool written = vellumrun::file::writeAll(channel[1], result) == 0;
        // Neither the test's nor the sanitizers' exit work belongs to the child.
        ::_exit(!becameNobody ? CANNOT_BECOME_NOBODY : written ? 0 : 1);
    }
    ::close(channel[1]);
    // The parent reads until end of file, which comes once the child exits, because both processes
    // have closed their copy of the write end.
    std::string result;
    char buffer[4096];
    // The loop ends on end of file (0) or an error (-1); whatever was read so far is kept.
    for (ssize_t count = 0; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    {
        result.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    // fork returned -1: no child exists to wait for.
    if (child < 0)
    {
        skipped = "no child process";
        return std::nullopt;
    }
    // A child killed by a signal, or exiting non-zero, gives no result.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        // Exit code 2 becomes a skip carrying the child's message. Any other failure fails the
        // test and leaves skipped empty, which the caller treats as a plain return.
        const bool cannotBecomeNobody = WIFEXITED(status) && WEXITSTATUS(status) == CANNOT_BECOME_NOBODY;
        skipped = cannotBecomeNobody ? result : "";
        EXPECT_TRUE(cannotBecomeNobody) << "the child process failed (status " << status << "): " << result;
        return std::nullopt;
    }
    return result;
}

// Each line gets its own newline, so no lines give "" and one line gives "line\n".
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        text += line + "\n";
    }
    return text;
}

// A file the writer may not write (0444, its own or root's) is refused, as it was before files
// were replaced whole: the rename would put a new file of the writer's in its place. A file of
// another owner that root writes stays that owner's.
TEST_F(OndineJsonEffectsTest, AFileTheWriterMayNotWriteIsRefusedAndOwnersAndModesAreKept)
{
    // Root may write any file, so the refusals are checked in a child running as nobody; a
    // non-root run checks only the user's own file.
    const bool root = ::geteuid() == 0;
    // A folder the ordinary user may write, reached through folders that user may enter.
    fs::create_directory("shared");
    fs::permissions("shared", fs::perms::all);
    fs::current_path("shared");
    // Walks from the current folder up to /, where has_relative_path turns false. This only runs
    // for root, because only then is the work done as nobody.
    for (fs::path folder = fs::current_path(); root && folder.has_relative_path();
         folder = folder.parent_path())
    {
        // Without execute permission for others on any ancestor, nobody cannot reach the folder,
        // and the check could not show anything.
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none)
        {
            GTEST_SKIP() << "nobody cannot reach " << fs::current_path() << " through " << folder;
        }
    }
    // The user whose writes are checked: nobody in the child when running as root, otherwise the
    // current user.
    const uid_t writer = root ? NOBODY : ::geteuid();
    struct Case
    {
        std::string file;
        uid_t owner;
        fs::perms mode;
        bool written;
    };
    // A read-only file of the writer's own must be refused even though the writer could replace it
    // by renaming.
    std::vector<Case> cases = {{"own.json", writer, fs::perms(0444), false}};
    if (root)
    {
        // Root's read-only file is refused for nobody.
        cases.push_back({"roots.json", 0, fs::perms(0444), false});
        // nobody's 0640 file is written by root, and must keep its owner and mode after being
        // replaced.
        cases.push_back({"nobodys.json", NOBODY, fs::perms(0640), true});
    }
    const std::string old = "{\"kept\": \"yes\"}";
    for (const Case& c : cases)
    {
        writeFile(c.file, old);
        // A gid of -1 leaves the group unchanged; only the owner is set.
        ASSERT_EQ(::chown(c.file.c_str(), c.owner, static_cast<gid_t>(-1)), 0) << c.file;
        fs::permissions(c.file, c.mode);
    }
    run(Tokens{"AddValueToRoot", "tree", "x", "1"});

    // The files the writer may not write, each refused with one line.
    std::string expected;
    // The files written while running as the writer, one refusal line each.
    std::vector<std::string> refused;
    for (const Case& c : cases)
    {
        if (!c.written)
        {
            refused.push_back(c.file);
            expected += "WriteJsonEffect: cant write the tree tree into " + c.file + ": " + c.file +
                        ": cannot write file: Permission denied\n";
        }
    }
    // When root, this runs in the child, so it returns the lines as text for the pipe instead of
    // making its own assertions.
    const auto writeRefused = [this, &refused]()
    {
        log().clear();
        for (const std::string& file : refused)
        {
            run(Tokens{"WriteJson", "tree", file});
        }
        return joined(errorLines());
    };
    std::string skipped;
    // As root the work runs in the child as nobody; otherwise it runs here and always yields a
    // result.
    const std::optional<std::string> lines = root ? asNobody(writeRefused, skipped) : writeRefused();
    // No result means either a skip with a reason, or a child failure that has already failed the
    // test.
    if (!lines)
    {
        if (!skipped.empty())
        {
            GTEST_SKIP() << skipped;
        }
        return;
    }
    EXPECT_EQ(*lines, expected);
    if (root)
    {
        log().clear();
        // Root writes nobody's file in the parent process, with no error.
        run(Tokens{"WriteJson", "tree", "nobodys.json"});
        EXPECT_EQ(errorLines(), std::vector<std::string>{});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        struct stat status = {};
        ASSERT_EQ(::stat(c.file.c_str(), &status), 0);
        // Refused files keep their old content; the written file holds just the new tree.
        EXPECT_EQ(readFile(c.file), c.written ? "{\n    \"x\": \"1\"\n}\n" : old);
        EXPECT_EQ(status.st_uid, c.owner);
        // 07777 keeps the permission, set-id and sticky bits, so a replaced file must match its
        // original mode exactly.
        EXPECT_EQ(fs::perms(status.st_mode & 07777), c.mode);
    }
    // One entry per case: no temporary file from any replacement is left behind.
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator())),
              cases.size());
}

TEST_F(OndineJsonEffectsTest, ParametersLeftAtTheirSentinelsAreReportedAndChangeNothing)
{
    struct Case
    {
        Tokens command;
        std::string line;
    };
    // Each case leaves out, or sets to its sentinel, one parameter; the expected line names the
    // parameter as the effect reports it.
    const std::vector<Case> cases = {
        {{"CreateJsonRoot"}, "CreateJsonRootEffect::RootName was not found"},
        {{"WriteJson", "no_root", "a.json"}, "WriteJsonEffect::RootName was not found"},
        {{"ReadJson"}, "ReadJsonEffect::RootName was not found"},
        {{"ReadJson", "tree"}, "ReadJsonEffect::fileName was not found"},
        {{"AddValueToRoot", "no_root", "a", "1"}, "AddValueToRootEffect::RootName was not found"},
        {{"AddValueToRoot", "tree"}, "AddValueToRootEffect::VaraibleName was not found"},
        {{"AddValueListToRoot"}, "AddValueListToRootEffect::RootName was not found"},
        {{"AddValueListToRoot", "tree", "no_var", "list"},
         "AddValueListToRootEffect::VariableName was not found"},
        {{"AddValueListToRoot", "tree", "a"}, "AddValueListToRootEffect::ValueList was not found"},
        {{"AddValueToValueList"}, "AddValueToValueListEffect::ValueListName was not found"},
        {{"AddValueToValueList", "list"}, "AddValueToValueListEffect::Value was not found"},
        // A string variable holding the sentinel counts as not given.
        {{"AddValueToValueList", "list", "svar(holds_sentinel"},
         "AddValueToValueListEffect::Value was not found"},
        {{"GetValueFromJson"}, "GetValueFromJsonEffect::RootName was not found"},
        {{"GetValueFromJson", "tree"}, "GetValueFromJsonEffect::Variable was not found"},
        {{"GetValueFromJson", "tree", "a"}, "GetValueFromJsonEffect::SaveVariable was not found"},
    };
    // The string variable holds the value's sentinel text, so the svar case below resolves to "not
    // given".
    handler->SetStringVariable("holds_sentinel", "no_value");
    for (const Case& c : cases)
    {
        log().clear();
        // Each command must log exactly its one line.
        run(c.command);
        EXPECT_EQ(errorLines(), std::vector<std::string>{c.line}) << c.command[0];
    }
    // None of the reported commands created a tree or filled the list.
    EXPECT_TRUE(handler->jsonRoots.empty());
    EXPECT_EQ(handler->valueLists.find("list"), nullptr);

    // A file name left out reports only after the tree was created empty.
    log().clear();
    // Without a file name WriteJson still creates the tree "fresh" before it reports the missing
    // name.
    run(Tokens{"WriteJson", "fresh"});
    EXPECT_EQ(errorLines(), std::vector<std::string>{"WriteJsonEffect::FileName was not found"});
    EXPECT_NE(handler->jsonRoots.find("fresh"), nullptr);

    // A value that is a string-variable reference adds that variable's value.
    handler->SetStringVariable("cargo", "crate");
    // The same svar form that held the sentinel above now resolves to a real value, which is
    // added.
    run(Tokens{"AddValueToValueList", "list", "svar(cargo"});
    EXPECT_EQ(valueList("list"), std::vector<std::string>{"crate"});
}

} // namespace
