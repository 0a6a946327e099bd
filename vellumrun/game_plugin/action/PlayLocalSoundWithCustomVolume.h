#pragma once

#include "qsf/base/NamedIdentifier.h"
#include "qsf/logic/Action.h"

#include <camp/camptype.hpp>

namespace script
{

// Plays a sound at a unit with a volume of its own. Its properties and behaviour are not built yet.
class PlayLocalSoundWithCustomVolume : public qsf::Action
{
public:
    static const qsf::NamedIdentifier ACTION_ID;

    static void declareCampClass();

    PlayLocalSoundWithCustomVolume();

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::PlayLocalSoundWithCustomVolume)
