#pragma once

#include "testing/HostFixture.h"

#include "em5/job/Jobs.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/Entity.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace actions_testing
{

// A main map with a unit that has an action plan, ticked a second at a time.
class ActionsFixture : public host::testing::HostFixture
{
protected:
    ActionsFixture();

    qsf::Entity& addEntity(const glm::vec3& position);
    void step(int count = 1);
    // Steps until the unit's plan is empty, at most `limit` times.
    int runPlan(int limit = 60);

    // The "Message" texts of the "script::UseEquipment" messages, with their two filters checked.
    std::vector<std::string> useEquipmentMessages(std::uint64_t caller, std::uint64_t target);
    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }
    std::vector<std::string> infoLines();

    qsf::Entity* unit = nullptr;
    qsf::ActionComponent* actions = nullptr;
};

} // namespace actions_testing
