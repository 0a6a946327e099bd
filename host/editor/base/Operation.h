#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf::editor::base
{

// Something an operation keeps to carry itself out again.
class OperationData
{
public:
    virtual ~OperationData() = default;
};

// What the editor keeps of a prototype to make an entity of it: its id, the prefab it
// comes from and the reflected classes of its components.
class BackupPrototypeOperationData : public OperationData
{
public:
    BackupPrototypeOperationData(std::uint64_t prototypeId, std::string prefabName,
                                 std::vector<std::string> componentClassNames)
        : mPrototypeId(prototypeId), mPrefabName(std::move(prefabName)),
          mComponentClassNames(std::move(componentClassNames))
    {
    }

    std::uint64_t getPrototypeId() const { return mPrototypeId; }
    const std::string& getPrefabName() const { return mPrefabName; }
    const std::vector<std::string>& getComponentClassNames() const { return mComponentClassNames; }

private:
    std::uint64_t mPrototypeId;
    std::string mPrefabName;
    std::vector<std::string> mComponentClassNames;
};

// One undoable step of the editor.
class Operation
{
public:
    virtual ~Operation() = default;

    virtual void redo() = 0;
    virtual void undo() = 0;

    const std::string& getText() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }

private:
    std::string mText;
};

// Makes the entity of a backed-up prototype on the main map, in a layer, at the origin;
// undone, the entity goes again. Each is shown as an [EDITOR] line.
class CreateEntityOperation : public Operation
{
public:
    // The backup data belongs to whoever holds the operation (a compound's data).
    CreateEntityOperation(std::uint64_t entityId, std::uint32_t layerId,
                          const BackupPrototypeOperationData* backup);

    void redo() override;
    void undo() override;

private:
    std::uint64_t mEntityId;
    std::uint32_t mLayerId;
    const BackupPrototypeOperationData* mBackup;
};

// Operations carried out in order and undone in reverse, as one step; it owns them and
// the data they share.
class CompoundOperation : public Operation
{
public:
    void addOperationData(OperationData* data) { mData.emplace_back(data); }
    void pushBackOperation(Operation* operation) { mOperations.emplace_back(operation); }
    const std::vector<std::unique_ptr<Operation>>& getOperations() const { return mOperations; }

    void redo() override;
    void undo() override;

private:
    std::vector<std::unique_ptr<OperationData>> mData;
    std::vector<std::unique_ptr<Operation>> mOperations;
};

// The editor's undo history.
class OperationManager
{
public:
    // Takes the operation over, carries it out when `execute` is set and keeps it as the
    // newest undoable step.
    void push(Operation* operation, bool execute);
    // Undoes the newest step; false when there is none.
    bool undo();
    std::size_t getUndoCount() const { return mUndoStack.size(); }
    const Operation* getNewestOperation() const
    {
        return mUndoStack.empty() ? nullptr : mUndoStack.back().get();
    }

private:
    std::vector<std::unique_ptr<Operation>> mUndoStack;
};

// The editor application's base: its undo history.
class Application
{
public:
    OperationManager& getOperationManager() { return mOperationManager; }

private:
    OperationManager mOperationManager;
};

} // namespace qsf::editor::base
