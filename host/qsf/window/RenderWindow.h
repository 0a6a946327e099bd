#pragma once

namespace qsf
{

class Component;

// The window the game renders into; queries through its pixels ask the map's geometry.
class RenderWindow
{
public:
    // The camera the window shows; null while it shows none. Not owned: whoever sets it
    // clears it before the camera's entity goes.
    Component* getCameraComponent() const { return mCameraComponent; }
    void setCameraComponent(Component* cameraComponent) { mCameraComponent = cameraComponent; }

private:
    Component* mCameraComponent = nullptr;
};

} // namespace qsf
