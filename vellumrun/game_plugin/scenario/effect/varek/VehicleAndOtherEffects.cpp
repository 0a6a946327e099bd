#include "scenario/effect/varek/VehicleAndOtherEffects.h"

namespace script::varek
{

Effect* createFlagPersonAsDrunk(const Tokens& tokens)
{
    auto* record =
        newRecord<FlagPersonAsDrunkEffect>("Units", "Sets a flag which changes the behaviour of the person");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the persons");
    record->flag = readFlag(tokens, 2, true, "IsDrunken");
    return record;
}

Effect* createForceHelicopterFlying(const Tokens& tokens)
{
    auto* record = newRecord<FlagPersonAsDrunkEffect>("Units", "Lets a heli/plane fly (rotates the rotor)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the aircraft");
    record->flag = readFlag(tokens, 2, true, "Force Flying");
    return record;
}

Effect* createSetSirenState(const Tokens& tokens)
{
    auto* record = newRecord<SetSirenStateEffect>("Units", "Turns the siren on or off");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    record->sirenState = readFlag(tokens, 2, true, "SirenState");
    record->toggleSiren = readFlag(tokens, 3, false, "ToggleSiren");
    return record;
}

Effect* createOpenDoor(const Tokens& tokens)
{
    auto* record = newRecord<OpenDoorEffect>("Units", "Opens a door");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the doors");
    record->openTheDoor = readFlag(tokens, 2, true, "OpenTheDoor");
    return record;
}

Effect* createSendCarTowed(const Tokens& tokens)
{
    auto* record = newRecord<SendCarTowedEffect>("Cobblemarsh", "Forces respawn of a vehicle");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    return record;
}

Effect* createPlayAnimationOnClient(const Tokens& tokens)
{
    auto* record = newRecord<PlayAnimationOnClientEffect>(
        "Multiplayer", "Plays a animation. Used mainly for MP-Sync to play a animation on the clientside");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to animate");
    record->animation = readText(tokens, 2, "Animationname", "LocalAssetNameofTheAnimation",
                                 "the animation asset (as written)");
    record->playReverse = readFlag(tokens, 3, false, "Play Reverse");
    record->playLooped = readFlag(tokens, 4, false, "Play Looped");
    record->blendTime = readText(tokens, 5, "0", "Blend Time", "See 'PlayAnimation'");
    return record;
}

Effect* createSuppressCloudSync(const Tokens&)
{
    return newRecord<Effect>("Gui", "Blocks the game from syncing with the cloud");
}

Effect* createEnableFirefighterChangeSuit(const Tokens& tokens)
{
    auto* record = newRecord<EnableFirefighterChangeSuitEffect>(
        "Misc",
        "Enables or disables the changing of the suit. This setting lasts until you start a new game.");
    record->enable = readFlag(tokens, 1, false, "Enable");
    return record;
}

Effect* createSetRenderQueueId(const Tokens& tokens)
{
    auto* record = newRecord<SetRenderQueueIdEffect>(
        "Units",
        "Manipulates the visiblity of the unit, casting shadows, shine through and effect of illumination");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->applyOnChilds = readFlag(tokens, 2, true, "(not functional) Apply On Childs");
    record->newValue =
        readText(tokens, 3, "0", "NewValue",
                 "the render queue id, a number or numeric variable; some values make the entity "
                 "invisible, 89 and 90 crash the game (see the host's render queue ids)");
    return record;
}

Effect* createSetTextureUVPosition(const Tokens& tokens)
{
    auto* record = newRecord<SetTextureUVPositionEffect>("Textures", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->newU = readText(tokens, 2, "0.0", "new U value",
                            "texture offset along U, 0 to 1 (number or numeric variable)");
    record->newV = readText(tokens, 3, "0.0", "new V value",
                            "texture offset along V, 0 to 1 (number or numeric variable)");
    return record;
}

Effect* createDoSthCool(const Tokens& tokens)
{
    auto* record = newRecord<SetTextureUVPositionEffect>(
        "Ogre Mesh", "Reads Bone Data which can be used to export the model into blender");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    return record;
}

Effect* createCreateSecondViewport(const Tokens& tokens)
{
    auto* record = newRecord<CreateSecondViewportEffect>("", "");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList", "the entity that becomes the camera of the second view");
    return record;
}

Effect* createOpenUrl(const Tokens& tokens)
{
    auto* record = newRecord<OpenUrlEffect>("", "");
    record->url = readText(tokens, 1, "Url", "Url", "the address to open (as written)");
    return record;
}

} // namespace script::varek
