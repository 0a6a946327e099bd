#pragma once

#include <string>

namespace em5::multiplayer
{

// What another peer sent and this one dropped, as a warning in the host log.
void logDroppedPeerData(const std::string& text);

} // namespace em5::multiplayer
