/*
 * Tests how the manager reads each mounted mod's MapScript.json from the mod's x64/vellumrun
 * folder into MapScript records, and what it logs on the way. Each test writes mod files, mounts
 * them and builds the manager. Tests with several cases destroy the manager first, since each
 * build reads the files anew. The helpers compare the log as exact severity-and-text pairs and
 * reduce records to their full script paths. The expectations require that a bad entry, list or
 * script is skipped with a message, while the rest of its mod and the other mods still load.
 */
#include "manager/ManagerFixture.h"

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/Script.h"
#include "testing/NonRegularFiles.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using manager_testing::entry;
using manager_testing::mapScriptJson;

// A one-trigger script: trigger Hello, one Always condition and one PrintTriggerInfo effect, used
// as the good script throughout.
const std::string SCRIPT = "InitNewTrigger(\"Hello\", true, false);\nInitConditions();\nAlways();\n"
                           "InitEffects();\nPrintTriggerInfo();\n";
// Tail of the unknown-mode message, appended after the quoted mode name; it must match the logged
// text exactly.
const std::string MODE_HINT =
    " does not exist. Try to use \"GAME_STARTUP\", \"MAP_STARTUP_SIMULATION\", "
    "\"MAP_STARTUP\" or \"EDITOR_STARTUP\" (but Editor_Startup can cause crashes! GUI "
    "Functions and Select-Conditions+ Effects arent supported)";

class LoaderTest : public manager_testing::ManagerFixture
{
protected:
    std::string scriptFolder(const std::string& modName)
    {
        // Entry paths are relative to this folder, and records hold the folder joined with the
        // entry's Path, slash included.
        return modFolder(modName).string() + "/x64/vellumrun/";
    }
    bool logged(int severity, const std::string& text)
    {
        const auto lines = logLines();
        // Both the severity and the whole text must match; a substring is not enough.
        return std::find(lines.begin(), lines.end(), std::make_pair(severity, text)) != lines.end();
    }
    std::vector<std::string> recordPaths()
    {
        std::vector<std::string> paths;
        // Records in load order, each reduced to its full path.
        for (const script::MapScript* record : records())
        {
            paths.push_back(record->fullPath);
        }
        return paths;
    }
};

TEST_F(LoaderTest, LogsEveryStepOfAGoodEntryAndKeepsItsRecord)
{
    addMap("demo/map/harbour");
    writeMapScriptJson("demo", mapScriptJson({entry("Intro", "scripts/intro.txt", "MAP_STARTUP",
                                                    R"(["demo/map/harbour", "All"])")}));
    writeScript("demo", "scripts/intro.txt", SCRIPT);
    mount();
    buildManager();

    const std::string folder = scriptFolder("demo");
    // The full log of a clean load, in order: start banner, blank line, where the list was found,
    // the try and created lines with a blank line between them, then the running count.
    EXPECT_EQ(logLines(), (std::vector<std::pair<int, std::string>>{
                              {2, "***** MapscriptManager started succesfully *****"},
                              {2, ""},
                              {2, "Mapscript.json was found at the path : " + folder},
                              {2, "\tMapscriptManager: Try to create MapScript:\tIntro"},
                              {2, ""},
                              {2, "\tMapscriptManager: Created MapScript:\tIntro succesfully"},
                              {2, "***** MapscriptManager created 1 mapscripts *****"},
                          }));
    ASSERT_EQ(records().size(), 1u);
    const script::MapScript& record = *records()[0];
    EXPECT_EQ(record.mode, script::MAP_STARTUP);
    EXPECT_EQ(record.maps, (std::vector<std::string>{"demo/map/harbour", "All"}));
    EXPECT_EQ(record.fullPath, folder + "scripts/intro.txt");
    // globalNameBase joins the mod name with the Path as written, and each trigger's global name
    // appends the trigger's own name to it.
    EXPECT_EQ(record.globalNameBase, "demo/scripts/intro.txt");
    ASSERT_NE(record.script, nullptr);
    ASSERT_EQ(record.script->triggers.size(), 1u);
    EXPECT_EQ(record.script->triggers[0].globalName, "demo/scripts/intro.txt/Hello");
    // Loading creates no handler.
    EXPECT_EQ(record.handler, nullptr);
}

// Each bad entry stands before a good one, which must still load.
TEST_F(LoaderTest, SkipsABadEntryWithItsMessageAndLoadsTheNextOne)
{
    struct Case
    {
        std::string name;
        std::string badEntry;
        int severity;
        std::string message;
    };
    // Its Path names a file that is never written.
    const std::string missingScript = "\"Bad\": {\"Path\": \"missing.txt\", \"Mode\": \"GAME_STARTUP\", "
                                      "\"Maps\": [\"All\"]}";
    // MAPSCRIPTFILE and FOLDER are markers that the loop turns into the unopenable-file message,
    // for missing.txt or for the bare script folder. An empty Path and a Path that is an object
    // both end at the folder itself. The node path joins keys with dots, so the key Bad.v2 yields
    // MapScripts.Bad.v2.Path, which is reported missing even though the entry has a Path.
    const Case cases[] = {
        {"no Path", R"("Bad": {"Mode": "GAME_STARTUP", "Maps": ["All"]})", 4,
         "MapscriptManager: The node \"MapScripts.Bad.Path\" cant be found. Skipping Creation Process"},
        {"no Mode", R"("Bad": {"Path": "good.txt", "Maps": ["All"]})", 4,
         "MapscriptManager: The node \"MapScripts.Bad.Mode\" cant be found. Skipping Creation Process"},
        {"no Maps", R"("Bad": {"Path": "good.txt", "Mode": "GAME_STARTUP"})", 4,
         "MapscriptManager: The node \"MapScripts.Bad.Maps\" cant be found. Skipping Creation Process"},
        {"unreadable script", missingScript, 4, "MAPSCRIPTFILE"},
        {"script path is a folder", R"("Bad": {"Path": "", "Mode": "GAME_STARTUP", "Maps": ["All"]})", 4,
         "FOLDER"},
        {"Path of the wrong type", R"("Bad": {"Path": {"a": 1}, "Mode": "GAME_STARTUP", "Maps": ["All"]})", 4,
         "FOLDER"},
        {"unknown mode", R"("Bad": {"Path": "good.txt", "Mode": "Map_Startup", "Maps": ["All"]})", 4,
         "MapscriptManager: Bad cant be created because the Mode \"Map_Startup\"" + MODE_HINT},
        {"unknown map only", R"("Bad": {"Path": "good.txt", "Mode": "MAP_STARTUP", "Maps": ["nowhere"]})", 4,
         "MapscriptManager: Array of valid maps is emptry"},
        {"empty map list", R"("Bad": {"Path": "good.txt", "Mode": "MAP_STARTUP", "Maps": []})", 4,
         "MapscriptManager: Array of valid maps is emptry"},
        {"Maps is a string", R"("Bad": {"Path": "good.txt", "Mode": "MAP_STARTUP", "Maps": "All"})", 4,
         "MapscriptManager: Array of valid maps is emptry"},
        {"key holding a dot", R"("Bad.v2": {"Path": "good.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]})", 4,
         "MapscriptManager: The node \"MapScripts.Bad.v2.Path\" cant be found. Skipping Creation Process"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Each case starts from a destroyed manager; the files written next replace the previous
        // case's list and script.
        destroyManager();
        writeMapScriptJson("demo",
                           mapScriptJson({testCase.badEntry, entry("Good", "good.txt", "GAME_STARTUP")}));
        writeScript("demo", "good.txt", SCRIPT);
        mount();
        buildManager();

        std::string message = testCase.message;
        if (message == "MAPSCRIPTFILE" || message == "FOLDER")
        {
            // FOLDER gives the message for the script folder path itself, ending in its slash;
            // MAPSCRIPTFILE gives the one for that folder plus missing.txt.
            const std::string path = scriptFolder("demo") + (message == "FOLDER" ? "" : "missing.txt");
            message = "MapscriptManager: Bad cant be created because the Mapscriptfile \"" + path +
                      "\" does not exist or can't be open";
        }
        EXPECT_TRUE(logged(testCase.severity, message)) << message;
        // The good entry after the bad one is tried exactly once and becomes the only record, so
        // the count stays at 1.
        EXPECT_EQ(countLogLines("\tMapscriptManager: Try to create MapScript:\tGood"), 1u);
        EXPECT_EQ(recordPaths(), std::vector<std::string>{scriptFolder("demo") + "good.txt"});
        EXPECT_TRUE(logged(2, "***** MapscriptManager created 1 mapscripts *****"));
    }
}

TEST_F(LoaderTest, DropsAnUnknownMapNameWithAWarningAndKeepsTheValidOnes)
{
    addMap("demo/map/harbour");
    writeMapScriptJson("demo", mapScriptJson({entry("Intro", "intro.txt", "MAP_STARTUP",
                                                    R"(["em5/map/nowhere", "demo/map/harbour"])")}));
    writeScript("demo", "intro.txt", SCRIPT);
    mount();
    buildManager();

    // Severity 3 here, against 4 for a skipped entry: the unknown map is dropped and the entry
    // still loads with the valid one.
    EXPECT_TRUE(logged(3, "MapscriptManager: Map \"em5/map/nowhere\"is no valid LocalAssetName. A valid name "
                          "would be \"em5/map/map03_berlin/map03_berlin\""));
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0]->maps, std::vector<std::string>{"demo/map/harbour"});
}

TEST_F(LoaderTest, AModWithoutAReadableMapScriptListContributesNothing)
{
    struct Case
    {
        std::string name;
        std::string content; // empty: no file at all
        int severity;
        std::string message;
    };
    // NOT FOUND and PARSER pick a check in the loop; a message starting with '(' is appended to
    // the list's path; any other message is matched as it stands.
    const Case cases[] = {
        {"missing file", "", 2, "NOT FOUND"},
        {"invalid JSON", "{ \"MapScripts\": { \"A\": ", 4, "PARSER"},
        {"no MapScripts node", R"({"Scripts": {}})", 2, "Node Mapscripts was not found"},
        // Deep enough to overflow the stack of the recursive JSON reader.
        {"nested 100,000 levels", R"({"MapScripts": )" + std::string(100000, '['), 4,
         "(1): nested deeper than 512 levels"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        destroyManager();
        // The whole mods folder is cleared so that no file from the previous case remains; the
        // broken mod's folder is then created even when it gets no list.
        std::filesystem::remove_all(modsFolder());
        if (!testCase.content.empty())
        {
            writeMapScriptJson("broken", testCase.content);
        }
        std::filesystem::create_directories(modFolder("broken"));
        writeMapScriptJson("good", mapScriptJson({entry("Good", "good.txt", "GAME_STARTUP")}));
        writeScript("good", "good.txt", SCRIPT);
        mount();
        buildManager();

        const std::string file = scriptFolder("broken") + "MapScript.json";
        if (testCase.message == "NOT FOUND")
        {
            EXPECT_TRUE(logged(2, "Mapscript.json was NOT found at the path : " + file));
        }
        else if (testCase.message == "PARSER")
        {
            // The parser's own text, alone: where and what.
            const auto lines = logLines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&file](const auto& line)
                                    { return line.first == 4 && line.second.rfind(file + "(", 0) == 0; }));
        }
        else if (testCase.message.front() == '(')
        {
            EXPECT_TRUE(logged(testCase.severity, file + testCase.message));
        }
        else
        {
            EXPECT_TRUE(logged(testCase.severity, testCase.message));
        }
        // No count line for the broken mod: the good one (read after it) counts 1.
        EXPECT_EQ(countLogLines("***** MapscriptManager created 1 mapscripts *****"), 1u);
        // Only the good mod's script becomes a record.
        EXPECT_EQ(recordPaths(), std::vector<std::string>{scriptFolder("good") + "good.txt"});
    }
}

// A MapScript.json or a script that is a named pipe, a link to a device, a folder or too large is
// refused like a missing one, by its path, without waiting on it or reading it; the other mod loads.
TEST_F(LoaderTest, AMapScriptListOrScriptThatIsNoRegularFileIsRefusedLikeAMissingOne)
{
    // Each special kind is tried twice: once as the list itself and once as the script that an
    // otherwise good list names.
    for (const bool listIsSpecial : {true, false})
    {
        for (const host::testing::SpecialFile kind : host::testing::SPECIAL_FILES)
        {
            SCOPED_TRACE(std::string(listIsSpecial ? "MapScript.json " : "script ") +
                         host::testing::refusal(kind));
            destroyManager();
            std::filesystem::remove_all(modsFolder());
            // The folder is created here because the special file is made at a path inside it.
            std::filesystem::create_directories(scriptFolder("broken"));
            const std::string list = scriptFolder("broken") + "MapScript.json";
            const std::string script = scriptFolder("broken") + "bad.txt";
            if (listIsSpecial)
            {
                host::testing::makeSpecialFile(list, kind);
            }
            else
            {
                writeMapScriptJson("broken", mapScriptJson({entry("Bad", "bad.txt", "GAME_STARTUP")}));
                host::testing::makeSpecialFile(script, kind);
            }
            writeMapScriptJson("good", mapScriptJson({entry("Good", "good.txt", "GAME_STARTUP")}));
            writeScript("good", "good.txt", SCRIPT);
            mount();
            buildManager();

            // A special list is reported like a missing list, and a special script like an
            // unopenable one; both messages name the path.
            EXPECT_TRUE(listIsSpecial ? logged(2, "Mapscript.json was NOT found at the path : " + list)
                                      : logged(4, "MapscriptManager: Bad cant be created because the "
                                                  "Mapscriptfile \"" +
                                                      script + "\" does not exist or can't be open"));
            EXPECT_EQ(recordPaths(), std::vector<std::string>{scriptFolder("good") + "good.txt"});
        }
    }
}

TEST_F(LoaderTest, ReadsOnlyModsThatAreMountedAndEnabled)
{
    for (const std::string mod : {"a_plain", "b_disabled", "c_unmounted", "d_enabled"})
    {
        writeMapScriptJson(mod, mapScriptJson({entry("Entry", "entry.txt", "GAME_STARTUP")}));
        writeScript(mod, "entry.txt", SCRIPT);
    }
    // a_plain has no mod.json and still loads, so absent flags act as true; false on either flag
    // keeps the mod out.
    writeModFile("b_disabled", "mod.json", R"({"Enabled": false})");
    writeModFile("c_unmounted", "mod.json", R"({"Mounted": false})");
    writeModFile("d_enabled", "mod.json", R"({"Mounted": true, "Enabled": true})");
    mount();
    buildManager();

    EXPECT_EQ(recordPaths(), (std::vector<std::string>{scriptFolder("a_plain") + "entry.txt",
                                                       scriptFolder("d_enabled") + "entry.txt"}));
    // The skipped mods are not named in any log text.
    for (const std::string& text : logTexts())
    {
        EXPECT_EQ(text.find("b_disabled"), std::string::npos) << text;
        EXPECT_EQ(text.find("c_unmounted"), std::string::npos) << text;
    }
}

TEST_F(LoaderTest, CountsTheRecordsOfAllModsSoFar)
{
    // Running totals: mod a logs 2, since TEMPORARY counts like GAME_STARTUP. Mod b adds only
    // Three because mode NONE is refused, giving 3. Mod c has an empty MapScripts node and still
    // logs its count, 3 again.
    writeMapScriptJson(
        "a", mapScriptJson({entry("One", "s.txt", "GAME_STARTUP"), entry("Two", "s.txt", "TEMPORARY")}));
    writeMapScriptJson(
        "b", mapScriptJson({entry("Bad", "s.txt", "NONE"), entry("Three", "s.txt", "MAP_STARTUP")}));
    writeMapScriptJson("c", R"({"MapScripts": {}})");
    for (const std::string mod : {"a", "b"})
    {
        writeScript(mod, "s.txt", SCRIPT);
    }
    mount();
    buildManager();

    std::vector<std::string> counts;
    for (const std::string& text : logTexts())
    {
        if (text.rfind("***** MapscriptManager created", 0) == 0)
        {
            counts.push_back(text);
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"***** MapscriptManager created 2 mapscripts *****",
                                                "***** MapscriptManager created 3 mapscripts *****",
                                                "***** MapscriptManager created 3 mapscripts *****"}));
}

TEST_F(LoaderTest, ParsesEveryRecordWhateverItsModeAndReadsEachEntryFromItsOwnMembers)
{
    // Two entries of one name: each keeps its own path and mode.
    writeMapScriptJson("demo", R"({"MapScripts": {
        "Same": {"Path": "one.txt", "Mode": "TEMPORARY", "Maps": ["All"]},
        "Same": {"Path": "two.txt", "Mode": "EDITOR_STARTUP", "Maps": ["All"]}
    }})");
    writeScript("demo", "one.txt", SCRIPT);
    writeScript("demo", "two.txt", "InitNewTrigger(\"Other\");\n");
    mount();
    buildManager();

    // Both duplicate keys survive, in file order, with the TEMPORARY entry first.
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0]->mode, script::TEMPORARY);
    EXPECT_EQ(records()[1]->mode, script::EDITOR_STARTUP);
    ASSERT_NE(records()[0]->script, nullptr);
    ASSERT_NE(records()[1]->script, nullptr);
    EXPECT_EQ(records()[0]->script->triggers.at(0).globalName, "demo/one.txt/Hello");
    EXPECT_EQ(records()[1]->script->triggers.at(0).globalName, "demo/two.txt/Other");
}

TEST_F(LoaderTest, EachElementOfAMapScriptsArrayIsAnEntryOfItsOwn)
{
    writeMapScriptJson("demo", R"({"MapScripts": [
        {"Path": "one.txt", "Mode": "TEMPORARY", "Maps": ["All"]},
        {"Mode": "GAME_STARTUP", "Maps": ["All"]},
        {"Path": "two.txt", "Mode": "EDITOR_STARTUP", "Maps": ["All"]}
    ]})");
    writeScript("demo", "one.txt", SCRIPT);
    writeScript("demo", "two.txt", "InitNewTrigger(\"Other\");\n");
    mount();
    buildManager();

    // The element without a Path is skipped, so only the first and third elements become records.
    EXPECT_EQ(recordPaths(),
              (std::vector<std::string>{scriptFolder("demo") + "one.txt", scriptFolder("demo") + "two.txt"}));
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0]->mode, script::TEMPORARY);
    EXPECT_EQ(records()[1]->mode, script::EDITOR_STARTUP);
    ASSERT_NE(records()[1]->script, nullptr);
    EXPECT_EQ(records()[1]->script->triggers.at(0).globalName, "demo/two.txt/Other");
    // An element has no key: the messages name an empty one.
    EXPECT_EQ(countLogLines("\tMapscriptManager: Created MapScript:\t succesfully"), 2u);
    // The empty key leaves two dots in the node path.
    EXPECT_TRUE(logged(4, "MapscriptManager: The node \"MapScripts..Path\" cant be found. Skipping Creation "
                          "Process"));
}

} // namespace

// The file is read and parsed once: its unknown command is reported once. Each entry keeps trigger
// state of its own over the one set of records, named after the path its entry writes.
TEST_F(LoaderTest, EntriesNamingOneFileShareItsParseAndKeepTriggerStateOfTheirOwn)
{
    // A and B write the same Path; C writes ./big.txt, which names the same file.
    writeMapScriptJson(
        "demo", mapScriptJson({entry("A", "big.txt", "MAP_STARTUP"), entry("B", "big.txt", "EDITOR_STARTUP"),
                               entry("C", "./big.txt", "TEMPORARY")}));
    // The appended unknown effect makes the number of log lines naming it show how often the file
    // was parsed.
    writeScript("demo", "big.txt", SCRIPT + "NoSuchEffect();\n");
    mount();
    buildManager();

    const auto unknown = [this]
    {
        const auto lines = logTexts();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line)
                             { return line.find("NoSuchEffect") != std::string::npos; });
    };
    EXPECT_EQ(unknown(), 1);
    ASSERT_EQ(records().size(), 3u);
    std::vector<std::string> globalNames;
    for (const script::MapScript* record : records())
    {
        ASSERT_EQ(record->script->triggers.size(), 1u);
        // Each record has its own Script object, but its effect list is equal to the first
        // record's and shares the same items.
        EXPECT_EQ(record->script->triggers[0].effects, records()[0]->script->triggers[0].effects);
        // One list for all: an entry costs its trigger state, not the file's size.
        EXPECT_TRUE(
            record->script->triggers[0].effects.SharesItemsWith(records()[0]->script->triggers[0].effects));
        globalNames.push_back(record->script->triggers[0].globalName);
    }
    // The global name keeps the path as the entry wrote it, so C keeps its ./ while A and B both
    // get demo/big.txt/Hello.
    EXPECT_EQ(globalNames,
              (std::vector<std::string>{"demo/big.txt/Hello", "demo/big.txt/Hello", "demo/./big.txt/Hello"}));
    EXPECT_NE(records()[0]->script, records()[1]->script);
    // Trigger state belongs to each record: deactivating A's trigger leaves B's active.
    records()[0]->script->triggers[0].active = false;
    EXPECT_TRUE(records()[1]->script->triggers[0].active);
    // Whichever goes first, the records stay for the others.
    delete records()[0];
    records().erase(records().begin());
    // After the first record is deleted, the remaining records still reach the shared effects.
    EXPECT_EQ(records()[0]->script->triggers[0].effects.at(0)->name.str(), "PrintTriggerInfo");
}
