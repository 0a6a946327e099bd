#include "qsf/game/EventTagComponent.h"

#include "qsf/base/NameText.h"

#include <algorithm>
#include <sstream>

namespace qsf::game
{

std::string EventTagComponent::getEventTagsText() const
{
    return joinNames(mTags, ',');
}

void EventTagComponent::setEventTagsText(const std::string& text)
{
    mTags.clear();
    std::istringstream stream(text);
    std::string tag;
    while (std::getline(stream, tag, ','))
    {
        if (!tag.empty())
        {
            mTags.push_back(tag);
        }
    }
}

bool EventTagComponent::hasTag(const std::string& tag, bool flag) const
{
    (void)flag;
    return std::find(mTags.begin(), mTags.end(), tag) != mTags.end();
}

} // namespace qsf::game
