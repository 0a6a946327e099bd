#pragma once

namespace em5
{

// The game application. Starting a game is asked for here and carried out by whoever
// drives the host between frames (the headless host), never inside a job.
class Application
{
public:
    // Asks for a new game with the running game's session configuration as it stands when the
    // request is carried out.
    void triggerStartGame();
    // Whether a start was asked for since the last call; clears the request.
    bool takeStartGameRequest()
    {
        const bool requested = mStartGameRequested;
        mStartGameRequested = false;
        return requested;
    }

private:
    bool mStartGameRequested = false;
};

} // namespace em5
