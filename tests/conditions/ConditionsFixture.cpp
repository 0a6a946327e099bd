/*
 * Implements the conditions fixture's helpers. Records come from the runtime factory, whose raw
 * pointer is wrapped here so the test owns it, and are checked by the Varek set against the shared
 * handler and seen-down state. Entity lists are written through the handler, and the log is
 * cleared at construction so tests read only their own lines.
 */
#include "ConditionsFixture.h"

#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/ScenarioConditions.h"

namespace conditions_testing
{

ConditionsFixture::ConditionsFixture()
{
    host().setMode(qsf::HostMode::GAME);
    log().clear();
}

std::unique_ptr<script::Condition> ConditionsFixture::create(const std::vector<std::string>& tokens)
{
    // Takes ownership of the record the factory returns; callers check it for null.
    return std::unique_ptr<script::Condition>(script::ScenarioConditions::CreateCondition(tokens));
}

std::uint32_t ConditionsFixture::check(script::Condition& record, qsf::Time elapsed)
{
    script::ScenarioConditions_Varek set(&handler);
    // seenDown is a fixture member, so what one check saw of the controls carries to the next
    // within a test.
    return set.CheckCondition(elapsed, &record, &seenDown);
}

bool ConditionsFixture::holds(const std::vector<std::string>& tokens, qsf::Time elapsed)
{
    const std::unique_ptr<script::Condition> record = create(tokens);
    EXPECT_NE(record, nullptr) << tokens.front();
    if (record == nullptr)
    {
        return false;
    }
    const std::uint32_t answer = check(*record, elapsed);
    // 2 means the Varek set does not know the name, which counts as a failure here.
    EXPECT_NE(answer, 2u) << tokens.front();
    return answer == 1;
}

qsf::Entity& ConditionsFixture::addEntity(const glm::vec3& position)
{
    qsf::Entity& entity = host().getMainMap().createEntity();
    entity.createComponent<qsf::MetadataComponent>();
    entity.createComponent<qsf::TransformComponent>()->setPosition(position);
    return entity;
}

void ConditionsFixture::setList(const std::string& name, const std::vector<std::uint64_t>& ids)
{
    // Clearing first makes the list hold only the given ids, whatever an earlier call put there.
    handler.ClearEntityList(name, false);
    for (const std::uint64_t id : ids)
    {
        handler.AddEntityToList(name, id);
    }
}

std::vector<std::string> ConditionsFixture::infoLines() const
{
    std::vector<std::string> lines;
    for (const auto& line : qsf::Qsf::instance()->getLogSystem()->getLines())
    {
        if (line.severity == qsf::LOG_INFO)
        {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// Decimal text of an id, for building expected messages.
std::string idText(std::uint64_t id)
{
    return std::to_string(id);
}

} // namespace conditions_testing
