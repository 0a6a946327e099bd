#include "GuiFixture.h"

#include "gui/DocumentWeight.h"
#include "gui/GuiInstanceRegistry.h"
#include "scenario/runtime/KeptTextWalk.h"
#include "scenario/runtime/UpdateBudget.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What a script writes into a document it loaded is counted as text the scripts keep, for as long as
// the document holds it: the count grows and shrinks with the document, is given back with it, and a
// write that would keep more than the most is passed over.
namespace
{

using Tokens = std::vector<std::string>;
using script::DocumentWeight;

class GuiDocumentWritesTest : public effects_testing::GuiFixture
{
protected:
    GuiDocumentWritesTest()
    {
        run(Tokens{"LoadRmlFile", "menu.rml", "menu"});
        host().getShownEvents().clear();
        log().clear();
    }

    Rocket::Core::Element& element(const std::string& id) { return *document(0).FindElement(id); }
    std::size_t kept() const { return script::UpdateBudget::get().fill().keptTextBytes(); }
    std::vector<std::string> errors() const { return logTextsAt(qsf::LOG_ERROR); }
    // What a write may change of an element.
    std::string state(const std::string& id)
    {
        Rocket::Core::Element& written = element(id);
        std::string text = written.GetInnerRML() + "|" + written.GetClassNames();
        for (const auto& [name, value] : written.GetAttributes())
        {
            text += "|" + name + "=" + value;
        }
        for (const auto& [name, value] : written.GetInlineProperties())
        {
            text += "|" + name + ":" + value;
        }
        return text;
    }
};

// Each write changes the count by what it changes of what the document holds, which a walk of the
// stores finds as well, and the [GUI] lines show what the player sees change.
TEST_F(GuiDocumentWritesTest, TheCountFollowsWhatEachWriteChangesAndGoesWithTheDocument)
{
    const std::size_t node = DocumentWeight::BYTES_PER_ELEMENT;
    struct Case
    {
        std::string name;
        std::function<void()> write;
        // How the count changes.
        long long change;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"markup in place of a text",
         [&] {
             run(Tokens{"SetInnerRML", "menu", "title", "<b>Pier</b> and more"});
         },
         // An element and two texts in place of "Harbour".
         static_cast<long long>(node + 4 + 9) - 7,
         {"[GUI] menu.rml#title: text \"Pier and more\""}},
        {"the same markup again",
         [&] {
             run(Tokens{"SetInnerRML", "menu", "title", "<b>Pier</b> and more"});
         },
         0,
         {}},
        {"nothing in place of the markup",
         [&] {
             run(Tokens{"SetInnerRML", "menu", "title", ""});
         },
         -static_cast<long long>(node + 4 + 9),
         {"[GUI] menu.rml#title: text \"\""}},
        {"a new attribute",
         [&] {
             run(Tokens{"SetAttribute", "menu", "start", "data-x", "12345"});
         },
         6 + 5,
         {}},
        {"a shorter value of it",
         [&] {
             run(Tokens{"SetAttribute", "menu", "start", "data-x", "1"});
         },
         -4,
         {}},
        {"a style, its properties too",
         [&] {
             run(Tokens{"SetAttribute", "menu", "start", "style", "color: red; width: 20px"});
         },
         (5 + 23) + (5 + 3) + (5 + 4),
         {}},
        {"a later style keeps the properties it does not name",
         [&] {
             run(Tokens{"SetAttribute", "menu", "start", "style", "color: blue; COLOR: green"});
         },
         // The value grows by two, and green is two longer than red.
         2 + 2,
         {}},
        {"a class added",
         [&] {
             run(Tokens{"AddOrRemoveClass", "menu", "start", "lit"});
         },
         1 + 3,
         {}},
        {"a class added again",
         [&] {
             run(Tokens{"AddOrRemoveClass", "menu", "start", "lit"});
         },
         0,
         {}},
        {"a class removed",
         [&] { document(0).WriteClass(element("start"), "lit", false, "Test"); },
         -(1 + 3),
         {}},
        {"an element hidden",
         [&] {
             run(Tokens{"ShowElement", "start", "false", "menu"});
         },
         // "display:none;" in place of the style's 25 bytes, and a display property.
         (13 - 25) + (7 + 4),
         {"[GUI] menu.rml#start: hidden"}},
    };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    ASSERT_EQ(kept(), script::walkKeptText());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        host().getShownEvents().clear();
        budget.startUpdate();
        const std::size_t before = kept();
        c.write();
        EXPECT_EQ(static_cast<long long>(kept()) - static_cast<long long>(before), c.change);
        EXPECT_EQ(kept(), script::walkKeptText());
        EXPECT_EQ(document(0).KeptBytes(), document(0).HeldBytes());
        EXPECT_EQ(shownLines(), c.shown);
        EXPECT_TRUE(errors().empty()) << errors().front();
    }

    const std::size_t others = kept() - script::GuiInstanceRegistry::HeldBytes();
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
    EXPECT_EQ(kept(), others);
    EXPECT_EQ(kept(), script::walkKeptText());
}

// At the most the scripts keep, a write that would keep more than it replaces is passed over with the
// kept-text ERROR and changes nothing, shown or counted; one that keeps no more still writes.
TEST_F(GuiDocumentWritesTest, AWriteThatWouldKeepMoreThanTheMostIsPassedOver)
{
    struct Case
    {
        Tokens tokens;
        std::string element;
        // What the write asks to keep.
        std::size_t asked;
    };
    const std::vector<Case> cases{
        {{"SetInnerRML", "menu", "title", "<b>Pier</b>"},
         "title",
         11 + 2 * DocumentWeight::BYTES_PER_ELEMENT},
        {{"SetAttribute", "menu", "start", "data-x", "12345"}, "start", 6 + 5},
        {{"SetAttribute", "menu", "start", "style", "width: 20px"}, "start", (5 + 11) + (5 + 4)},
        {{"AddOrRemoveClass", "menu", "start", "lit"}, "start", 5 + 7},
        {{"ShowElement", "start", "false", "menu"}, "start", (5 + 13) + (7 + 4)},
    };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::FillLimit& fill = budget.fill();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens[0]);
        // Nothing more may be kept.
        const std::size_t room = script::FillLimit::MAX_KEPT_TEXT_BYTES - fill.keptTextBytes(budget.share());
        fill.keepText(budget.share(), room);
        const std::string before = state(c.element);
        host().getShownEvents().clear();
        log().clear();
        budget.startUpdate();
        run(c.tokens);
        run(c.tokens);
        EXPECT_EQ(state(c.element), before);
        EXPECT_TRUE(shownLines().empty());
        EXPECT_EQ(errors(),
                  std::vector<std::string>{
                      c.tokens[0] + ": " + std::to_string(c.asked) +
                      " bytes of text not written: the scripts of this game "
                      "keep 402653184 bytes of text in effects one peer runs alone, and 402653184 is the "
                      "most they keep"});
        fill.releaseText(budget.share(), room);
        EXPECT_EQ(kept(), script::walkKeptText());
    }

    // No more in place of as much is written at the most too.
    const std::size_t room = script::FillLimit::MAX_KEPT_TEXT_BYTES - fill.keptTextBytes(budget.share());
    fill.keepText(budget.share(), room);
    log().clear();
    budget.startUpdate();
    run(Tokens{"SetInnerRML", "menu", "title", "Harbor!"});
    EXPECT_EQ(element("title").GetInnerRML(), "Harbor!");
    run(Tokens{"SetAttribute", "menu", "start", "class", "red"});
    EXPECT_EQ(element("start").GetAttribute("class"), "red");
    EXPECT_TRUE(errors().empty());
    // The budget is the process's: later tests find it as they would.
    fill.releaseText(budget.share(), room);
    EXPECT_EQ(kept(), script::walkKeptText());
}

// Each connect keeps a binding of the names it was given until the registry goes; a looped connect is
// refused at the most, with nothing connected.
TEST_F(GuiDocumentWritesTest, ABindingKeepsItsNamesUntilTheRegistryGoes)
{
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::FillLimit& fill = budget.fill();
    const std::size_t before = kept();
    run(Tokens{"ConnectButtonToTrigger", "start", "Go", "menu"});
    run(Tokens{"ConnectButtonToTrigger", "start", "Go", "menu"});
    const std::size_t binding = 5 + 2 + 4 + script::FillLimit::BYTES_PER_KEPT_VALUE;
    EXPECT_EQ(kept() - before, 2 * binding);
    EXPECT_EQ(kept(), script::walkKeptText());

    const std::size_t room = script::FillLimit::MAX_KEPT_TEXT_BYTES - fill.keptTextBytes(budget.share());
    fill.keepText(budget.share(), room);
    log().clear();
    budget.startUpdate();
    run(Tokens{"ConnectButtonToTrigger", "start", "Go", "menu"});
    EXPECT_EQ(script::gGuiInstanceRegistry->bindings.size(), 2u);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"ConnectButtonToTrigger: " + std::to_string(binding) +
                                       " bytes of text not written: the scripts of this game keep "
                                       "402653184 bytes of text in effects one peer runs alone, and "
                                       "402653184 is the most they keep"});
    fill.releaseText(budget.share(), room);

    const std::size_t documents = script::GuiInstanceRegistry::HeldBytes() - 2 * binding;
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
    EXPECT_EQ(kept(), before - documents);
}

} // namespace
