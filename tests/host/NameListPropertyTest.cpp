#include "testing/HostFixture.h"

#include "qsf/base/NameText.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Map.h"

#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <string>
#include <vector>

namespace
{

class NameListPropertyTest : public host::testing::HostFixture
{
};

// Every list-valued text property takes at most MAX_NAMES_PER_TEXT names, whoever sets it, and
// does not read past them: the plan's unknown name there is not refused.
TEST_F(NameListPropertyTest, ATextTakesAtMostItsMaximumOfNamesWithOneWarning)
{
    struct Case
    {
        const char* component;
        const char* property;
        char separator;
        std::string (*name)(std::size_t index);
    };
    const Case cases[] = {
        {"qsf::ActionComponent", "Plan", ' ', [](std::size_t) { return std::string("qsf::WaitAction"); }},
        {"qsf::GameLogicComponent", "GameLogics", ' ',
         [](std::size_t index) { return "test::Logic" + std::to_string(index); }},
        {"qsf::game::EventTagComponent", "EventTags", ',',
         [](std::size_t index) { return "tag " + std::to_string(index); }},
        {"qsf::MeshAnimationComponent", "PlayingAnimations", ' ',
         [](std::size_t index) { return "anim/" + std::to_string(index); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.property);
        qsf::Entity& entity = host().getMainMap().createEntity();
        qsf::Component* component = entity.createComponentById(qsf::StringHash(c.component));
        ASSERT_NE(component, nullptr);
        std::vector<std::string> names;
        for (std::size_t index = 0; index < qsf::MAX_NAMES_PER_TEXT; ++index)
        {
            names.push_back(c.name(index));
        }
        const std::string all = qsf::joinNames(names, c.separator);
        // Compared as values: converting one to a text inlines camp's every conversion, which GCC 12
        // at -O3 warns of.
        const auto set = [&](const std::string& text)
        {
            log().clear();
            camp::UserObject(*component).set(c.property, camp::Value(text));
            return camp::UserObject(*component).get(c.property);
        };

        // Separators after the last name are no further name.
        EXPECT_EQ(set(all + c.separator + c.separator), camp::Value(all));
        EXPECT_TRUE(logTexts().empty());

        EXPECT_EQ(set(all + c.separator + "em5::Nap" + c.separator + c.name(0)), camp::Value(all));
        EXPECT_EQ(logTexts(),
                  std::vector<std::string>{std::string(c.component) + " of entity " +
                                           std::to_string(entity.getId()) + ": the text for " + c.property +
                                           " holds more than 64 names; only the first 64 are "
                                           "used, the most one such text gives"});
    }
}

} // namespace
