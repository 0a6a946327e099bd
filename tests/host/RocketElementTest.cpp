#include "testing/HostFixture.h"

#include "Rocket/Core/ElementDocument.h"
#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/window/RenderWindow.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Rocket::Core::Element;
using Rocket::Core::ElementDocument;
using Rocket::Core::Event;
using RocketElementTest = host::testing::HostFixture;

// Writes down every event it hears as "<name> <phase>", and every detach.
class RecordingListener : public Rocket::Core::EventListener
{
public:
    RecordingListener(std::string name, std::vector<std::string>& calls)
        : mName(std::move(name)), mCalls(calls)
    {
    }

    void ProcessEvent(Event& event) override
    {
        static const char* const PHASES[] = {"unknown", "capture", "target", "bubble"};
        mCalls.push_back(mName + " " + PHASES[event.GetPhase()]);
    }
    void OnDetach(Element* element) override
    {
        mCalls.push_back(mName + " detached from " + element->GetId());
    }

private:
    std::string mName;
    std::vector<std::string>& mCalls;
};

// document > outer > inner, each with an id, as a loaded document would hold them.
struct SmallTree
{
    SmallTree() : document(std::make_unique<ElementDocument>("gui/test.rml"))
    {
        outer = document->AppendChild(std::make_unique<Element>("div"));
        outer->SetId("outer");
        inner = outer->AppendChild(std::make_unique<Element>("button"));
        inner->SetId("inner");
    }

    std::unique_ptr<ElementDocument> document;
    Element* outer;
    Element* inner;
};

TEST_F(RocketElementTest, StyleAssignmentsMergeIntoTheInlineProperties)
{
    struct Case
    {
        std::vector<std::string> styles;
        std::string property;
        std::string expected;
    };
    const Case cases[] = {
        {{"display:none;"}, "display", "none"},
        {{"opacity: 0;", "color: red;", "display:inline-block;"}, "opacity", "0"},
        {{"opacity: 0;", "opacity: 0.5;"}, "opacity", "0.5"},
        {{"Width : 60px ; height:10px"}, "width", "60px"},
        {{"display:none;", ""}, "display", "none"},
        {{"broken; :novalue; display:block"}, "display", "block"},
    };
    for (const Case& c : cases)
    {
        Element element("div");
        for (const std::string& style : c.styles)
        {
            element.SetAttribute("style", style);
        }
        EXPECT_EQ(element.GetProperty(c.property), c.expected) << c.styles.front();
        EXPECT_EQ(element.GetStyleHistory(), c.styles);
        EXPECT_EQ(element.GetAttribute("style"), c.styles.back());
    }
}

TEST_F(RocketElementTest, VisibilityFollowsDisplayAndVisibility)
{
    struct Case
    {
        std::vector<std::string> styles;
        bool visible;
    };
    const Case cases[] = {
        {{}, true},
        {{"display:none;"}, false},
        {{"display:none;", "display:inline-block;"}, true},
        {{"visibility: hidden;"}, false},
        {{"opacity: 0;"}, true},
        {{"display:none;", "opacity: 1;"}, false},
    };
    for (const Case& c : cases)
    {
        Element element("div");
        for (const std::string& style : c.styles)
        {
            element.SetAttribute("style", style);
        }
        EXPECT_EQ(element.IsVisible(), c.visible) << ::testing::PrintToString(c.styles);
    }
}

TEST_F(RocketElementTest, ClassesAreAddedOnceAndRemoved)
{
    Element element("div");
    element.SetClass("active", true);
    element.SetClass("script", true);
    element.SetClass("active", true);
    EXPECT_EQ(element.GetClassNames(), "active script");
    element.SetClass("active", false);
    EXPECT_FALSE(element.IsClassSet("active"));
    EXPECT_EQ(element.GetAttribute("class"), "script");
}

TEST_F(RocketElementTest, ClickRunsCaptureTargetAndBubblePhasesInOrder)
{
    SmallTree tree;
    std::vector<std::string> calls;
    tree.document->SetInlineHandler(
        [&calls](const std::string& value, Event& event)
        { calls.push_back("inline " + value + " at " + event.GetCurrentElement()->GetId()); });
    tree.inner->SetAttribute("onclick", "pressed");
    tree.outer->SetAttribute("onclick", "outer_pressed");
    RecordingListener documentCapture("document", calls);
    RecordingListener outerCapture("outer-capture", calls);
    RecordingListener outerBubble("outer-bubble", calls);
    RecordingListener innerListener("inner", calls);
    RecordingListener otherType("mouseover", calls);
    tree.document->AddEventListener("click", &documentCapture, true);
    tree.outer->AddEventListener("click", &outerCapture, true);
    tree.outer->AddEventListener("click", &outerBubble, false);
    tree.inner->AddEventListener("click", &innerListener, false);
    tree.inner->AddEventListener("mouseover", &otherType, false);

    tree.inner->Click();

    const std::vector<std::string> expected = {
        "document capture", "outer-capture capture",         "inline pressed at inner",
        "inner target",     "inline outer_pressed at outer", "outer-bubble bubble"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(tree.inner->GetProcessedEvents(), std::vector<std::string>{"click"});
    EXPECT_TRUE(tree.outer->GetProcessedEvents().empty());
    tree.document.reset();
}

TEST_F(RocketElementTest, AListenerThatDestroysTheTreeEndsTheDispatch)
{
    SmallTree tree;
    std::vector<std::string> calls;
    struct Replacer : Rocket::Core::EventListener
    {
        Element* parent = nullptr;
        void ProcessEvent(Event&) override { parent->SetInnerRML("<p id=\"new\">gone</p>"); }
    } replacer;
    replacer.parent = tree.outer;
    RecordingListener later("later", calls);
    tree.inner->AddEventListener("click", &replacer);
    tree.inner->AddEventListener("click", &later);
    RecordingListener outer("outer", calls);
    tree.outer->AddEventListener("click", &outer);

    tree.inner->Click();

    // The inner element went with its listeners; the outer one still hears the bubble.
    EXPECT_EQ(calls, (std::vector<std::string>{"later detached from inner", "outer bubble"}));
    EXPECT_NE(tree.outer->GetElementById("new"), nullptr);
    tree.document.reset();
}

TEST_F(RocketElementTest, ListenersAreDetachedWhenTheirElementGoes)
{
    std::vector<std::string> calls;
    RecordingListener listener("listener", calls);
    {
        SmallTree tree;
        tree.inner->AddEventListener("click", &listener);
        tree.outer->SetInnerRML("<span id=\"replacement\"/>");
        EXPECT_EQ(calls, std::vector<std::string>{"listener detached from inner"});

        tree.outer->AddEventListener("click", &listener);
        tree.outer->RemoveEventListener("click", &listener);
        EXPECT_EQ(calls.back(), "listener detached from outer");
        EXPECT_EQ(tree.outer->GetNumEventListeners(), 0u);
        tree.outer->AddEventListener("click", &listener);
    }
    EXPECT_EQ(calls.back(), "listener detached from outer");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(RocketElementTest, InnerMarkupIsKeptAsGivenAndBrokenMarkupBecomesText)
{
    struct Case
    {
        std::string rml;
        int children;
        std::string text;
    };
    const Case cases[] = {
        {"Hello", 1, "Hello"},       {"<b id=\"bold\">Hi</b> there<br/>you", 4, "Hi there you"},
        {"Hel<b", 1, "Hel<b"},       {"<div><span>unclosed</div>", 1, "<div><span>unclosed</div>"},
        {"a & b", 1, "a & b"},       {"", 0, ""},
        {"\xC3\xA4", 1, "\xC3\xA4"},
    };
    for (const Case& c : cases)
    {
        Element element("div");
        ASSERT_NO_THROW(element.SetInnerRML(c.rml)) << c.rml;
        EXPECT_EQ(element.GetInnerRML(), c.rml);
        EXPECT_EQ(element.GetNumChildren(), c.children) << c.rml;
        EXPECT_EQ(element.GetText(), c.text) << c.rml;
    }
    Element element("div");
    element.SetInnerRML("<b id=\"bold\">Hi</b>");
    EXPECT_EQ(element.GetElementById("bold")->GetText(), "Hi");
}

TEST_F(RocketElementTest, ClientWidthComesFromAPixelWidthOrTheHost)
{
    Element element("div");
    EXPECT_FLOAT_EQ(element.GetClientWidth(), 0.0f);
    element.SetClientWidth(120.0f);
    EXPECT_FLOAT_EQ(element.GetClientWidth(), 120.0f);
    element.SetAttribute("style", "width: 231px;");
    EXPECT_FLOAT_EQ(element.GetClientWidth(), 231.0f);
}

TEST_F(RocketElementTest, DocumentsLoadOnlyPlainRelativeNamesThatExist)
{
    const qsf::RenderWindow window;
    qsf::GuiContext context(window);
    struct Case
    {
        std::string name;
        bool loads;
    };
    const Case cases[] = {
        {"em5/gui/ingamehud/basic_mapscript_gui.rml", true},
        {"em5/gui/ingamehud/missing.rml", false},
        {"em5/gui/../gui/ingamehud/audiotracker.rml", false},
        {qsf::GuiContext::getHostDataFolder() + "/em5/gui/ingamehud/audiotracker.rml", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        qsf::GuiDocument document(context);
        EXPECT_EQ(document.loadByFilename(c.name), c.loads) << c.name;
        EXPECT_EQ(document.isLoaded(), c.loads);
        EXPECT_EQ(context.getDocuments().size(), c.loads ? 1u : 0u);
    }
    EXPECT_TRUE(context.getDocuments().empty());
}

TEST_F(RocketElementTest, ABrokenDocumentFileDoesNotLoad)
{
    const auto file = temporaryFolder() / "broken.rml";
    std::ofstream(file) << "<rml><body><div id=\"a\"></body>";
    EXPECT_EQ(Rocket::Core::ElementDocument::LoadFile(file.string(), "broken.rml"), nullptr);
}

TEST_F(RocketElementTest, InlineEventsReachTheDocumentAndShownChangesAreRecorded)
{
    struct Recorder : qsf::GuiDocument
    {
        using qsf::GuiDocument::GuiDocument;
        void processEvent(const std::string& value, Event& event) override
        {
            values.push_back(value + " " + event.GetTargetElement()->GetId());
        }
        std::vector<std::string> values;
    };
    const qsf::RenderWindow window;
    qsf::GuiContext context(window);
    Recorder document(context);
    ASSERT_TRUE(document.loadByFilename("em5/gui/ingamehud/audiotracker.rml"));
    EXPECT_EQ(context.findDocument("audiotracker.rml"), &document);
    document.findElementById("close")->Click();
    EXPECT_EQ(document.values, std::vector<std::string>{"onClose close"});

    // Only what a player sees of a shown document is recorded.
    document.findElementById("text_up")->SetInnerRML("7");
    document.show();
    document.findElementById("text_up")->SetInnerRML("8");
    document.findElementById("text_up")->SetInnerRML("8");
    document.findElementById("text_up")->SetAttribute("style", "display:none;");
    document.hide();
    const std::vector<std::string> expected = {
        // Showing the document tells what its visible elements with an id say.
        "[GUI] audiotracker.rml: shown",
        "[GUI] audiotracker.rml#text_up: shown \"7\"",
        "[GUI] audiotracker.rml#close: shown \"x\"",
        "[GUI] audiotracker.rml#text_up: text \"8\"",
        "[GUI] audiotracker.rml#text_up: hidden",
        "[GUI] audiotracker.rml: hidden"};
    EXPECT_EQ(host().getShownEvents().getLines(), expected);
}

} // namespace
