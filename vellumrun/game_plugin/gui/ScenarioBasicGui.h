#pragma once

#include "gui/HandlerWatch.h"

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/job/JobProxy.h"
#include "qsf/time/Time.h"

#include "Rocket/Core/EventListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

class ScenarioHandler;

// The ready-made presentation of scripts on one host document: a dialogue whose two
// buttons activate triggers of a script, letterbox bars, a subtitle with a picture,
// and timed texts that fade in and out or are typed letter by letter.
class ScenarioBasicGui : public qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    struct TextEntry
    {
        std::string elementId;
        float fadeSeconds = 0.0f;
        float totalSeconds = 0.0f;
        qsf::Time startTime;
        std::string triggerName;
        bool fadeMode = true;
        std::string message;
        std::int32_t typedCharacters = -1;
        // The typing step's warning is told once a text, not every frame it holds.
        bool stepTold = false;
    };

    // The script whose triggers the dialogue buttons activate; not owned. Cleared when
    // that script's handler goes, so a later click reaches nothing.
    ScenarioHandler* owner = nullptr;
    qsf::JobProxy textJobProxy;
    // Advanced while texts are queued; never reset.
    qsf::Time clock;
    // At most one per element id; owned.
    std::vector<TextEntry*> textEntries;
    std::string trigger1;
    std::string trigger2;

    static void CreateInstance(qsf::GuiContext& context);

    explicit ScenarioBasicGui(qsf::GuiContext& context);
    ~ScenarioBasicGui() override;

    // The texts show as they are given: the effect has resolved them.
    void ShowChoiceDialogue(std::string headline, std::string text, std::string button1Name,
                            std::string trigger1Name, std::string button2Name, std::string trigger2Name);
    void ShowLetterBox(bool show);
    void ShowSubtitle(bool show, std::string text, std::string textStyle, std::string pictureSource,
                      std::string pictureStyle);
    void ShowText(std::string elementId, std::string message, float fadeTime, float totalTime,
                  std::string style, std::int32_t effect, std::string triggerName);
    void SetOpacity(float alpha, Rocket::Core::Element* element);
    void OnChoiceButton(std::string value);
    void UpdateTexts(const qsf::JobArguments& arguments);

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& /*event*/) override {}

private:
    // Sets the style of the element of that id, when it exists.
    void styleElement(const char* id, const char* style);
    void dropEntriesOf(const std::string& elementId);
    // Advances one entry; false once it has expired and was freed.
    bool updateEntry(TextEntry& entry, float frameSeconds);

    HandlerWatch mHandlerWatch;
};

// The basic GUI of the running game; null outside a game with an in-game HUD.
extern ScenarioBasicGui* gScenarioBasicGui;

} // namespace script
