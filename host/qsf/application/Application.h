#pragma once

namespace qsf
{

// The program the host runs: the game, or the editor (qsf::editor::Application).
class Application
{
public:
    virtual ~Application() = default;
};

} // namespace qsf
