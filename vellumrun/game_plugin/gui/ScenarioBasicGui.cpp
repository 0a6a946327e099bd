/*
 * Drives one fixed HUD document for scripts: the constructor loads it and hides every top-level
 * element, and the Show methods restyle single elements by id. Dialogue buttons route through
 * processEvent to OnChoiceButton, which activates one of two stored trigger names on owner, a
 * pointer that a HandlerWatch clears when that handler is destroyed. ShowText queues a TextEntry
 * per element and registers UpdateTexts as a simulation job. Each tick advances the shared clock,
 * fades or types every entry through updateEntry, frees expired entries and unregisters the job
 * once none remain.
 */
#include "gui/ScenarioBasicGui.h"

#include "plugin/Log.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/job/Jobs.h"
#include "qsf/job/JobArguments.h"
#include "qsf/job/JobConfiguration.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace script
{

ScenarioBasicGui* gScenarioBasicGui = nullptr;

namespace
{

const char* const DOCUMENT_FILE = "em5/gui/ingamehud/basic_mapscript_gui.rml";
const char* const SHOWN = "display:inline-block;";
const char* const HIDDEN = "display:none;";
// The elements OnChoiceButton hides once a choice is made.
const char* const DIALOGUE_ELEMENTS[] = {"bg35", "header", "headertext", "choice_text", "id1", "id2"};

// The first `count` bytes, moved back to the start of a character so a UTF-8
// sequence is never cut.
std::string typedPrefix(const std::string& message, std::size_t count)
{
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it lands on a
    // lead byte. Example: for "é!" (bytes C3 A9 21) a count of 1 points at A9 and becomes 0,
    // giving an empty prefix.
    while (count > 0 && count < message.size() && (static_cast<unsigned char>(message[count]) & 0xC0) == 0x80)
    {
        --count;
    }
    return message.substr(0, count);
}

// A typed text up to this long grows a byte at a time. Each step shows the whole typed
// beginning anew, so byte by byte a text of n bytes shows n^2/2 bytes in all; a longer
// one grows in steps of (n/4096)^2 bytes, which keeps its whole typing near 8 MiB shown.
constexpr std::size_t MAX_BYTE_BY_BYTE = 4096;

std::size_t typingStep(std::size_t length)
{
    const double ratio = static_cast<double>(length) / static_cast<double>(MAX_BYTE_BY_BYTE);
    // Example: 5000 bytes give a ratio of 1.22, squared 1.49, rounded up to a step of 2; 8192
    // bytes give 2 squared, a step of 4.
    return length <= MAX_BYTE_BY_BYTE ? 1 : static_cast<std::size_t>(std::ceil(ratio * ratio));
}

} // namespace

void ScenarioBasicGui::CreateInstance(qsf::GuiContext& context)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "scenario basic gui start1");
    if (gScenarioBasicGui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "scenario basic gui start 2");
        // A second call keeps the existing document and ignores the new context.
        gScenarioBasicGui = new ScenarioBasicGui(context);
    }
}

ScenarioBasicGui::ScenarioBasicGui(qsf::GuiContext& context)
    : qsf::GuiDocument(context), mHandlerWatch(
                                     [this](ScenarioHandler* handler)
                                     {
                                         if (owner == handler)
                                         {
                                             owner = nullptr;
                                         }
                                     })
{
    // If the file cannot be loaded, the constructor stops here and no element is hidden.
    if (!loadByFilename(DOCUMENT_FILE))
    {
        return;
    }
    Rocket::Core::ElementDocument* root = getRocketCoreElementDocument();
    // Every top-level element starts hidden, so scripts reveal only what they use.
    for (int index = 0; index < root->GetNumChildren(false); ++index)
    {
        root->GetChild(index)->SetAttribute("style", HIDDEN);
    }
}

ScenarioBasicGui::~ScenarioBasicGui()
{
    // The job is unregistered before the entries are freed, so UpdateTexts is not left running
    // over deleted entries.
    textJobProxy.unregister();
    for (TextEntry* entry : textEntries)
    {
        delete entry;
    }
    textEntries.clear();
    unload();
}

void ScenarioBasicGui::ShowChoiceDialogue(std::string headline, std::string text, std::string button1Name,
                                          std::string trigger1Name, std::string button2Name,
                                          std::string trigger2Name)
{
    // The trigger names are stored even when no script owns the dialogue; in that case nothing is
    // shown.
    trigger1 = std::move(trigger1Name);
    trigger2 = std::move(trigger2Name);
    if (owner == nullptr)
    {
        return;
    }
    show();
    styleElement("bg35", SHOWN);
    styleElement("header", SHOWN);
    // The array points at the parameters rather than copying them. Elements missing from the
    // document are skipped one by one.
    const std::pair<const char*, const std::string*> contents[] = {
        {"headertext", &headline}, {"choice_text", &text}, {"id1", &button1Name}, {"id2", &button2Name}};
    for (const auto& [id, content] : contents)
    {
        if (Rocket::Core::Element* element = findElementById(id); element != nullptr)
        {
            element->SetInnerRML(*content);
            element->SetAttribute("style", SHOWN);
        }
    }
}

void ScenarioBasicGui::OnChoiceButton(std::string value)
{
    if (owner != nullptr)
    {
        // Any value other than "event1" selects the second trigger.
        owner->SetTriggerActive(value == "event1" ? trigger1 : trigger2, true);
    }
    // The dialogue closes whether or not a script was still there to receive the choice.
    for (const char* id : DIALOGUE_ELEMENTS)
    {
        styleElement(id, HIDDEN);
    }
}

void ScenarioBasicGui::processEvent(const std::string& value, Rocket::Core::Event& event)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, event.GetType() << " " << value);
    // Only these two values reach the dialogue; any other event is logged and otherwise ignored.
    if (value == "event1")
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Button1 was pressed");
        OnChoiceButton(value);
    }
    else if (value == "event2")
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Button2 was pressed");
        OnChoiceButton(value);
    }
    if (value == "clickEventWindow")
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Map wird geladen");
    }
}

void ScenarioBasicGui::ShowLetterBox(bool show)
{
    // Showing makes the whole document visible; hiding only restyles the two bars and leaves the
    // document's visibility as it is.
    if (show && !isVisible())
    {
        setVisible(true);
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Letterboxes " << (show ? 1 : 0));
    // Both bars are checked before either is restyled, so a document missing one bar changes
    // neither.
    for (const char* id : {"LetterBoxUp", "LetterBoxDown"})
    {
        if (findElementById(id) == nullptr)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO,
                          "ScenarioBasicGui::ShowLetterBox cant find the Element with the id: " << id);
            return;
        }
    }
    styleElement("LetterBoxUp", show ? SHOWN : HIDDEN);
    styleElement("LetterBoxDown", show ? SHOWN : HIDDEN);
}

void ScenarioBasicGui::ShowSubtitle(bool show, std::string text, std::string textStyle,
                                    std::string pictureSource, std::string pictureStyle)
{
    Rocket::Core::Element* textElement = findElementById("subtitle_text");
    Rocket::Core::Element* picture = findElementById("subtitle_picture");
    // The host's own wording, which names the letterboxes.
    if (textElement == nullptr || picture == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioBasicGui::ShowLetterBox cant find the Element with the id: "
                                         << (textElement == nullptr ? "subtitle_text" : "subtitle_picture"));
        return;
    }
    if (!show)
    {
        textElement->SetAttribute("style", HIDDEN);
        picture->SetAttribute("style", HIDDEN);
        return;
    }
    textElement->SetAttribute("style", textStyle);
    textElement->SetInnerRML(text);
    textElement->SetAttribute("style", SHOWN);
    // An empty picture source hides the picture while the text stays shown.
    if (pictureSource.empty())
    {
        picture->SetAttribute("style", HIDDEN);
        return;
    }
    picture->SetAttribute("src", pictureSource);
    picture->SetAttribute("style", pictureStyle);
    picture->SetAttribute("style", SHOWN);
}

void ScenarioBasicGui::ShowText(std::string elementId, std::string message, float fadeTime, float totalTime,
                                std::string style, std::int32_t effect, std::string triggerName)
{
    Rocket::Core::Element* element = findElementById(elementId);
    if (element == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "ScenarioBasicGui::ShowText cant find the Element with the id: " << elementId);
        return;
    }
    // An effect of 0 selects fading and any other value selects typing. The entry is made before
    // old entries for the element are dropped and pushed only afterwards, so dropEntriesOf cannot
    // free it and each element keeps at most one entry.
    auto* entry = new TextEntry{elementId,   fadeTime, totalTime, clock, std::move(triggerName),
                                effect == 0, message,  -1};
    dropEntriesOf(elementId);
    textEntries.push_back(entry);
    if (!isVisible())
    {
        setVisible(true);
    }
    // Without a fade time there is nothing to fade or type: the text shows at once.
    const bool instant = fadeTime <= 0.0f;
    // Fading puts the full text in place at once and starts it transparent unless there is no fade
    // time. Typing starts from an empty element with typedCharacters at -1, so the first tick's
    // count always differs and is shown.
    if (entry->fadeMode)
    {
        element->SetInnerRML(message);
        element->SetAttribute("style", instant ? "opacity: 1;" : "opacity: 0;");
    }
    else
    {
        element->SetAttribute("style", "opacity: 1;");
        element->SetInnerRML(instant ? message : "");
        entry->typedCharacters = instant ? static_cast<std::int32_t>(message.size()) : -1;
    }
    element->SetAttribute("style", style);
    element->SetAttribute("style", SHOWN);
    // Each ShowText registers the update job; UpdateTexts drops it on the first tick that finds no
    // entries.
    textJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                            boost::bind(&ScenarioBasicGui::UpdateTexts, this, boost::placeholders::_1),
                            qsf::jobs::JobConfiguration(2));
}

void ScenarioBasicGui::SetOpacity(float alpha, Rocket::Core::Element* element)
{
    // Clamped because the fade-out formula in updateEntry overshoots once a frame lands past the
    // end. Example: total 5, fade 1, elapsed 5.2 gives 1 - 1.2 = -0.2, which is held at 0.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    std::ostringstream style;
    style << "opacity: " << alpha << ";";
    element->SetAttribute("style", style.str());
}

void ScenarioBasicGui::UpdateTexts(const qsf::JobArguments& arguments)
{
    // The job ends on the first tick after the last entry has expired.
    if (textEntries.empty())
    {
        textJobProxy.unregister();
        return;
    }
    // The clock moves only while the job runs; entry start times and elapsed values are all
    // measured on it.
    clock += arguments.getTimePassed();
    for (std::size_t index = 0; index < textEntries.size();)
    {
        // The index advances only past kept entries; after an erase, the next entry slides into
        // the same index.
        if (updateEntry(*textEntries[index], arguments.getSecondsPassed()))
        {
            ++index;
            continue;
        }
        delete textEntries[index];
        textEntries.erase(textEntries.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool ScenarioBasicGui::updateEntry(TextEntry& entry, float frameSeconds)
{
    const float elapsed =
        static_cast<float>(clock.getSeconds()) - static_cast<float>(entry.startTime.getSeconds());
    Rocket::Core::Element* element = findElementById(entry.elementId);
    if (element == nullptr)
    {
        // Expires all the same, so the job ends once every text has.
        return elapsed <= entry.totalSeconds;
    }
    const float fade = entry.fadeSeconds;
    // Fades in while elapsed is within the fade time, at opacity elapsed/fade, and fades out over
    // the last fade seconds. Example: total 5, fade 1, elapsed 4.5 gives 1 - (4.5 - 5 + 1)/1 =
    // 0.5. Between the two, the opacity is left as it is.
    if (fade > 0.0f && entry.fadeMode)
    {
        if (fade >= elapsed)
        {
            SetOpacity(elapsed / fade, element);
        }
        else if (elapsed >= entry.totalSeconds - fade)
        {
            SetOpacity(1.0f - (elapsed - entry.totalSeconds + fade) / fade, element);
        }
    }
    else if (!entry.fadeMode && fade < elapsed &&
             entry.typedCharacters < static_cast<std::int32_t>(entry.message.size()))
    {
        // A frame that jumps past the typing's end finishes it.
        entry.typedCharacters = static_cast<std::int32_t>(entry.message.size());
        element->SetInnerRML(entry.message);
    }
    else if (!entry.fadeMode && fade > 0.0f && fade >= elapsed)
    {
        const auto length = static_cast<float>(entry.message.size());
        // Counts the bytes due by now, one more than the proportional share. Example: 10 bytes,
        // fade 2 s and elapsed 1 s give floor(11 * 0.5) + 1 = 6.
        const auto byteCount = static_cast<std::size_t>(std::floor((length + 1.0f) * elapsed / fade) + 1.0f);
        // Whole steps only; an unchanged count is not shown again, as showing parses it all anew.
        const std::size_t step = typingStep(entry.message.size());
        // Frames that type a step or more grow the text each frame anyway: the step is told only
        // where frames wait for it.
        const float frameBytes = (length + 1.0f) * frameSeconds / fade;
        if (!entry.stepTold && step > 1 && frameBytes > 0.0f && frameBytes < static_cast<float>(step))
        {
            entry.stepTold = true;
            VELLUMRUN_LOG(qsf::LOG_WARNING, "ShowText: the text for "
                                                << entry.elementId << " has " << entry.message.size()
                                                << " bytes, more than the " << MAX_BYTE_BY_BYTE
                                                << " typed byte by byte; it is typed " << step
                                                << " bytes at a time");
        }
        // The due count is rounded up to a whole step and capped at the text length. Example: 8192
        // bytes with a step of 4 and 4097 due shows 4100.
        const auto count =
            static_cast<std::int32_t>(std::min((byteCount + step - 1) / step * step, entry.message.size()));
        if (count != entry.typedCharacters)
        {
            entry.typedCharacters = count;
            element->SetInnerRML(typedPrefix(entry.message, static_cast<std::size_t>(count)));
        }
    }
    // An expired text is hidden here; the caller frees the entry when this returns false.
    if (elapsed > entry.totalSeconds)
    {
        element->SetAttribute("style", HIDDEN);
        return false;
    }
    return true;
}

void ScenarioBasicGui::styleElement(const char* id, const char* style)
{
    if (Rocket::Core::Element* element = findElementById(id); element != nullptr)
    {
        element->SetAttribute("style", style);
    }
}

void ScenarioBasicGui::dropEntriesOf(const std::string& elementId)
{
    // The predicate frees each matching entry as it is selected, and erase then removes the
    // pointers left at the tail.
    const auto dropped = std::remove_if(textEntries.begin(), textEntries.end(),
                                        [&elementId](TextEntry* entry)
                                        {
                                            if (entry->elementId != elementId)
                                            {
                                                return false;
                                            }
                                            delete entry;
                                            return true;
                                        });
    textEntries.erase(dropped, textEntries.end());
}

} // namespace script
