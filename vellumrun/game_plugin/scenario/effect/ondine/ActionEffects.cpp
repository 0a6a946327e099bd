#include "scenario/effect/ondine/ActionEffects.h"

namespace script::ondine
{

namespace
{
const char* const INSERTION_MODES =
    "APPEND_TO_BACK, INSERT_AT_FRONT, INSERT_BEFORE_CURRENT or REPLACE_WHOLE_PLAN";
} // namespace

Effect* createPlayGlobalSound(const Tokens& tokens)
{
    auto* record = newRecord<PlayGlobalSoundEffect>(
        "Actions", "Play a global sound by using the Core Entity (Entity with the id = 0)");
    record->globalSoundFile = readText(tokens, 1, "no_file", "GlobalSoundFile", "LocalAssetName + .ogg");
    return record;
}

Effect* createMoveAction(const Tokens& tokens)
{
    auto* record = newRecord<MoveActionEffect>("Actions", "Execute moveAction");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->insertionMode = readText(tokens, 2, "APPEND_TO_BACK", "InsertionMode", INSERTION_MODES);
    record->priority = readInt(tokens, 3, 100, "Priority", "priority of the action");
    record->position = readText(tokens, 4, "0 0 0", "Position", "target position \"x y z\"");
    record->rotation =
        readText(tokens, 5, "0 0 0", "Rotation", "target rotation \"x y z\", Euler angles in degrees");
    record->movementMode = readText(tokens, 6, "MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS",
                                    "MovementMode", "movement mode name, e.g. MOVEMENT_MODE_RUN");
    record->clearListBefore = readFlag(tokens, 7, true, "ClearListBefore");
    return record;
}

Effect* createExecuteActionWithoutParameters(const Tokens& tokens)
{
    auto* record = newRecord<ExecuteActionWithoutParametersEffect>(
        "Actions", "Execute an action without any parameters");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->actionName = readText(tokens, 2, "no_action", "ActionName", "the action's id name");
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "InsertionMode", INSERTION_MODES);
    record->priority = readInt(tokens, 4, 100, "Priority", "priority of the action");
    record->clearListBefore = readFlag(tokens, 5, true, "ClearListBefore");
    return record;
}

Effect* createClearActionPlan(const Tokens& tokens)
{
    auto* record =
        newRecord<ClearActionPlanEffect>("Actions", "Clear the actionPlan for an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    return record;
}

Effect* createRemoveAction(const Tokens& tokens)
{
    auto* record = newRecord<RemoveActionEffect>(
        "Actions", "Remove an action from the actionPlan of an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->actionName =
        readText(tokens, 2, "no_action", "ActionName", "the id name of the actions to remove");
    return record;
}

Effect* createPlayLocalSound(const Tokens& tokens)
{
    auto* record = newRecord<PlayLocalSoundEffect>("Actions", "Play a sound, which is added to an entity");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities that play the sound");
    record->audiofile = readText(tokens, 2, "no_file", "Audiofile", "path of the audio file, ending in .ogg");
    record->loop = readFlag(tokens, 3, false, "Loop");
    record->waitForFinish = readFlag(tokens, 4, false, "waitForFinish");
    return record;
}

Effect* createPlayAnimation(const Tokens& tokens)
{
    auto* record = newRecord<PlayAnimationEffect>("Actions", "The caller will perform an animtion");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities that play the animation");
    record->animation = readText(tokens, 2, "no_animation", "Animation",
                                 "the animation asset's name, e.g. em5/skeleton/default/male_cheer");
    record->waitForFinish = readFlag(tokens, 3, false, "waitForFinish");
    record->loop = readFlag(tokens, 4, false, "Loop");
    record->reverse = readFlag(tokens, 5, false, "Reverse");
    record->blendTime = readText(tokens, 6, "0", "BlendTime", "Must be greater or equal 0");
    return record;
}

Effect* createShowSupervisor(const Tokens& tokens)
{
    auto* record = newRecord<ShowSupervisorEffect>("GUI", "Show the supervisor window and sends a message");
    record->messagePath = readText(tokens, 1, "no_string", "MessagPath", "path of the supervisor message");
    record->audioOnly = readFlag(tokens, 2, false, "AudioOnly");
    return record;
}

Effect* createChangeMouseIcon(const Tokens& tokens)
{
    auto* record = newRecord<ChangeMouseIconEffect>("GUI", "Change the mouseIcon");
    record->mouseIcon = readText(tokens, 1, "no_icon", "MouseIcon", "name of the new mouse cursor");
    return record;
}

Effect* createResetMouseIcon(const Tokens&)
{
    return newRecord<ResetMouseIconEffect>("GUI", "Reset the mouseIcon to normal mouseIcon");
}

} // namespace script::ondine
