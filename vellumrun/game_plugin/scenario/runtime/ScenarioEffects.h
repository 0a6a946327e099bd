#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

struct Effect;
struct SendHintEffect;
struct ShowDebuggingGuiEffect;
struct UseConditionalBlockEffect;
class ScenarioHandler;
class ScenarioEffects_Varek;
class ScenarioEffects_Ondine;
class ScenarioEffects_Event;
class ScenarioEffects_Gui;
class ComponentsAndVariablesEffects;
class MPEffects;
class PositionAndRotationEffects;
class GamepadEffects;
class ScenarioEffects_Editor;

// Runs effects: the runtime's own first, then the effect sets in a fixed order. A
// dispatcher lives for one update, one conditional block or one received instruction.
class ScenarioEffects
{
public:
    explicit ScenarioEffects(ScenarioHandler* owner);
    virtual ~ScenarioEffects();
    ScenarioEffects(const ScenarioEffects&) = delete;
    ScenarioEffects& operator=(const ScenarioEffects&) = delete;

    // True when a Return ended the list (also inside a conditional block).
    bool ExecuteEffects(std::vector<Effect*> effects, std::uint32_t globalHash);

    // A new record for the command, or null with a log line for unknown names.
    static Effect* CreateEffect(std::vector<std::string> tokens);

    void ExecuteSendHint(const SendHintEffect& record);
    void ExecuteShowDebuggingGui(const ShowDebuggingGuiEffect& record);
    // True when a Return ended the branch that ran.
    bool ExecuteConditionalBlock(const UseConditionalBlockEffect& record);

private:
    bool ExecuteSetEffect(Effect* record, std::uint32_t globalHash);
    void PrintTriggerInfo(std::uint32_t globalHash);

    ScenarioEffects_Varek* varek;
    ScenarioEffects_Ondine* ondine;
    ScenarioEffects_Event* event;
    ScenarioEffects_Gui* gui;
    ComponentsAndVariablesEffects* componentsAndVariables;
    MPEffects* multiplayer;
    PositionAndRotationEffects* positionAndRotation;
    GamepadEffects* gamepad;
    ScenarioEffects_Editor* editor;
    ScenarioHandler* handler;
};

} // namespace script
