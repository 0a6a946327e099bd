#pragma once

#include <string>

namespace em5::assets
{

// The spawn pool of ordinary civilians.
inline const std::string SPAWNPOOL_DEFAULT_PERSON = "em5::SpawnPoolDefaultPerson";

} // namespace em5::assets
