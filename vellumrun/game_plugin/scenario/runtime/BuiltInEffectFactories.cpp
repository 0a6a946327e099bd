/*
 * Factories for the effects the runtime runs itself; each turns a matched command's tokens into an
 * effect record. Token 0 is the command name, so each factory reads its arguments from index 1 on
 * through getParameter. Each read passes a default, a name and a description, which the
 * documentation export also lists.
 */
#include "scenario/runtime/BuiltInEffectFactories.h"

#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ParameterReader.h"

namespace script
{

namespace
{
Effect* createSendHint(const std::vector<std::string>& tokens)
{
    auto* record = new SendHintEffect();
    record->category = "General";
    record->description = "Sends a hint message. Supervisor is not visible";
    record->message = getParameter<std::string>(tokens, 1, "", "Hint", "Message which will be displayed.");
    return record;
}

Effect* createShowDebuggingGui(const std::vector<std::string>& tokens)
{
    auto* record = new ShowDebuggingGuiEffect();
    record->category = "GUI";
    record->description =
        "Enables or disables the debugging gui. Usefull for events or to test some stuff out.";
    record->show =
        getParameter<bool>(tokens, 1, true, "", "true-> gui will be shown\nfalse->gui will be hidden");
    return record;
}

Effect* createUseConditionalBlock(const std::vector<std::string>& tokens)
{
    auto* record = new UseConditionalBlockEffect();
    // No category or description is set here, so the record keeps whatever the Effect base gives
    // them.
    record->triggerIndex = getParameter<int>(tokens, 1, 0, "", "");
    record->blockIndex = getParameter<int>(tokens, 2, 0, "", "");
    return record;
}

} // namespace

const BuiltInEffectTable& builtInEffectTable()
{
    // Built once, on the first call. The null third field is the run slot, which stays empty
    // because the runtime runs these effects itself.
    static const BuiltInEffectTable names{
        {"SendHint", &createSendHint, nullptr},
        {"ShowDebuggingGui", &createShowDebuggingGui, nullptr},
        {"UseConditionalBlock", &createUseConditionalBlock, nullptr},
    };
    return names;
}

} // namespace script
