#pragma once

#include <glm/vec2.hpp>

#include <climits>
#include <cmath>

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

    // The pixel nearest to a point given from 0 to 1 across the window, from the top left. A
    // point however far outside gives a pixel outside: a coordinate beyond int's range stays at
    // its end (not-a-number at the low end) instead of wrapping back into the window.
    glm::ivec2 nearestPixel(const glm::vec2& normalizedPosition) const
    {
        return {nearestPixel(normalizedPosition.x, mWidth), nearestPixel(normalizedPosition.y, mHeight)};
    }

private:
    static int nearestPixel(float normalized, int size)
    {
        const float pixel = std::round(normalized * static_cast<float>(size));
        if (!(pixel >= static_cast<float>(INT_MIN)))
        {
            return INT_MIN;
        }
        // INT_MAX as a float is 2^31, the first value beyond the range.
        return pixel >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(pixel);
    }

    Component* mCameraComponent = nullptr;
    int mWidth = 1920;
    int mHeight = 1080;
};

} // namespace qsf
