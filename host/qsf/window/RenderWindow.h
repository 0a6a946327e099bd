#pragma once

namespace qsf
{

class Component;

// The window the game renders into; queries through its pixels ask the map's geometry.
class RenderWindow
{
public:
    // The camera the window shows; null while it shows none. Not owned: the window hears of
    // every component that goes (forgetComponent) and then shows none.
    Component* getCameraComponent() const { return mCameraComponent; }
    void setCameraComponent(Component* cameraComponent) { mCameraComponent = cameraComponent; }
    void forgetComponent(const Component& component)
    {
        if (mCameraComponent == &component)
        {
            mCameraComponent = nullptr;
        }
    }

    // In pixels.
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }

private:
    Component* mCameraComponent = nullptr;
    int mWidth = 1920;
    int mHeight = 1080;
};

} // namespace qsf
