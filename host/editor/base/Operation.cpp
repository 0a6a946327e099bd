/*
 * Carries out and reverts the editor's undoable steps. A CreateEntityOperation makes an entity on
 * the main map from backed-up prototype data and destroys it on undo, and a CompoundOperation runs
 * its children in order and undoes them in reverse. OperationManager keeps these steps as a stack:
 * push with execute runs redo at once, and undo pops the newest step, shows it, reverts it and
 * then destroys it.
 */
#include "editor/base/Operation.h"

#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "shown/ShownEvents.h"

namespace qsf::editor::base
{

CreateEntityOperation::CreateEntityOperation(std::uint64_t entityId, std::uint32_t layerId,
                                             const BackupPrototypeOperationData* backup)
    : mEntityId(entityId), mLayerId(layerId), mBackup(backup)
{
    setText("Create entity " + std::to_string(entityId));
}

void CreateEntityOperation::redo()
{
    Qsf* host = Qsf::instance();
    // Without a host, or when the main map makes no entity with this id, the step does nothing and
    // shows no line.
    Entity* entity = host != nullptr ? host->getMainMap().createEntityWithId(mEntityId) : nullptr;
    if (entity == nullptr)
    {
        return;
    }
    entity->createComponent<MetadataComponent>()->setBasePrefab(AssetProxy(mBackup->getPrefabName()));
    for (const std::string& className : mBackup->getComponentClassNames())
    {
        // A class the host does not know adds nothing.
        entity->createComponentById(StringHash(className));
    }
    entity->startupComponents();
    LayerManager& layers = host->getMainMap().getLayerManager();
    Layer* layer = layers.getLayerById(mLayerId);
    // A layer id the layer manager does not know falls back to the base layer, so the entity
    // always lands in some layer.
    if (layer == nullptr)
    {
        layer = &layers.getBaseLayer();
    }
    layer->addEntityId(mEntityId);
    host::show("EDITOR", "entity " + std::to_string(mEntityId) + " created from " + mBackup->getPrefabName() +
                             " in layer " + layer->getName());
}

void CreateEntityOperation::undo()
{
    if (Qsf* host = Qsf::instance(); host != nullptr && host->getMainMap().destroyEntityById(mEntityId))
    {
        host::show("EDITOR", "entity " + std::to_string(mEntityId) + " removed");
    }
}

void CompoundOperation::redo()
{
    for (const auto& operation : mOperations)
    {
        operation->redo();
    }
}

void CompoundOperation::undo()
{
    for (auto operation = mOperations.rbegin(); operation != mOperations.rend(); ++operation)
    {
        (*operation)->undo();
    }
}

void OperationManager::push(Operation* operation, bool execute)
{
    mUndoStack.emplace_back(operation);
    if (execute)
    {
        operation->redo();
    }
}

bool OperationManager::undo()
{
    if (mUndoStack.empty())
    {
        return false;
    }
    // Moved out of the stack before undo runs; the step is destroyed when this method returns, so
    // it cannot be undone twice.
    std::unique_ptr<Operation> newest = std::move(mUndoStack.back());
    mUndoStack.pop_back();
    host::show("EDITOR", "undo " + newest->getText());
    newest->undo();
    return true;
}

} // namespace qsf::editor::base
