/*
 * Sets up a main map holding one unit entity at the origin with an action component. The unit is
 * driven by ticking the simulation-logic job one second at a time. Helpers collect the texts of
 * the emitted "script::UseEquipment" messages, checking each one's filters, and the lines logged
 * at info severity.
 */
#include "ActionsFixture.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"

namespace actions_testing
{

ActionsFixture::ActionsFixture()
{
    // The unit is the first entity created; the tests' shown lines call it entity 1.
    unit = &addEntity({0.0f, 0.0f, 0.0f});
    actions = unit->createComponent<qsf::ActionComponent>();
}

qsf::Entity& ActionsFixture::addEntity(const glm::vec3& position)
{
    qsf::Entity& entity = host().getMainMap().createEntity();
    entity.createComponent<qsf::TransformComponent>()->setPosition(position);
    return entity;
}

void ActionsFixture::step(int count)
{
    for (int i = 0; i < count; ++i)
    {
        tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(1.0));
    }
}

int ActionsFixture::runPlan(int limit)
{
    int steps = 0;
    // The return value is the number of steps taken. A result equal to limit means the plan may
    // still hold actions.
    while (actions->getPlanSize() != 0 && steps < limit)
    {
        step();
        ++steps;
    }
    return steps;
}

std::vector<std::string> ActionsFixture::useEquipmentMessages(std::uint64_t caller, std::uint64_t target)
{
    std::vector<std::string> texts;
    for (const auto& emitted : host().getMessageSystem().getEmittedMessages())
    {
        if (emitted.configuration.getMessageId() != qsf::StringHash("script::UseEquipment"))
        {
            continue;
        }
        // These are EXPECT and not ASSERT checks: a message with wrong filters or no "Message"
        // parameter fails the test, but its entry is still pushed.
        EXPECT_EQ(emitted.configuration.getFilters(), (std::vector<std::uint64_t>{caller, target}));
        std::string text;
        EXPECT_TRUE(emitted.parameters.getParameter("Message", text));
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> ActionsFixture::infoLines()
{
    std::vector<std::string> texts;
    for (const auto& line : log().getLines())
    {
        if (line.severity == qsf::LOG_INFO)
        {
            texts.push_back(line.text);
        }
    }
    return texts;
}

} // namespace actions_testing
