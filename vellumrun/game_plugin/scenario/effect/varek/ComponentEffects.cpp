#include "scenario/effect/varek/ComponentEffects.h"

namespace script::varek
{

Effect* createDestroyComponent(const Tokens& tokens)
{
    auto* record =
        newRecord<DestroyComponentEffect>("Components", "Destroys the component from the given Unit");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->componentName = readText(tokens, 2, "em5::MoveToDespawnComponent", "ComponentName",
                                     "class name of the component to destroy (string variables replaced)");
    return record;
}

Effect* createCreateComponent(const Tokens& tokens)
{
    auto* record = newRecord<CreateComponentEffect>(
        "Components",
        "Creates a component if possible. Will produce a log entry in case the component does not "
        "exist after trying to create it.");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the units");
    record->component = readText(tokens, 2, "no_Component", "Component",
                                 "class name of the component to create, like em5::RoadVehicleComponent");
    return record;
}

Effect* createAddEntityToComponentArray(const Tokens& tokens)
{
    auto* record = newRecord<AddEntityToComponentArrayEffect>(
        "Units",
        "Adds Entities to the LightArray of the RoadVehicle Component - shall do more in the future");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller", "the units that carry the component");
    record->componentName = readText(tokens, 2, "no_Component", "ComponentName", "the component class name");
    record->arrayName = readText(tokens, 3, "no_Array", "ArrayName", "the name of the array property");
    record->childList = readText(tokens, 4, "no_list", "EntityListChilds", "the entities to add");
    return record;
}

Effect* createSetupOpenHouseForBurning(const Tokens& tokens)
{
    auto* record = newRecord<SetupOpenHouseForBurningEffect>(
        "OpenHouse",
        "\tComfort function which lets you prepare a OpenHouse for a Burning situation. The "
        "openhouse mainunit gets it's selectable component destroyed and the maindoor's bulletbox "
        "is set to active (so units cant enter)");
    record->callerList =
        readText(tokens, 1, "no_list", "EntityList Caller",
                 "any entity of a house: the house itself, its door, or an entity of one of its layers");
    return record;
}

Effect* createShowOpenHouseLayer(const Tokens& tokens)
{
    auto* record = newRecord<ShowOpenHouseLayerEffect>(
        "OpenHouse",
        "The OpenHouseEntity. We might add support for more possibilities (like using the door of a "
        "openhouse)");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller",
                                  "Sets the inserted layer as current layer (if possible)");
    record->layer =
        readText(tokens, 2, "0", "Layer", "the first layer is 0, the second layer is 1 and so on.");
    return record;
}

} // namespace script::varek
