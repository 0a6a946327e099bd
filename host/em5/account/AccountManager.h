#pragma once

namespace em5
{

// The player's account: its saves and settings are synchronised with the cloud unless paused.
class AccountManager
{
public:
    bool isCloudSyncPaused() const { return mCloudSyncPaused; }
    void setCloudSyncPaused(bool paused);

private:
    bool mCloudSyncPaused = false;
};

} // namespace em5
