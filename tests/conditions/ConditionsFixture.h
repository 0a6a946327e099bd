#pragma once

#include "testing/HostFixture.h"

#include "qsf/map/Entity.h"
#include "scenario/condition/ControlsSeenDown.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{

// A game with one handler that belongs to no script; the log starts empty.
class ConditionsFixture : public host::testing::HostFixture
{
protected:
    ConditionsFixture();

    // A record made by the runtime's factory, as the parser makes it.
    static std::unique_ptr<script::Condition> create(const std::vector<std::string>& tokens);
    // The Varek set's answer for the record: 1 holds, 0 does not, 2 not its name.
    std::uint32_t check(script::Condition& record, qsf::Time elapsed = qsf::Time::ZERO);
    // Another set's answer for the record.
    template <typename Set> std::uint32_t checkWith(script::Condition& record)
    {
        Set set(&handler);
        return set.CheckCondition(qsf::Time::ZERO, &record, &seenDown);
    }
    // Makes the record, checks it once and answers whether it holds.
    bool holds(const std::vector<std::string>& tokens, qsf::Time elapsed = qsf::Time::ZERO);

    // An entity of the main map with a metadata component and a transform at the position.
    qsf::Entity& addEntity(const glm::vec3& position = glm::vec3(0.0f));
    std::vector<std::uint64_t> list(const std::string& name) { return handler.GetEntityIdsFromString(name); }
    void setList(const std::string& name, const std::vector<std::uint64_t>& ids);
    // Texts of the lines logged at severity INFO, in order.
    std::vector<std::string> infoLines() const;

    script::ScenarioHandler handler;
    // What the trigger of every record checked here saw of their controls.
    script::ControlsSeenDown seenDown;
};

std::string idText(std::uint64_t id);

} // namespace conditions_testing
