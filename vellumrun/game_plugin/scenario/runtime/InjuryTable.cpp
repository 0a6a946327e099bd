/*
 * Maps injury names from scripts to the game's injury ids through a name table and the shared text
 * lookup. parseInjuryName upper-cases its own copy of the text before the lookup, so a script may
 * write a name in any case. The lookup is given BURN_3_GRADE as the value for a name the table
 * does not hold.
 */
#include "em5/health/Injuries.h"
#include "scenario/runtime/TextTableLookup.h"
#include "scenario/runtime/TextTables.h"

#include <cctype>

namespace script
{

namespace
{

// Each entry pairs the name a script writes with its injury id. The names are kept in upper case,
// the form parseInjuryName reduces its key to before searching.
constexpr detail::TextValue INJURIES[] = {
    {"BURN_3_GRADE", em5::injury::BURN_3_GRADE},
    {"BURN_4_GRADE", em5::injury::BURN_4_GRADE},
    {"BURN_OF_BREATH", em5::injury::BURN_OF_BREATH},
    {"SMOKE_POISONING", em5::injury::SMOKE_POISONING},
    {"BROKEN_ARM", em5::injury::BROKEN_ARM},
    {"BROKEN_LEG", em5::injury::BROKEN_LEG},
    {"BROKEN_SKULL", em5::injury::BROKEN_SKULL},
    {"BRAIN_BLEEDING", em5::injury::BRAIN_BLEEDING},
    {"INNER_BLEEDING", em5::injury::INNER_BLEEDING},
    {"LOST_ARM", em5::injury::LOST_ARM},
    {"LOST_LEG", em5::injury::LOST_LEG},
    {"WHIPLASH", em5::injury::WHIPLASH},
    {"GUN_SHOT_WOUND_LUNG", em5::injury::GUN_SHOT_WOUND_LUNG},
    {"GUN_SHOT_WOUND_BODY", em5::injury::GUN_SHOT_WOUND_BODY},
    {"GUN_SHOT_WOUND_BODY_HARD", em5::injury::GUN_SHOT_WOUND_BODY_HARD},
    {"STAB_WOUND_LUNG", em5::injury::STAB_WOUND_LUNG},
    {"STAB_WOUND_BODY", em5::injury::STAB_WOUND_BODY},
    {"STAB_WOUND_BODY_INNER_BLEEDING", em5::injury::STAB_WOUND_BODY_INNER_BLEEDING},
    {"BITE_WOUND", em5::injury::BITE_WOUND},
    {"BITE_WOUND_BLEEDING", em5::injury::BITE_WOUND_BLEEDING},
    {"HEAD_BODY_LACERATION", em5::injury::HEAD_BODY_LACERATION},
    {"ELECTRIC_SHOCK", em5::injury::ELECTRIC_SHOCK},
    {"SHOCK", em5::injury::SHOCK},
    {"WEAKNESS", em5::injury::WEAKNESS},
    {"WATER_FILLED_LUNG", em5::injury::WATER_FILLED_LUNG},
    {"HEARTATTACK", em5::injury::HEARTATTACK},
    {"STROKE", em5::injury::STROKE},
    {"CIRCULATORYCOLLAPSE", em5::injury::CIRCULATORYCOLLAPSE},
    {"FOOD_POISONING", em5::injury::FOOD_POISONING},
    {"ALCOHOL_POISONING", em5::injury::ALCOHOL_POISONING},
    {"LOW_BLOOD_PRESSURE", em5::injury::LOW_BLOOD_PRESSURE},
    {"ANGINA_PECTORIS", em5::injury::ANGINA_PECTORIS},
    {"SHORTAGE_OF_BREATH", em5::injury::SHORTAGE_OF_BREATH},
    {"COLLAPSED_LUNG", em5::injury::COLLAPSED_LUNG},
    {"HYPOTHERMIA", em5::injury::HYPOTHERMIA},
    {"AVIAN_INFLUENZA", em5::injury::AVIAN_INFLUENZA},
    {"AVIAN_INFLUENZA_INJURED", em5::injury::AVIAN_INFLUENZA_INJURED},
    {"SWINE_INFLUENZA", em5::injury::SWINE_INFLUENZA},
    {"SWINE_INFLUENZA_INJURED", em5::injury::SWINE_INFLUENZA_INJURED},
    {"HARD_ASTHMA", em5::injury::HARD_ASTHMA},
    {"HARD_ASTHMA_INJURED", em5::injury::HARD_ASTHMA_INJURED},
    {"HYDROPHOBIA", em5::injury::HYDROPHOBIA},
    {"HYDROPHOBIA_INJURED", em5::injury::HYDROPHOBIA_INJURED},
    {"CHEMICAL_CONTAMINATION", em5::injury::CHEMICAL_CONTAMINATION},
    {"CHEMICAL_CONTAMINATION_SHORTAGE_OF_BREATH", em5::injury::CHEMICAL_CONTAMINATION_SHORTAGE_OF_BREATH},
    {"CHEMICAL_CONTAMINATION_BREATH_BURN", em5::injury::CHEMICAL_CONTAMINATION_BREATH_BURN},
    {"RADIOACTIVE_CONTAMINATION", em5::injury::RADIOACTIVE_CONTAMINATION},
    {"RADIOACTIVE_CONTAMINATION_ORGAN_BLEEDING", em5::injury::RADIOACTIVE_CONTAMINATION_ORGAN_BLEEDING},
    {"RADIOACTIVE_CONTAMINATION_ORGAN_FAILURE", em5::injury::RADIOACTIVE_CONTAMINATION_ORGAN_FAILURE},
    {"PLAGUE_CONTAMINATION", em5::injury::PLAGUE_CONTAMINATION},
    {"PLAGUE_CONTAMINATION_TEST_POSITIV", em5::injury::PLAGUE_CONTAMINATION_TEST_POSITIV},
    {"PLAGUE_CONTAMINATION_TEST_NEGATIV", em5::injury::PLAGUE_CONTAMINATION_TEST_NEGATIV},
    {"DROWNING_NORMAL", em5::injury::DROWNING_NORMAL},
};

} // namespace

// Takes the name by value so it can be upper-cased in place without touching the caller's text;
// "broken_leg" becomes "BROKEN_LEG" and finds that injury's id.
std::uint32_t parseInjuryName(std::string name)
{
    for (char& c : name)
    {
        // Through unsigned char: a negative char is outside toupper's domain.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // An unknown or empty name yields BURN_3_GRADE, the value given for no match, so the result
    // alone does not show whether the name was found.
    return detail::lookUpText(INJURIES, name, em5::injury::BURN_3_GRADE);
}

} // namespace script
