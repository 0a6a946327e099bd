#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qsf::game
{

// Tags that name an entity for events. Maps give them in the property "EventTags",
// separated by commas, at most MAX_NAMES_PER_TEXT.
class EventTagComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::EventTagComponent");

    using Component::Component;

    std::string getEventTagsText() const;
    void setEventTagsText(const std::string& text);

    // Tags are compared exactly; the flag is not used by the stand-in.
    bool hasTag(const std::string& tag, bool flag) const;

    CAMP_RTTI()

private:
    std::vector<std::string> mTags;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::EventTagComponent)
