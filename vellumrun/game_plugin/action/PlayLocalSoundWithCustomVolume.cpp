#include "action/PlayLocalSoundWithCustomVolume.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

PlayLocalSoundWithCustomVolume::PlayLocalSoundWithCustomVolume() : qsf::Action(ACTION_ID) {}

void PlayLocalSoundWithCustomVolume::declareCampClass()
{
    script::declareDefaultConstructedClass<PlayLocalSoundWithCustomVolume>(
        "script::PlayLocalSoundWithCustomVolume", "script::PlayLocalSoundWithCustomVolume",
        "script::PlayLocalSoundWithCustomVolume");
}

} // namespace script
