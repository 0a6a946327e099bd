/*
 * Tests the text tables that turn script words into numeric codes, and compareValues, which
 * applies a comparison operator to two floats. Each parse function is driven through checkTable
 * with pairs of input text and expected code; the cases show every table matches exact text only,
 * treating other case, blanks and near spellings as unknown. Unknown text falls back differently
 * per table: code 0 for operators, insertion modes and movement modes, an invalid constant above
 * the count for bar types and status icons, and a third-grade burn for injuries, whose codes are
 * string hashes of the injury names.
 */
#include "scenario/runtime/TextTables.h"

#include "em5/health/Injuries.h"
#include "qsf/base/StringHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

// One input text and the code its parser must return.
struct TextCase
{
    std::string text;
    std::uint32_t expected;
};

// Takes the parser as a std::function so each table's free function fits, and quotes the input in
// the failure message so blanks and empty text stay visible.
void checkTable(const std::function<std::uint32_t(std::string)>& parse, const std::vector<TextCase>& cases)
{
    for (const TextCase& textCase : cases)
    {
        EXPECT_EQ(parse(textCase.text), textCase.expected) << '"' << textCase.text << '"';
    }
}

// Each of the six operators gets a true and a false pair; reversed forms such as "=<", a lone "=",
// "=>", empty text and a blank before "<" fall back to "<", so 2 =< 2 is false because it is read
// as 2 < 2.
TEST(CompareValues, AppliesTheOperator)
{
    struct Case
    {
        float a;
        float b;
        std::string op;
        bool expected;
    };
    const std::vector<Case> cases = {
        {1, 2, "<", true},
        {2, 2, "<", false},
        {2, 2, "<=", true},
        {3, 2, "<=", false},
        {2, 2, "==", true},
        {2, 3, "==", false},
        {2, 2, "!=", false},
        {2, 3, "!=", true},
        {2, 2, ">=", true},
        {1, 2, ">=", false},
        {3, 2, ">", true},
        {2, 2, ">", false},
        // Any other text means "<".
        {1, 2, "=<", true},
        {2, 1, "=<", false},
        {2, 2, "=<", false},
        {1, 2, "", true},
        {1, 2, " <", true},
        {2, 1, "=", false},
        {2, 1, "=>", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(script::compareValues(c.a, c.b, c.op), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

// Codes 0 to 5 follow <, <=, ==, !=, >=, >; any other text gives 0, the code of "<", which matches
// the fallback of compareValues.
TEST(TextTables, ComparisonOperators)
{
    checkTable(
        script::parseComparisonOperator,
        {{"<", 0}, {"<=", 1}, {"==", 2}, {"!=", 3}, {">=", 4}, {">", 5}, {"=<", 0}, {"=", 0}, {"", 0}});
}

// Codes 0 to 3 are +, -, *, :; unknown text, including a blank before "-", gives 0, the code of
// "+".
TEST(TextTables, ArithmeticOperators)
{
    // Division is written ":"; a slash adds.
    checkTable(script::parseArithmeticOperator,
               {{"+", 0}, {"-", 1}, {"*", 2}, {":", 3}, {"/", 0}, {"", 0}, {"x", 0}, {" -", 0}});
}

// Exact upper-case names give 0 to 5 and the count name _BAR_COUNT itself parses to 6; lower case,
// unknown names and empty text give INVALID_BAR_TYPE.
TEST(TextTables, BarTypes)
{
    checkTable(script::parseBarType, {{"BAR_TYPE_FIRE", 0},
                                      {"BAR_TYPE_HEALTH", 1},
                                      {"BAR_TYPE_SMALL_HEALTH", 2},
                                      {"BAR_TYPE_LIFE", 3},
                                      {"BAR_TYPE_DEATH", 4},
                                      {"BAR_TYPE_PROGRESS", 5},
                                      {"_BAR_COUNT", 6},
                                      {"bar_type_fire", script::INVALID_BAR_TYPE},
                                      {"BAR_TYPE_WATER", script::INVALID_BAR_TYPE},
                                      {"", script::INVALID_BAR_TYPE}});
    // The invalid code must lie above the count, so it never matches a real code or the count.
    EXPECT_GT(script::INVALID_BAR_TYPE, 6u);
}

// Names parse to their codes with _STATUS_ICON_COUNT at 34; mixed case, unknown names and empty
// text give INVALID_STATUS_ICON, which must also lie above 34.
TEST(TextTables, StatusIcons)
{
    checkTable(script::parseStatusIcon, {{"STATUS_ICON_ARSONIST", 0},
                                         {"STATUS_ICON_ATTACKED", 1},
                                         {"STATUS_ICON_BOMB", 2},
                                         {"STATUS_ICON_CHEMICAL_CONTAMINATION", 3},
                                         {"STATUS_ICON_CONDITION_RESCUE_AXE", 4},
                                         {"STATUS_ICON_CONDITION_RESCUE_DLK", 5},
                                         {"STATUS_ICON_CONDITION_RESCUE_HELI", 6},
                                         {"STATUS_ICON_DEAD", 7},
                                         {"STATUS_ICON_DEFECT", 8},
                                         {"STATUS_ICON_DEFECT_VEHICLE", 9},
                                         {"STATUS_ICON_EVENT_VARIOUS", 10},
                                         {"STATUS_ICON_FANATIC", 11},
                                         {"STATUS_ICON_GAPER", 12},
                                         {"STATUS_ICON_GANGSTER_IN_VEHICLE", 14},
                                         {"STATUS_ICON_GUNFIRE", 15},
                                         {"STATUS_ICON_HEAT_HAZARD", 16},
                                         {"STATUS_ICON_INFECTED", 17},
                                         {"STATUS_ICON_NPC", 18},
                                         {"STATUS_ICON_POSSIBLY_INFECTED", 19},
                                         {"STATUS_ICON_POSSIBLY_INFECTED_BUILDING", 20},
                                         {"STATUS_ICON_SEARCH", 21},
                                         {"STATUS_ICON_SEARCH_VARIOUS", 22},
                                         {"STATUS_ICON_RADIOACTIVE_CONTAMINATION", 23},
                                         {"STATUS_ICON_BIOLOGICAL_CONTAMINATION", 24},
                                         {"STATUS_ICON_SICK", 25},
                                         {"STATUS_ICON_SICK_CONTAGIOUS", 26},
                                         {"STATUS_ICON_SMOKE_POISONING", 27},
                                         {"STATUS_ICON_STAKE", 28},
                                         {"STATUS_ICON_TREE", 29},
                                         {"STATUS_ICON_WARBLERTWEET", 30},
                                         {"STATUS_ICON_WELL", 31},
                                         {"STATUS_ICON_WITCH", 32},
                                         {"STATUS_ICON_WRENCH", 33},
                                         {"_STATUS_ICON_COUNT", 34},
                                         {"Status_Icon_Dead", script::INVALID_STATUS_ICON},
                                         {"STATUS_ICON_UNKNOWN", script::INVALID_STATUS_ICON},
                                         {"", script::INVALID_STATUS_ICON}});
    EXPECT_GT(script::INVALID_STATUS_ICON, 34u);
}

// Only the exact upper-case names give 1 to 3; lower or mixed case, a trailing blank and empty
// text give 0, the same code as APPEND_TO_BACK, so an unreadable mode acts as an append.
TEST(TextTables, ActionInsertionModes)
{
    checkTable(script::parseActionInsertionMode, {{"APPEND_TO_BACK", 0},
                                                  {"INSERT_AT_FRONT", 1},
                                                  {"INSERT_BEFORE_CURRENT", 2},
                                                  {"REPLACE_WHOLE_PLAN", 3},
                                                  {"insert_at_front", 0},
                                                  {"Insert_At_Front", 0},
                                                  {"INSERT_AT_FRONT ", 0},
                                                  {"", 0}});
}

// Exact names map to their codes; one changed letter case, an all lower-case name, a name outside
// the table such as MOVEMENT_MODE_WALK, and empty text all give 0, the code of
// MOVEMENT_MODE_DEFAULT.
TEST(TextTables, MovementModes)
{
    checkTable(script::parseMovementMode, {{"MOVEMENT_MODE_DEFAULT", 0},
                                           {"MOVEMENT_MODE_CARRY_PERSON", 1},
                                           {"MOVEMENT_MODE_WALK_BACKWARDS", 2},
                                           {"MOVEMENT_MODE_RUN_PANIC", 3},
                                           {"MOVEMENT_MODE_CIVIL_CAR_MOVES_TO_THE_SIDE", 4},
                                           {"MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS", 5},
                                           {"MOVEMENT_MODE_RUN", 6},
                                           {"MOVEMENT_MODE_MAGNET", 8},
                                           {"MOVEMENT_MODE_REDIRECT", 9},
                                           {"MOVEMENT_MODE_FREE_WALK", 10},
                                           {"MOVEMENT_MODE_FREE_RUN", 11},
                                           {"MOVEMENT_MODE_RUn", 0},
                                           {"movement_mode_run", 0},
                                           {"MOVEMENT_MODE_WALK", 0},
                                           {"", 0}});
}

// Every injury the script language knows; each gives the id of the host's
// constant of that name.
const std::vector<std::string> INJURY_NAMES = {
    "BURN_3_GRADE",
    "BURN_4_GRADE",
    "BURN_OF_BREATH",
    "SMOKE_POISONING",
    "BROKEN_ARM",
    "BROKEN_LEG",
    "BROKEN_SKULL",
    "BRAIN_BLEEDING",
    "INNER_BLEEDING",
    "LOST_ARM",
    "LOST_LEG",
    "WHIPLASH",
    "GUN_SHOT_WOUND_LUNG",
    "GUN_SHOT_WOUND_BODY",
    "GUN_SHOT_WOUND_BODY_HARD",
    "STAB_WOUND_LUNG",
    "STAB_WOUND_BODY",
    "STAB_WOUND_BODY_INNER_BLEEDING",
    "BITE_WOUND",
    "BITE_WOUND_BLEEDING",
    "HEAD_BODY_LACERATION",
    "ELECTRIC_SHOCK",
    "SHOCK",
    "WEAKNESS",
    "WATER_FILLED_LUNG",
    "HEARTATTACK",
    "STROKE",
    "CIRCULATORYCOLLAPSE",
    "FOOD_POISONING",
    "ALCOHOL_POISONING",
    "LOW_BLOOD_PRESSURE",
    "ANGINA_PECTORIS",
    "SHORTAGE_OF_BREATH",
    "COLLAPSED_LUNG",
    "HYPOTHERMIA",
    "AVIAN_INFLUENZA",
    "AVIAN_INFLUENZA_INJURED",
    "SWINE_INFLUENZA",
    "SWINE_INFLUENZA_INJURED",
    "HARD_ASTHMA",
    "HARD_ASTHMA_INJURED",
    "HYDROPHOBIA",
    "HYDROPHOBIA_INJURED",
    "CHEMICAL_CONTAMINATION",
    "CHEMICAL_CONTAMINATION_SHORTAGE_OF_BREATH",
    "CHEMICAL_CONTAMINATION_BREATH_BURN",
    "RADIOACTIVE_CONTAMINATION",
    "RADIOACTIVE_CONTAMINATION_ORGAN_BLEEDING",
    "RADIOACTIVE_CONTAMINATION_ORGAN_FAILURE",
    "PLAGUE_CONTAMINATION",
    "PLAGUE_CONTAMINATION_TEST_POSITIV",
    "PLAGUE_CONTAMINATION_TEST_NEGATIV",
    "DROWNING_NORMAL",
};

// Converts through unsigned char because std::tolower is undefined for negative char values other
// than EOF; in the default C locale only A to Z change.
std::string lowerCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Pins the table at 53 names, then checks each name and its lower-cased form against one hash; the
// mixed-case lookups tie those hashes to the host's named injury constants.
TEST(TextTables, InjuryNamesInAnyCase)
{
    ASSERT_EQ(INJURY_NAMES.size(), 53u);
    for (const std::string& name : INJURY_NAMES)
    {
        // The expected id is hashed from the upper-case name, so a lower-cased input must be
        // mapped back to that spelling rather than hashed as typed.
        const std::uint32_t id = qsf::StringHash(name);
        EXPECT_EQ(script::parseInjuryName(name), id) << name;
        EXPECT_EQ(script::parseInjuryName(lowerCased(name)), id) << name;
    }
    EXPECT_EQ(script::parseInjuryName("broken_leg"), em5::injury::BROKEN_LEG);
    EXPECT_EQ(script::parseInjuryName("Lost_Arm"), em5::injury::LOST_ARM);
    EXPECT_EQ(script::parseInjuryName("lOsT_aRm"), em5::injury::LOST_ARM);
}

// Unknown names, a blank in place of the underscore, a trailing blank and a non-ASCII byte all
// fall back to BURN_3_GRADE, which is also a real name, so an unknown injury gives the same id as
// a real third-grade burn.
TEST(TextTables, UnknownInjuryIsAThirdGradeBurn)
{
    // Each literal is copied into a std::string per pass, so parseInjuryName gets the same string
    // type as in the other lookups.
    for (const std::string text : {"", "BROKEN_NOSE", "broken leg", "BROKEN_LEG ", "BURN_5_GRADE", "\xA7"})
    {
        EXPECT_EQ(script::parseInjuryName(text), em5::injury::BURN_3_GRADE) << '"' << text << '"';
    }
}

} // namespace
