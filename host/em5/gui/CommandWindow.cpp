/*
 * Keeps the command window's buttons in step with the selection and turns button clicks into
 * commands. The constructor loads the window shown and subscribes layOutButtons to the
 * selection-change message. Each layout builds one button per command from buttonCommands in a
 * detached div, and rewrites the document only when the list of command ids differs from the last
 * one written. processEvent takes clicks whose value is "command", hashes the clicked element's
 * id, which layout set to the command's name, and hands that hash to giveCommandFromButton.
 */
#include "em5/gui/CommandWindow.h"

#include "em5/command/CommandChoice.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"

#include "Rocket/Core/Event.h"
#include "Rocket/Core/MarkupReader.h"

#include <memory>

namespace em5
{

CommandWindow::CommandWindow(qsf::GuiContext& context)
    : HostWindow(context, "em5/gui/ingamehud/command_window.rml", true)
{
    // Adding or removing a command announces a selection change as well.
    mSelectionProxy.registerAt(qsf::MessageConfiguration(Messages::EM5_CHANGE_SELECTION),
                               [this](const qsf::MessageParameters&) { layOutButtons(); });
}

void CommandWindow::layOutButtons()
{
    Rocket::Core::Element* content = findElementById("content");
    if (content == nullptr)
    {
        // Without a "content" element there is nowhere to put buttons, and mButtonCommandIds keeps
        // the last written list for the next comparison.
        return;
    }
    std::vector<std::uint32_t> commandIds;
    Rocket::Core::Element buttons("div");
    for (const Command* command : buttonCommands())
    {
        // Line breaks go between buttons, not before the first: three commands give button, br,
        // button, br, button.
        if (!commandIds.empty())
        {
            buttons.AppendChild(std::make_unique<Rocket::Core::Element>("br"));
        }
        commandIds.push_back(command->getId());
        auto button = std::make_unique<Rocket::Core::Element>("button");
        button->SetId(command->getName());
        button->SetAttribute("title", command->getIconSettings().mTooltip);
        button->SetAttribute("onclick", "command");
        auto label = std::make_unique<Rocket::Core::Element>("#text");
        label->SetTextContent(command->getIconSettings().mButtonIconPath);
        button->AppendChild(std::move(label));
        buttons.AppendChild(std::move(button));
    }
    // Equal lists mean the same buttons in the same order, so the inner RML is left alone; an
    // empty selection at the start writes nothing.
    if (commandIds != mButtonCommandIds)
    {
        mButtonCommandIds = std::move(commandIds);
        content->SetInnerRML(Rocket::Core::MarkupReader::serialiseChildren(buttons));
    }
}

void CommandWindow::processEvent(const std::string& value, Rocket::Core::Event& event)
{
    if (value == "command" && event.GetTargetElement() != nullptr)
    {
        giveCommandFromButton(qsf::StringHash(event.GetTargetElement()->GetId()).getHash());
    }
}

} // namespace em5
