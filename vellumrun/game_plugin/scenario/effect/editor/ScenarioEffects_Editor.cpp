/*
 * Runs the two editor effects, which are looked up by name through the static table.
 * Editor_CreateUnit makes one entity per pass through InstantiatePrefab, turns each into a script
 * entity and collects the ids for a single write to the named list. InstantiatePrefab resolves the
 * editor application, the prefab and the target layer, then pushes a compound create operation.
 * Editor_SetPropertyOverrideFlag marks properties of one component on each listed entity as
 * overridden.
 */
#include "scenario/effect/editor/ScenarioEffects_Editor.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/editor/EditorEffectRecords.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/ScriptEntity.h"

#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace script
{

using namespace editor;

namespace
{
using Set = ScenarioEffects_Editor;

// InstantiatePrefab returns this when there is no host, no editor application or no prefab for the
// id.
constexpr std::uint64_t NO_ENTITY = ~std::uint64_t(0);

// The id of the layer a created entity goes to.
std::uint32_t chooseLayer(qsf::editor::Application& application, qsf::LayerManager& layers,
                          const std::string& layer)
{
    // Read first because it is also the fallback: a name such as Roads with no matching layer
    // gives the selected layer.
    const std::uint32_t selected =
        application.getSelectionSystem().getLayerSelectionManager().getSelectedId();
    if (layer == "Current")
    {
        return selected;
    }
    if (layer == "BaseLayer")
    {
        return layers.getBaseLayer().getId();
    }
    const qsf::Layer* named = layers.getLayerByName(qsf::StringHash(layer));
    return named != nullptr ? named->getId() : selected;
}
} // namespace

const ScenarioEffects_Editor::Table& ScenarioEffects_Editor::table()
{
    // Built once, on the first call. Each row pairs a script effect name with the factory that
    // reads its record and the runEffect instance that calls the member.
    static const Table names{
        {"Editor_CreateUnit", &createEditor_CreateUnit,
         &runEffect<Set, Editor_CreateUnitEffect, &Set::Editor_CreateUnit>},
        {"Editor_SetPropertyOverrideFlag", &createEditor_SetPropertyOverrideFlag,
         &runEffect<Set, Editor_SetPropertyOverrideFlagEffect, &Set::Editor_SetPropertyOverrideFlag>},
    };
    return names;
}

void ScenarioEffects_Editor::Editor_CreateUnit(Editor_CreateUnitEffect& record, const EffectContext& context)
{
    // When a ZavudavorEda instance exists, the effect logs that it is not in the editor and makes
    // nothing. The flag is shared with the asset check below, so at most one of the two messages
    // is ever logged.
    if (em5::ZavudavorEda::getInstance() != nullptr)
    {
        if (!warningLogged)
        {
            printLog(qsf::LOG_INFO, "you tried to call Editor_CreateUnitEffect but you are not in editor");
        }
        warningLogged = true;
        return;
    }
    // The check reads the id as written; the passes below resolve string variables.
    if (qsf::AssetProxy(record.localAssetId.text()).getAsset() == nullptr && !warningLogged)
    {
        // This only logs. The passes below still run, and InstantiatePrefab returns NO_ENTITY for
        // each one when no prefab has the hashed id.
        printLog(qsf::LOG_INFO,
                 "Editor_CreateUnitEffect: you tried to create a prefab but your asset name was not found " +
                     record.localAssetId.text());
        warningLogged = true;
    }
    // Written once at the end: a list grown one id at a time would be searched once per unit.
    std::vector<std::uint64_t> created;
    // A number of 3 gives three passes. A number of 0 or below gives none, so nothing is made and
    // an empty set of ids is added.
    const std::int32_t passes = truncateToInt32(record.number.number(*handler));
    walkList(record, context, passes > 0 ? static_cast<std::size_t>(passes) : 0,
             [&](std::size_t)
             {
                 const qsf::Entity* made =
                     makeScriptEntity(record.name.str(),
                                      [&]
                                      {
                                          // Resolved and hashed on every pass, so a string
                                          // variable given as the asset id supplies its current
                                          // value.
                                          const std::uint32_t prefab =
                                              qsf::StringHash(record.localAssetId.resolvedText(*handler));
                                          return findMainMapEntity(
                                              InstantiatePrefab(prefab, record.layer.resolvedText(*handler)));
                                      })
                         .entity;
                 // Every pass makes the same prefab: one that is not made now is not made later.
                 if (made == nullptr)
                 {
                     return false;
                 }
                 created.push_back(made->getId());
                 return true;
             });
    // The list name is used as written, not resolved.
    addEntitiesToList(*handler, record.entityList.text(), created);
}

void ScenarioEffects_Editor::Editor_SetPropertyOverrideFlag(Editor_SetPropertyOverrideFlagEffect& record,
                                                            const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // The component name and property name are resolved again for each listed
                      // entity. Entities without the hashed component are skipped.
                      qsf::Component* component = entity.getComponentById(
                          qsf::StringHash(record.componentName.resolvedText(*handler)));
                      if (component == nullptr)
                      {
                          return;
                      }
                      const std::string property = record.propertyName.resolvedText(*handler);
                      // Exactly All sets every override flag of the component. Any other text
                      // marks only that hashed property as overridden.
                      if (property == "All")
                      {
                          component->setAllPropertyOverrideFlags(true);
                      }
                      else
                      {
                          component->setPropertyOverrideState(qsf::StringHash(property),
                                                              qsf::Object::PROPERTY_OVERRIDDEN);
                      }
                  });
}

std::uint64_t ScenarioEffects_Editor::InstantiatePrefab(std::uint32_t prefabLocalAssetId,
                                                        const std::string& layer)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // The dynamic cast gives null when the running application is not the editor's, which also
    // ends in NO_ENTITY.
    auto* application =
        host != nullptr ? dynamic_cast<qsf::editor::Application*>(host->getApplication()) : nullptr;
    const qsf::Prefab* prefab =
        host != nullptr ? host->getPrefabManager().getPrefabByLocalAssetId(prefabLocalAssetId) : nullptr;
    if (prefab == nullptr || application == nullptr)
    {
        return NO_ENTITY;
    }
    qsf::Map& map = host->getMainMap();
    const std::uint32_t layerId = chooseLayer(*application, map.getLayerManager(), layer);

    // The clone of the prefab's prototype, with a fresh id; a mesh brings no debug box.
    std::vector<std::string> classNames = prefab->componentClassNames;
    // Works on a copy, so the prefab's own list keeps its debug box. A prefab without a mesh keeps
    // its debug box.
    if (std::find(classNames.begin(), classNames.end(), "qsf::MeshComponent") != classNames.end())
    {
        std::erase(classNames, "qsf::DebugBoxComponent");
    }
    // Taken before the operation is built, because the backup data and the create operation are
    // both made for this id and it is the value returned.
    const std::uint64_t id = map.getNextUnusedId();

    // The backup data goes into the compound and is also handed to the create operation. The
    // compound takes its label from that first operation and is then pushed to the operation
    // manager.
    auto* compound = new qsf::editor::base::CompoundOperation();
    auto* backup =
        new qsf::editor::base::BackupPrototypeOperationData(id, prefab->localAssetName, classNames);
    compound->addOperationData(backup);
    compound->pushBackOperation(new qsf::editor::base::CreateEntityOperation(id, layerId, backup));
    compound->setText(compound->getOperations().front()->getText());
    application->getOperationManager().push(compound, true);
    return id;
}

} // namespace script
