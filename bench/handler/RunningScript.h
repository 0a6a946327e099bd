#pragma once

#include "RunningScriptRecord.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace handler_bench
{

inline const std::string GLOBAL_BASE = "Bench/work.txt";

// A host without a log, a manager, and one running script of `triggers` triggers
// named T0, T1, ... whose records the manager lists, as the game loads them.
struct RunningScript
{
    explicit RunningScript(std::int64_t triggers)
    {
        host->setLogSystemPresent(false);
        const script::MapScript& record = bench::addRunningScript(
            *manager, triggers, GLOBAL_BASE, [](script::Trigger& trigger) { trigger.active = false; });
        handler = record.handler;
        parsed = record.script;
    }

    ~RunningScript()
    {
        for (script::Effect* record : records)
        {
            delete record;
        }
    }

    // Runs the command as the effect list of a firing trigger, in an update of its own; the record is
    // kept.
    void run(const std::vector<std::string>& tokens)
    {
        script::Effect* record = script::ScenarioEffects::CreateEffect(tokens);
        records.push_back(record);
        script::UpdateBudget::get().startUpdate();
        script::ScenarioEffects(handler).ExecuteEffects(std::vector<script::Effect*>{record}, 0xFFFFFFFFu);
    }

    // `count` entities on the main map, scattered in no order along a line of 900 world
    // units, so that all are within reach of a nearest-first pick from the line's start.
    std::vector<std::uint64_t> placeEntities(std::int64_t count)
    {
        std::vector<std::uint64_t> ids;
        for (std::int64_t index = 0; index < count; ++index)
        {
            qsf::Entity& entity = host->getMainMap().createEntity();
            entity.createComponent<qsf::MetadataComponent>();
            const auto x = static_cast<float>((index * 7919) % count) * 900.0f / static_cast<float>(count);
            entity.createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(x, 0.0f, 1.0f));
            ids.push_back(entity.getId());
        }
        return ids;
    }

    std::unique_ptr<qsf::Qsf> host = std::make_unique<qsf::Qsf>();
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>(false);
    script::ScenarioHandler* handler = nullptr;
    script::Script* parsed = nullptr;
    std::vector<script::Effect*> records;
};

} // namespace handler_bench
