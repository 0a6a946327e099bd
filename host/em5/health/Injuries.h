/*
 * Declares the game's injury ids, and the lookup of their names, from a single X-macro list, so
 * that an id and its name come from the same entry. EM5_INJURIES takes a macro X and applies it to
 * every injury name in turn. This header applies it to declare one constant per injury, and
 * Injuries.cpp applies it again to compare an id against every constant. The ids are the string
 * hashes of the names, so the position of an entry does not change its id, and reordering or
 * inserting entries leaves existing ids unchanged. Adding an entry gives it both a constant and a
 * name.
 */
#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>
#include <string>

// The ids of the game's injuries: the string hashes of their names. One list gives both
// the ids and their names (for the lines a player sees).
#define EM5_INJURIES(X)                                                                                      \
    X(BURN_3_GRADE)                                                                                          \
    X(BURN_4_GRADE)                                                                                          \
    X(BURN_OF_BREATH)                                                                                        \
    X(SMOKE_POISONING)                                                                                       \
    X(BROKEN_ARM)                                                                                            \
    X(BROKEN_LEG)                                                                                            \
    X(BROKEN_SKULL)                                                                                          \
    X(BRAIN_BLEEDING)                                                                                        \
    X(INNER_BLEEDING)                                                                                        \
    X(LOST_ARM)                                                                                              \
    X(LOST_LEG)                                                                                              \
    X(WHIPLASH)                                                                                              \
    X(GUN_SHOT_WOUND_LUNG)                                                                                   \
    X(GUN_SHOT_WOUND_BODY)                                                                                   \
    X(GUN_SHOT_WOUND_BODY_HARD)                                                                              \
    X(STAB_WOUND_LUNG)                                                                                       \
    X(STAB_WOUND_BODY)                                                                                       \
    X(STAB_WOUND_BODY_INNER_BLEEDING)                                                                        \
    X(BITE_WOUND)                                                                                            \
    X(BITE_WOUND_BLEEDING)                                                                                   \
    X(HEAD_BODY_LACERATION)                                                                                  \
    X(ELECTRIC_SHOCK)                                                                                        \
    X(SHOCK)                                                                                                 \
    X(WEAKNESS)                                                                                              \
    X(WATER_FILLED_LUNG)                                                                                     \
    X(HEARTATTACK)                                                                                           \
    X(STROKE)                                                                                                \
    X(CIRCULATORYCOLLAPSE)                                                                                   \
    X(FOOD_POISONING)                                                                                        \
    X(ALCOHOL_POISONING)                                                                                     \
    X(LOW_BLOOD_PRESSURE)                                                                                    \
    X(ANGINA_PECTORIS)                                                                                       \
    X(SHORTAGE_OF_BREATH)                                                                                    \
    X(COLLAPSED_LUNG)                                                                                        \
    X(HYPOTHERMIA)                                                                                           \
    X(AVIAN_INFLUENZA)                                                                                       \
    X(AVIAN_INFLUENZA_INJURED)                                                                               \
    X(SWINE_INFLUENZA)                                                                                       \
    X(SWINE_INFLUENZA_INJURED)                                                                               \
    X(HARD_ASTHMA)                                                                                           \
    X(HARD_ASTHMA_INJURED)                                                                                   \
    X(HYDROPHOBIA)                                                                                           \
    X(HYDROPHOBIA_INJURED)                                                                                   \
    X(CHEMICAL_CONTAMINATION)                                                                                \
    X(CHEMICAL_CONTAMINATION_SHORTAGE_OF_BREATH)                                                             \
    X(CHEMICAL_CONTAMINATION_BREATH_BURN)                                                                    \
    X(RADIOACTIVE_CONTAMINATION)                                                                             \
    X(RADIOACTIVE_CONTAMINATION_ORGAN_BLEEDING)                                                              \
    X(RADIOACTIVE_CONTAMINATION_ORGAN_FAILURE)                                                               \
    X(PLAGUE_CONTAMINATION)                                                                                  \
    X(PLAGUE_CONTAMINATION_TEST_POSITIV)                                                                     \
    X(PLAGUE_CONTAMINATION_TEST_NEGATIV)                                                                     \
    X(DROWNING_NORMAL)                                                                                       \
    X(DUMMY_INJURY)

namespace em5::injury
{

// Each entry X(name) becomes an inline constexpr qsf::StringHash that is named after the injury
// and built from that same name stringised by #name. For example, X(SHOCK) declares injury::SHOCK
// built from "SHOCK". Because it is inline, every translation unit that includes this header can
// hold the definition without clashing at link time. Because it is constexpr, the constants can be
// used where a compile-time value is needed. The constants convert to std::uint32_t wherever an id
// is expected, which the comparison in getName and the default argument of
// HealthComponent::killPerson rely on.
#define EM5_DECLARE_INJURY(name) inline constexpr qsf::StringHash name(#name);
// Expanding the list here puts every constant in em5::injury, so callers write
// injury::DUMMY_INJURY. Because the whole list expands at this point, an entry that is not a valid
// identifier, or that repeats another name, fails to compile here. If two different names ever
// hashed to the same value, they would still be two constants, and getName would report whichever
// comes first in the list. The #undef that follows removes EM5_DECLARE_INJURY again, so it does
// not reach files including this header.
EM5_INJURIES(EM5_DECLARE_INJURY)
#undef EM5_DECLARE_INJURY

// The name of an injury id; the id as a decimal number for an id that no injury has.
std::string getName(std::uint32_t injuryId);

} // namespace em5::injury
