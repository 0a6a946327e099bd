/*
 * Keeps the names of the animations a mesh plays as a list, read and written as one text with the
 * names separated by blanks. Setting the text replaces the whole list, and isAnimationPlaying
 * compares a proxy's local asset name against each entry.
 */
#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace qsf
{

// The animations a mesh plays now, by local asset name. Maps set them as the blank-separated
// text of the property "PlayingAnimations".
class MeshAnimationComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MeshAnimationComponent");

    using Component::Component;

    bool isAnimationPlaying(const AssetProxy& animation) const
    {
        return std::find(mPlaying.begin(), mPlaying.end(), animation.getLocalAssetName()) != mPlaying.end();
    }

    std::string getPlayingAnimationsText() const
    {
        std::string text;
        for (const std::string& name : mPlaying)
        {
            // No blank goes before the first name, so setting "  a   b " and reading back gives "a
            // b".
            text += (text.empty() ? "" : " ") + name;
        }
        return text;
    }
    void setPlayingAnimationsText(const std::string& text)
    {
        mPlaying.clear();
        std::istringstream names(text);
        // Extraction skips any run of whitespace, so an empty or all-blank text leaves the list
        // empty.
        for (std::string name; names >> name;)
        {
            mPlaying.push_back(name);
        }
    }

    CAMP_RTTI()

private:
    std::vector<std::string> mPlaying;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MeshAnimationComponent)
