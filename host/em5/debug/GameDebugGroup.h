#pragma once

namespace em5
{

// The game's debug switches; so far whether freeplay makes events of its own. A switch
// is shown as "[EVENT] freeplay events on" (or off).
class GameDebugGroup
{
public:
    // The group of the running host's game module.
    static GameDebugGroup& getInstanceSafe();

    bool getActiveFreeplay() const { return mActiveFreeplay; }
    void setActiveFreeplay(bool active);

private:
    bool mActiveFreeplay = true;
};

} // namespace em5
