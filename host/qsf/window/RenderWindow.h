#pragma once

namespace qsf
{

// The window the game renders into; queries through its pixels ask the map's geometry.
class RenderWindow
{
};

} // namespace qsf
