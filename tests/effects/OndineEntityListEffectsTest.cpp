/*
 * Tests for scenario effects that build, filter, count, draw from and share entity id lists, and
 * that move script variables from the handler's own store to the manager's shared store. Every
 * test begins with the same four entities from the fixture's constructor; list reads a list from
 * whichever store its name points to, and setList rewrites one before each case. Further tests run
 * adds against the kept-text limit of the UpdateBudget singleton, check both byte spellings of the
 * section sign that marks shared names, and check that conditions already bound to a variable or
 * list read the stores correctly after a move.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using effects_testing::SECTION_SIGN;
using Ids = std::vector<std::uint64_t>;
using Tokens = std::vector<std::string>;

// Four entities: 1 a crate with a tree component, 2 a palm with a building component,
// 3 a plain crate, 4 a tree without metadata. No entity has the id 99.
class OndineEntityListEffectsTest : public effects_testing::EffectsFixture
{
protected:
    // The later lookups of ids 1, 2 and 4 rely on the map numbering the four new entities 1 to 4
    // in creation order.
    OndineEntityListEffectsTest()
    {
        qsf::Map& map = host().getMainMap();
        for (const char* name : {"Crate", "Palm", "Crate"})
        {
            map.createEntity().createComponent<qsf::MetadataComponent>()->setName(name);
        }
        // The fourth entity gets no metadata, so it has no name for the name filters to match.
        map.createEntity();
        map.getEntityById(1)->createComponent<em5::TreeComponent>();
        map.getEntityById(2)->createComponent<em5::BuildingComponent>();
        map.getEntityById(4)->createComponent<em5::TreeComponent>();
    }

    Ids list(const std::string& name)
    {
        // A name containing byte A7, the section sign in the single-byte spelling, is read from
        // the manager's global lists; any other name from the handler's own lists.
        const script::EntityIdList* ids = name.find('\xA7') != std::string::npos
                                              ? manager->globalEntityLists.find(name)
                                              : handler->entityLists.find(name);
        // A missing list returns {12345} rather than an empty list, so "list gone" and "list
        // empty" never compare equal.
        return ids != nullptr ? ids->ids() : Ids{12345};
    }
    void setList(const std::string& name, const Ids& ids)
    {
        // Empties the list, then adds the ids in the given order; ids of entities that don't
        // exist, such as 99, are kept as given, and the filters are tested on them.
        handler->ClearEntityList(name, false);
        for (const std::uint64_t id : ids)
        {
            handler->AddEntityToList(name, id);
        }
    }
    std::vector<std::string> linesAt(std::uint8_t severity)
    {
        // Keeps the text of log lines at exactly that severity, in log order.
        std::vector<std::string> lines;
        for (const auto& line : log().getLines())
        {
            if (line.severity == severity)
            {
                lines.push_back(line.text);
            }
        }
        return lines;
    }
};

TEST_F(OndineEntityListEffectsTest, AddEntityToEntityListAddsExistingEntitiesOnce)
{
    // 99 has no entity, so it is logged and skipped; 1 and 2 are added in the order given.
    run(Tokens{"AddEntityToEntityList", "1 99 2", "L"});
    EXPECT_EQ(list("L"), (Ids{1, 2}));
    EXPECT_EQ(linesAt(qsf::LOG_ERROR),
              std::vector<std::string>{"AddEntityToEntityListEffect: entity 99 was not found"});

    // 2 is already in L, so only 3 is added: a list holds each id once.
    run(Tokens{"AddEntityToEntityList", "2 3", "L"});
    // The first token names a list here, so L's ids are copied into the shared list "M§".
    run(Tokens{"AddEntityToEntityList", "L", "M" + SECTION_SIGN});
    EXPECT_EQ(list("L"), (Ids{1, 2, 3}));
    EXPECT_EQ(list("M" + SECTION_SIGN), (Ids{1, 2, 3}));

    log().clear();
    run(Tokens{"AddEntityToEntityList", "1"});
    // L stays as it was after both calls.
    run(Tokens{"AddEntityToEntityList", "no_list", "L"});
    EXPECT_EQ(linesAt(qsf::LOG_ERROR),
              (std::vector<std::string>{"AddEntityToEntityListEffect::EntityList not found no_list",
                                        "AddEntityToEntityListEffect::EntityList not found no_list"}));
    EXPECT_EQ(list("L"), (Ids{1, 2, 3}));
}

TEST_F(OndineEntityListEffectsTest, GetSizeOfEntityListCountsIdsWhetherOrNotTheirEntitiesExist)
{
    // 99 counts even though no entity has that id: the size is that of the list, not of the
    // existing entities.
    run(Tokens{"GetSizeOfEntityList", "1 99", "n"});
    run(Tokens{"GetSizeOfEntityList", "never_made", "empty"});
    // With no parameters nothing is logged; a count of 0 still lands in the variable "no_var", as
    // the check below reads.
    run(Tokens{"GetSizeOfEntityList"});
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("n"), 2.0f);
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("empty"), 0.0f);
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("no_var"), 0.0f);
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(OndineEntityListEffectsTest, FiltersKeepExistingEntitiesInOrderUnderTheListsName)
{
    struct Case
    {
        Tokens command;
        Ids kept;
    };
    handler->SetStringVariable("tree", "em5::TreeComponent");
    // Each case starts from {4, 3, 1, 99, 2}. The Remove filters keep the surviving ids in list
    // order and always drop 99; for example, without a TreeComponent 3, 99 and 2 go and {4, 1}
    // stays. A component name that no entity has removes every entry.
    const std::vector<Case> cases = {
        {{"RemoveAllEntitiesWithComponent", "L", "em5::TreeComponent"}, {3, 2}},
        {{"RemoveAllEntitiesWithComponent", "L", "svar(tree"}, {3, 2}},
        {{"RemoveAllEntitiesWithoutComponent", "L", "em5::TreeComponent"}, {4, 1}},
        {{"RemoveAllEntitiesWithoutComponent", "L", "em5::NoSuchComponent"}, {}},
        // An entity without metadata has no name to compare, so it goes too.
        {{"RemoveAllEntitiesWithName", "L", "Crate"}, {2}},
        {{"GetAllEntitiesWithComponent", "L", "em5::TreeComponent"}, {1, 4}},
        {{"GetAllEntitiesWithComponent", "L", "em5::TreeComponent", "false"}, {4, 3, 1, 99, 2}},
        {{"GetAllEntitiesWithName", "L", "Crate"}, {1, 3}},
        {{"GetAllEntitiesWithName", "L", "Palm", "false"}, {4, 3, 1, 99, 2}},
    };
    for (const Case& c : cases)
    {
        setList("L", {4, 3, 1, 99, 2});
        run(c.command);
        EXPECT_EQ(list("L"), c.kept) << c.command[0] << " " << c.command[2];
    }
    EXPECT_TRUE(log().getLines().empty());

    // Ids written out become a list of that text.
    run(Tokens{"RemoveAllEntitiesWithComponent", "1 2", "em5::TreeComponent"});
    // Ids written out take the place of a list name: the result is stored under the text "1 2"
    // itself.
    EXPECT_EQ(list("1 2"), Ids{2});
}

TEST_F(OndineEntityListEffectsTest, FiltersReportParametersLeftOutAndKeepTheList)
{
    struct Case
    {
        Tokens command;
        std::string line;
        Ids left;
    };
    // Each case resets L to {1, 2} and expects exactly one error line. The named-removal effect
    // reports under the GetAllEntitiesWithName names, and the draw effect under
    // GetNumberOfEntitiesOutOfEntityList.
    const std::vector<Case> cases = {
        {{"RemoveAllEntitiesWithComponent"},
         "RemoveAllEntitiesWithComponentEffect::EntityList not found",
         {1, 2}},
        {{"RemoveAllEntitiesWithComponent", "L"},
         "RemoveAllEntitiesWithComponentEffect::ComponentName not found",
         {1, 2}},
        {{"RemoveAllEntitiesWithoutComponent"},
         "RemoveAllEntitiesWithoutComponentEffect::EntityList was not found",
         {1, 2}},
        {{"RemoveAllEntitiesWithoutComponent", "L"},
         "RemoveAllEntitiesWithoutComponentEffect::ComponentName was not found",
         {1, 2}},
        {{"GetAllEntitiesWithComponent"}, "GetAllEntitiesWithComponentEffect::EntityList not found", {1, 2}},
        // The list is emptied before the component is found missing.
        {{"GetAllEntitiesWithComponent", "L"},
         "GetAllEntitiesWithComponentEffect::ComponentName not found",
         {}},
        {{"GetAllEntitiesWithName"}, "GetAllEntitiesWithNameEffect::EntityList was not found", {1, 2}},
        {{"GetAllEntitiesWithName", "L"}, "GetAllEntitiesWithNameEffect::EntityName was not found", {1, 2}},
        {{"RemoveAllEntitiesWithName", "no_list", "Crate"},
         "GetAllEntitiesWithNameEffect::EntityList was not found",
         {1, 2}},
        {{"RemoveAllEntitiesWithName", "L"},
         "GetAllEntitiesWithNameEffect::EntityName was not found",
         {1, 2}},
        {{"GetEntitiesOutOfEntityList"},
         "GetNumberOfEntitiesOutOfEntityListEffect::EntityList not found",
         {1, 2}},
        {{"SetLocalEntityListGlobal"}, "SetLocalEntityListGlobalEffect::LocalEntityList not found", {1, 2}},
    };
    for (const Case& c : cases)
    {
        setList("L", {1, 2});
        log().clear();
        run(c.command);
        EXPECT_EQ(linesAt(qsf::LOG_ERROR), std::vector<std::string>{c.line}) << c.command[0];
        EXPECT_EQ(list("L"), c.left) << c.command[0];
    }
}

TEST_F(OndineEntityListEffectsTest, GetEntitiesOutOfEntityListKeepsADrawOfDistinctEntries)
{
    struct Case
    {
        std::string number;
        std::size_t kept;
    };
    const Ids source{1, 2, 3};
    // The count caps at the list size: 10 keeps all 3, and -5, being negative but not -1, also
    // keeps all 3; 0 empties the list.
    for (const Case& c : std::vector<Case>{{"0", 0}, {"2", 2}, {"3", 3}, {"10", 3}, {"-5", 3}})
    {
        setList("L", source);
        run(Tokens{"GetEntitiesOutOfEntityList", "L", c.number});
        Ids kept = list("L");
        ASSERT_EQ(kept.size(), c.kept) << c.number;
        // Sorting lets adjacent_find find duplicates, and std::includes needs both ranges sorted;
        // source is already ascending.
        std::sort(kept.begin(), kept.end());
        EXPECT_TRUE(std::adjacent_find(kept.begin(), kept.end()) == kept.end()) << c.number;
        EXPECT_TRUE(std::includes(source.begin(), source.end(), kept.begin(), kept.end())) << c.number;
    }
    // -1 means not given: the list stays as it was, in its order.
    setList("L", {3, 1, 2});
    run(Tokens{"GetEntitiesOutOfEntityList", "L"});
    // Leaving the number out and giving -1 have the same effect, so the order 3 1 2 survives both
    // calls.
    run(Tokens{"GetEntitiesOutOfEntityList", "L", "-1"});
    EXPECT_EQ(list("L"), (Ids{3, 1, 2}));
    EXPECT_TRUE(log().getLines().empty());
}

// The draws are those of the C generator, each an index among the entries left in
// their order; an entry listed twice (in a text of ids, as a list holds each once) is
// kept once, in the list of the text's name.
TEST_F(OndineEntityListEffectsTest, GetEntitiesOutOfEntityListDrawsAsErasingFromACopyWould)
{
    // 5 and 6 each appear twice in the text, so a draw can land on an id already kept.
    const Ids source{5, 6, 5, 7, 8, 9, 6, 10, 11};
    const std::string sourceText = "5 6 5 7 8 9 6 10 11";
    for (const unsigned seed : {1u, 7u, 42u})
    {
        // Both the model below and the effect start from the same seed, so each std::rand call in
        // the effect returns what the model used.
        std::srand(seed);
        Ids left = source;
        Ids expected;
        for (int drawn = 0; drawn < 7; ++drawn)
        {
            // For example, with nine entries left, rand() = 20 gives 20 % 9 = 2, the second 5; if
            // the first 5 was kept already, nothing is added, but the entry is still erased.
            const std::size_t position = static_cast<std::size_t>(std::rand()) % left.size();
            if (std::find(expected.begin(), expected.end(), left[position]) == expected.end())
            {
                expected.push_back(left[position]);
            }
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(position));
        }
        // The result of the previous seed was stored under this same text; clearing it makes the
        // effect start again from the ids written in the text.
        handler->ClearEntityList(sourceText, false);
        std::srand(seed);
        run(Tokens{"GetEntitiesOutOfEntityList", sourceText, "7"});
        EXPECT_EQ(list(sourceText), expected) << seed;
    }
}

TEST_F(OndineEntityListEffectsTest, SetLocalEntityListGlobalMovesTheListToItsSharedName)
{
    const std::string S = SECTION_SIGN;
    struct Case
    {
        Tokens command;
        std::string local;
        std::string shared;
    };
    // A target name without the sign gets one in front ("N" becomes "§N"), one with it stays as
    // given, and "no_listG" counts as no target, so the local name is used.
    const std::vector<Case> cases = {
        {{"SetLocalEntityListGlobal", "A"}, "A", S + "A"},
        {{"SetLocalEntityListGlobal", "B", S + "M"}, "B", S + "M"},
        {{"SetLocalEntityListGlobal", "C", "N"}, "C", S + "N"},
        {{"SetLocalEntityListGlobal", "D", "no_listG"}, "D", S + "D"},
    };
    for (const Case& c : cases)
    {
        setList(c.local, {1, 99});
        run(c.command);
        // The local list is gone after every move, and the shared one holds both ids, 99 included.
        EXPECT_EQ(handler->entityLists.find(c.local), nullptr) << c.local;
        EXPECT_EQ(list(c.shared), (Ids{1, 99})) << c.local;
    }

    // A list that is already shared is copied under a second section sign and stays.
    setList(S + "L", {2});
    run(Tokens{"SetLocalEntityListGlobal", S + "L"});
    EXPECT_EQ(list(S + "L"), Ids{2});
    EXPECT_EQ(list(S + S + "L"), Ids{2});
}

// Ids are kept text: past the limit a looped add is passed over, all the ids of one add or none, with
// one ERROR an update. A removal makes room again, and a move to the shared name, which keeps no more
// than it gives back, still goes.
TEST_F(OndineEntityListEffectsTest, AddsPastTheKeptTextLimitArePassedOverAndAMoveStillGoes)
{
    // The budget is a singleton shared by every test, so this test puts back what it takes at the
    // end.
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::FillLimit& fill = budget.fill();
    constexpr script::FillShare SHARE = script::FillShare::ONE_PEER;
    constexpr std::size_t MOST = script::FillLimit::MAX_KEPT_TEXT_BYTES;
    // An update starts here, and within one update refused adds produce at most one error line.
    budget.startUpdate();
    run(Tokens{"AddEntityToEntityList", "1 2", "L"});
    // Room for one id more.
    const std::size_t filler = MOST - fill.keptTextBytes(SHARE) - script::EntityIdList::BYTES_PER_ID;
    fill.keepText(SHARE, filler);
    log().clear();
    // "3 4" needs two ids of room and is refused whole, twice; "3" fits; "4" then finds no room;
    // the last "3" is already in L. The three refusals give a single error line.
    for (const char* ids : {"3 4", "3 4", "3", "4", "3"})
    {
        run(Tokens{"AddEntityToEntityList", ids, "L"});
    }
    EXPECT_EQ(list("L"), (Ids{1, 2, 3}));
    EXPECT_EQ(linesAt(qsf::LOG_ERROR),
              std::vector<std::string>{
                  "Entity list: 16 bytes of text not written: the scripts of this game keep "
                  "402653176 bytes of text in effects one peer runs alone, and 402653184 is the most "
                  "they keep"});

    // In a new update, removing 2 (the building) gives back one id's room, so 4 fits and the share
    // is at the limit again.
    budget.startUpdate();
    run(Tokens{"RemoveAllEntitiesWithComponent", "L", "em5::BuildingComponent"});
    run(Tokens{"AddEntityToEntityList", "4", "L"});
    EXPECT_EQ(list("L"), (Ids{1, 3, 4}));
    EXPECT_EQ(fill.keptTextBytes(SHARE), MOST);

    // The move to the shared name gives back as much as it keeps, so it goes through at the limit
    // with no new error.
    run(Tokens{"SetLocalEntityListGlobal", "L"});
    EXPECT_EQ(list(SECTION_SIGN + "L"), (Ids{1, 3, 4}));
    EXPECT_EQ(handler->entityLists.find("L"), nullptr);
    EXPECT_EQ(fill.keptTextBytes(SHARE), MOST);
    EXPECT_EQ(linesAt(qsf::LOG_ERROR).size(), 1u);
    // Returns the filler, so the singleton's count does not carry into later tests.
    fill.releaseText(SHARE, filler);
}

TEST_F(OndineEntityListEffectsTest, SetLocalVariableGlobalMovesNumericAndStringVariables)
{
    const std::string S = SECTION_SIGN;
    handler->SetNumericVariable("X", 3.0f);
    handler->SetNumericVariable("after", 7.0f);
    handler->SetStringVariable("T", "text");
    handler->SetNumericVariable("Y", 4.0f);

    // Each name is moved to the same name with the sign in front, unless a target is given: Y
    // becomes "§Shared". "svar(T" selects the string variable T instead of a numeric one.
    run(Tokens{"SetLocalVariableGlobal", "X"});
    run(Tokens{"SetLocalVariableGlobal", "svar(T"});
    run(Tokens{"SetLocalVariableGlobal", "Y", "Shared"});
    EXPECT_EQ(handler->numericVariables.find("X"), nullptr);
    EXPECT_EQ(handler->numericVariables.find("Y"), nullptr);
    EXPECT_EQ(handler->stringVariables.find("T"), nullptr);
    EXPECT_FLOAT_EQ(*manager->globalNumericVariables.find(S + "X"), 3.0f);
    EXPECT_FLOAT_EQ(*manager->globalNumericVariables.find(S + "Shared"), 4.0f);
    EXPECT_EQ(*manager->globalStringVariables.find(S + "T"), "text");
    // Only the named variables move; "after" stays in the local store.
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("after"), 7.0f);

    log().clear();
    run(Tokens{"SetLocalVariableGlobal"});
    EXPECT_EQ(linesAt(qsf::LOG_ERROR),
              std::vector<std::string>{"SetLocalVariableGlobalEffect::LocalVariable not found"});
}

// A script saved as Windows-1252 spells the section sign A7, one saved as UTF-8 C2 A7;
// whichever spelling moved a variable or list, either spelling reaches it, and the
// shared store keeps the name as valid UTF-8.
TEST_F(OndineEntityListEffectsTest, MovedVariablesAndListsAnswerToBothSpellingsOfTheSign)
{
    enum class Kind
    {
        NUMBER,
        TEXT,
        LIST
    };
    struct Case
    {
        Kind kind;
        Tokens command;
        std::string read;
        std::string stored;
    };
    // The UTF-8 spelling of the section sign; SECTION_SIGN is the single-byte A7 spelling.
    const std::string UTF8 = "\xC2\xA7";
    std::vector<Case> cases;
    // Every pair of read spelling and write spelling is tried, for numbers, texts and lists, with
    // and without a target name.
    for (const std::string& reader : {SECTION_SIGN, UTF8})
    {
        cases.push_back({Kind::NUMBER, {"SetLocalVariableGlobal", "Tide"}, reader + "Tide", UTF8 + "Tide"});
        cases.push_back(
            {Kind::TEXT, {"SetLocalVariableGlobal", "svar(Tide"}, reader + "Tide", UTF8 + "Tide"});
        cases.push_back(
            {Kind::LIST, {"SetLocalEntityListGlobal", "Buoys"}, reader + "Buoys", UTF8 + "Buoys"});
        for (const std::string& writer : {SECTION_SIGN, UTF8})
        {
            cases.push_back({Kind::NUMBER,
                             {"SetLocalVariableGlobal", "Tide", writer + "Flood"},
                             reader + "Flood",
                             UTF8 + "Flood"});
            cases.push_back({Kind::TEXT,
                             {"SetLocalVariableGlobal", "svar(Tide", writer + "Flood"},
                             reader + "Flood",
                             UTF8 + "Flood"});
            cases.push_back({Kind::LIST,
                             {"SetLocalEntityListGlobal", "Buoys", writer + "Marks"},
                             reader + "Marks",
                             UTF8 + "Marks"});
            // Already global: copied under a second sign in front of the one it has.
            cases.push_back({Kind::LIST,
                             {"SetLocalEntityListGlobal", writer + "Buoys"},
                             reader + reader + "Buoys",
                             UTF8 + UTF8 + "Buoys"});
        }
    }
    for (const Case& c : cases)
    {
        // Each case starts with empty shared stores, so the entry looked up afterwards can only
        // come from that case's command.
        manager->globalNumericVariables.clear();
        manager->globalStringVariables.clear();
        manager->globalEntityLists.clear();
        // Both a numeric and a string variable named Tide exist; "svar(Tide" picks the string one.
        handler->SetNumericVariable("Tide", 4.0f);
        handler->SetStringVariable("Tide", "high");
        if (c.kind == Kind::LIST)
        {
            setList(c.command[1], {1});
        }
        run(c.command);

        SCOPED_TRACE(c.command.back() + " read as " + c.read);
        std::string stored;
        switch (c.kind)
        {
        case Kind::NUMBER:
            EXPECT_FLOAT_EQ(handler->GetNumericValue(c.read), 4.0f);
            // The shared numeric store holds only the moved entry, so front() is it.
            stored = manager->globalNumericVariables.entries().front().first;
            break;
        case Kind::TEXT:
            EXPECT_EQ(handler->ReplaceStringVariable("svar(" + c.read), "high");
            stored = manager->globalStringVariables.entries().front().first;
            break;
        case Kind::LIST:
            EXPECT_EQ(handler->GetEntityIdsFromString(c.read), Ids{1});
            // back() is used because, where the source list was already shared, it stays in the
            // store and the copy comes after it.
            stored = manager->globalEntityLists.entries().back().first;
            break;
        }
        // Whichever spelling was written or read, the stored name uses the two-byte UTF-8 sign,
        // doubled for the already shared list.
        EXPECT_EQ(stored, c.stored);
    }
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(OndineEntityListEffectsTest, SetStringVariableToValueResolvesTheValueAndReportsAtInfo)
{
    handler->SetStringVariable("source", "Quay");
    // The value is resolved first, so "copy" gets "Quay", not the text "svar(source".
    run(Tokens{"SetStringVariableToValue", "copy", "svar(source"});
    // A name with the sign writes to the manager's shared strings.
    run(Tokens{"SetStringVariableToValue", "shared" + SECTION_SIGN, "plain"});
    // Without a value the variable is set to the empty text, and nothing is logged.
    run(Tokens{"SetStringVariableToValue", "cleared"});
    EXPECT_EQ(*handler->stringVariables.find("copy"), "Quay");
    EXPECT_EQ(*handler->stringVariables.find("cleared"), "");
    EXPECT_EQ(*manager->globalStringVariables.find("shared" + SECTION_SIGN), "plain");
    EXPECT_TRUE(log().getLines().empty());

    run(Tokens{"SetStringVariableToValue"});
    // A missing variable name is reported at info level, not as an error.
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{"SetStringVariableToValueEffect::Variable was not found"});
}

TEST_F(OndineEntityListEffectsTest, SetVariableFromComponentSetsThePropertyWhereTheComponentIs)
{
    host().getMainMap().getEntityById(1)->createComponent<qsf::TransformComponent>();
    host().getMainMap().getEntityById(3)->createComponent<qsf::TransformComponent>();
    handler->SetStringVariable("where", "1 2 3");

    // The value is resolved from "svar(where" and set on each entity that has the component: 1 and
    // 3. Entity 2 has no transform and 99 doesn't exist; neither is logged.
    run(Tokens{"SetVariableFromComponent", "1 2 3 99", "qsf::TransformComponent", "Position", "svar(where"});
    for (const std::uint64_t id : {1u, 3u})
    {
        EXPECT_EQ(effects_testing::positionOf(*host().getMainMap().getEntityById(id)), glm::vec3(1, 2, 3))
            << id;
    }
    EXPECT_TRUE(log().getLines().empty());

    // No entity in "2 99" has the component: one info line. An empty list is passed over without a
    // line, and only the call with no parameters logs an error.
    run(Tokens{"SetVariableFromComponent", "2 99", "qsf::TransformComponent", "Position", "4 5 6"});
    run(Tokens{"SetVariableFromComponent", "empty_list", "qsf::TransformComponent", "Position", "4 5 6"});
    run(Tokens{"SetVariableFromComponent"});
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{
                  "SetVariableFromComponentEffect: didnt find your component: qsf::TransformComponent"});
    EXPECT_EQ(linesAt(qsf::LOG_ERROR),
              std::vector<std::string>{"SetVariableFromComponentEffect::EntityList not found"});
}

// Conditions bind the slots of the variables and lists they read. Moving a variable or a
// list to the shared store removes the script's own entry: a condition bound to the
// local name must find it gone (and read the new, empty one), one bound to the shared
// name reads the moved value; none may reach the entry that slid into the old slot.
TEST_F(OndineEntityListEffectsTest, ConditionsBoundToAMovedVariableOrListReadTheStoresAfterTheMove)
{
    const std::string S = SECTION_SIGN;
    handler->SetNumericVariable("X", 3.0f);
    // Each extra entry is stored after the one to be moved and holds the same value, so a
    // condition still reading the old slot after the move would see 3 or size 2 and pass; the
    // counts below would then show it.
    handler->SetNumericVariable("slides_into_X", 3.0f);
    setList("L", {1, 2});
    setList("slides_into_L", {1, 2});

    // Each probe is a looped trigger with one condition whose effect adds 1 to a variable named
    // after the probe, so every update in which the condition holds raises that count by one.
    const auto addProbe = [this](const std::string& name, const Tokens& condition)
    {
        script::Trigger trigger = makeTrigger(name, effects_testing::GLOBAL_BASE, true);
        trigger.initiallyLooped = true;
        trigger.conditions.push_back(script::ScenarioConditions::CreateCondition(condition));
        trigger.requiredConditionCount = 1;
        trigger.effects.push_back(
            script::ScenarioEffects::CreateEffect({"VariableModify", name, "+", "1", name}));
        script->triggers.push_back(trigger);
    };
    addProbe("localThree", {"CompareValues", "X", "==", "3"});
    addProbe("sharedThree", {"CompareValues", S + "X", "==", "3"});
    addProbe("localPair", {"EntityListHasSize", "L", "==", "2"});
    addProbe("sharedPair", {"EntityListHasSize", S + "L", "==", "2"});
    handler->StartScript(0);

    // A count that was never written reads as 0.
    const auto counts = [this]
    {
        std::vector<float> values;
        for (const char* name : {"localThree", "sharedThree", "localPair", "sharedPair"})
        {
            const float* value = handler->numericVariables.find(name);
            values.push_back(value != nullptr ? *value : 0.0f);
        }
        return values;
    };
    // One 100 ms tick runs one update of the started script. The local names hold; the shared
    // names don't exist yet.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
    EXPECT_EQ(counts(), (std::vector<float>{1, 0, 1, 0}));

    run(Tokens{"SetLocalVariableGlobal", "X"});
    run(Tokens{"SetLocalEntityListGlobal", "L"});
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
    // After the move only the shared probes fire (0 to 1); the local ones stay at 1, having found
    // their entries gone.
    EXPECT_EQ(counts(), (std::vector<float>{1, 1, 1, 1}));
    // The local X exists again, at 0, and L is empty: the local names now refer to new entries,
    // not to the ones moved away.
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("X"), 0.0f);
    EXPECT_EQ(list("L"), Ids{});

    // Moved back by hand, the local names hold again.
    handler->SetNumericVariable("X", 3.0f);
    setList("L", {3, 4});
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
    // With the values put back locally and the moved ones still shared, all four probes fire in
    // the same update.
    EXPECT_EQ(counts(), (std::vector<float>{2, 2, 2, 2}));
}

} // namespace
