#pragma once

#include "qsf/settings/SettingsGroupManager.h"

#include <string>

namespace em5
{

// The game's settings that scripts switch: what of the player's input is blocked.
// Each change is recorded as a [SETTINGS] line. It also keeps the account name the
// player last signed in with ("Player" until set).
class GameSettingsGroup : public qsf::Pluginable
{
public:
    void setInputBlocked(bool blocked) { set(mInputBlocked, blocked, "input blocked"); }
    void setInputCameraMoveBlocked(bool blocked) { set(mCameraMoveBlocked, blocked, "camera move blocked"); }
    void setInputCameraRotateBlocked(bool blocked)
    {
        set(mCameraRotateBlocked, blocked, "camera rotate blocked");
    }
    void setInputCameraZoomBlocked(bool blocked) { set(mCameraZoomBlocked, blocked, "camera zoom blocked"); }

    const std::string& getSavedAccountname() const { return mSavedAccountname; }
    void setSavedAccountname(const std::string& name) { mSavedAccountname = name; }

    bool getInputBlocked() const { return mInputBlocked; }
    bool getInputCameraMoveBlocked() const { return mCameraMoveBlocked; }
    bool getInputCameraRotateBlocked() const { return mCameraRotateBlocked; }
    bool getInputCameraZoomBlocked() const { return mCameraZoomBlocked; }

private:
    static void set(bool& setting, bool value, const char* name);

    std::string mSavedAccountname = "Player";
    bool mInputBlocked = false;
    bool mCameraMoveBlocked = false;
    bool mCameraRotateBlocked = false;
    bool mCameraZoomBlocked = false;
};

} // namespace em5
