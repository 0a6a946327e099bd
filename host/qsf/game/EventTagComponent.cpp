/*
 * Keeps the event tags as a list: the text is split at commas, a warning is logged when splitting
 * cut it, and reading joins the tags back with commas.
 */
#include "qsf/game/EventTagComponent.h"

#include "qsf/base/NameText.h"
#include "qsf/component/CutNameList.h"

#include <algorithm>
#include <utility>

namespace qsf::game
{

std::string EventTagComponent::getEventTagsText() const
{
    return joinNames(mTags, ',');
}

void EventTagComponent::setEventTagsText(const std::string& text)
{
    NameList tags = splitSeparated(text, ',');
    warnOfCutNameList(*this, "EventTags", tags);
    mTags = std::move(tags.names);
}

bool EventTagComponent::hasTag(const std::string& tag, bool flag) const
{
    (void)flag;
    return std::find(mTags.begin(), mTags.end(), tag) != mTags.end();
}

} // namespace qsf::game
