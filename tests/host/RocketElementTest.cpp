/*
 * Tests the host's libRocket element layer: inline style merging, visibility, classes, click
 * dispatch through capture, target and bubble, listener detaching, inner markup parsing, a bound
 * of 512 nesting levels below a document, loading document files and the [GUI] lines written while
 * a document is shown. RecordingListener and SmallTree serve the event tests: the listener appends
 * to a vector the test owns, and SmallTree gives a three-level tree. nestedMarkup builds the deep
 * markup the bound tests feed in, and TOO_DEEP is the error suffix they expect when markup set on
 * an element is refused.
 */
#include "testing/HostFixture.h"
#include "testing/NonRegularFiles.h"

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
    // Holds the vector by reference, so the vector must outlive the listener and every element it
    // is attached to.
    RecordingListener(std::string name, std::vector<std::string>& calls)
        : mName(std::move(name)), mCalls(calls)
    {
    }

    void ProcessEvent(Event& event) override
    {
        // GetPhase() is used as the index into this table of four names.
        static const char* const PHASES[] = {"unknown", "capture", "target", "bubble"};
        mCalls.push_back(mName + " " + PHASES[event.GetPhase()]);
    }
    void OnDetach(Element* element) override
    {
        // Records the element's id at detach time, which tells the tests which element let the
        // listener go.
        mCalls.push_back(mName + " detached from " + element->GetId());
    }

private:
    std::string mName;
    std::vector<std::string>& mCalls;
};

// document > outer > inner, each with an id, as a loaded document would hold them.
struct SmallTree
{
    // The document owns both elements; outer and inner are plain pointers that dangle once the
    // document is reset, and inner dangles once outer's inner markup is replaced.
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

// Markup `levels` deep: paragraphs, each inside the one before, around an empty element with
// the id.
std::string nestedMarkup(std::size_t levels, const std::string& innermostId = "deepest")
{
    // For 3 levels with the default id this gives <p><p><b id="deepest"/></p></p>: the innermost
    // element counts as the last level, so 1 level is that element alone.
    std::string rml;
    for (std::size_t level = 1; level < levels; ++level)
    {
        rml += "<p>";
    }
    rml += "<b id=\"" + innermostId + "\"/>";
    for (std::size_t level = 1; level < levels; ++level)
    {
        rml += "</p>";
    }
    return rml;
}

// Suffix logged when markup set through SetInnerRML is refused; loading a file and appending a
// child log other texts, checked in their own tests.
const std::string TOO_DEEP = ": the markup nests deeper than 512 levels and is not shown";

TEST_F(RocketElementTest, StyleAssignmentsMergeIntoTheInlineProperties)
{
    struct Case
    {
        std::vector<std::string> styles;
        std::string property;
        std::string expected;
    };
    // Styles are set in turn: a later declaration wins for its property, an empty style keeps
    // earlier ones, names are matched without case and with spaces dropped, and malformed
    // declarations are skipped.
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
        // Every style value set is kept in the history, while the style attribute shows only the
        // last one.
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
    // Opacity 0 still counts as visible; only display none or visibility hidden hide, and a later
    // display undoes an earlier none.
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
    // Setting active a second time leaves one entry, and the class attribute follows the class
    // list.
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
    // The inline handler gets each onclick value and runs at the element that holds it, as its
    // current element shows.
    tree.document->SetInlineHandler(
        [&calls](const std::string& value, Event& event)
        { calls.push_back("inline " + value + " at " + event.GetCurrentElement()->GetId()); });
    tree.inner->SetAttribute("onclick", "pressed");
    tree.outer->SetAttribute("onclick", "outer_pressed");
    RecordingListener documentCapture("document", calls);
    RecordingListener outerCapture("outer-capture", calls);
    RecordingListener outerBubble("outer-bubble", calls);
    RecordingListener innerListener("inner", calls);
    // Listens for another event type, so a click must not reach it.
    RecordingListener otherType("mouseover", calls);
    tree.document->AddEventListener("click", &documentCapture, true);
    tree.outer->AddEventListener("click", &outerCapture, true);
    tree.outer->AddEventListener("click", &outerBubble, false);
    tree.inner->AddEventListener("click", &innerListener, false);
    tree.inner->AddEventListener("mouseover", &otherType, false);

    tree.inner->Click();

    // Capture runs at the document then at outer, the target phase runs inner's onclick before its
    // listener, and bubbling runs outer's onclick before its bubble listener; the mouseover
    // listener does not appear.
    const std::vector<std::string> expected = {
        "document capture", "outer-capture capture",         "inline pressed at inner",
        "inner target",     "inline outer_pressed at outer", "outer-bubble bubble"};
    EXPECT_EQ(calls, expected);
    // The click is recorded as processed only on its target, not on the elements it passed
    // through.
    EXPECT_EQ(tree.inner->GetProcessedEvents(), std::vector<std::string>{"click"});
    EXPECT_TRUE(tree.outer->GetProcessedEvents().empty());
    // The listeners were declared after the tree and would be destroyed first; resetting the
    // document here detaches them while they still exist.
    tree.document.reset();
}

TEST_F(RocketElementTest, AListenerThatDestroysTheTreeEndsTheDispatch)
{
    SmallTree tree;
    std::vector<std::string> calls;
    struct Replacer : Rocket::Core::EventListener
    {
        Element* parent = nullptr;
        // Replacing outer's inner markup destroys inner, and its listeners with it, in the middle
        // of inner's own dispatch.
        void ProcessEvent(Event&) override { parent->SetInnerRML("<p id=\"new\">gone</p>"); }
    } replacer;
    replacer.parent = tree.outer;
    RecordingListener later("later", calls);
    // The replacer is added first, so the later listener is detached before it hears the click.
    tree.inner->AddEventListener("click", &replacer);
    tree.inner->AddEventListener("click", &later);
    RecordingListener outer("outer", calls);
    tree.outer->AddEventListener("click", &outer);

    tree.inner->Click();

    // The inner element went with its listeners; the outer one still hears the bubble.
    EXPECT_EQ(calls, (std::vector<std::string>{"later detached from inner", "outer bubble"}));
    // The replacement markup was parsed into outer.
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
        // Replacing the markup detaches the listener from the destroyed inner element at once.
        tree.outer->SetInnerRML("<span id=\"replacement\"/>");
        EXPECT_EQ(calls, std::vector<std::string>{"listener detached from inner"});

        tree.outer->AddEventListener("click", &listener);
        // Removing a listener calls OnDetach as well.
        tree.outer->RemoveEventListener("click", &listener);
        EXPECT_EQ(calls.back(), "listener detached from outer");
        EXPECT_EQ(tree.outer->GetNumEventListeners(), 0u);
        // Attached again, so the end of the scope detaches it a third time, from outer as the
        // document is destroyed; no click adds an entry.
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
    // Markup that parses gives element and text children and the text joins them, a br giving a
    // space; markup that does not parse, such as an unclosed tag, becomes one text child holding
    // it as given; empty markup gives no child.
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
        // The markup comes back exactly as given, even when it did not parse.
        EXPECT_EQ(element.GetInnerRML(), c.rml);
        EXPECT_EQ(element.GetNumChildren(), c.children) << c.rml;
        EXPECT_EQ(element.GetText(), c.text) << c.rml;
    }
    Element element("div");
    element.SetInnerRML("<b id=\"bold\">Hi</b>");
    EXPECT_EQ(element.GetElementById("bold")->GetText(), "Hi");
}

// Markup 50,000 levels deep once overflowed the host's stack: reading, searching, writing back
// and destroying an element tree each recursed once per level. No element now lies more than
// 512 levels below its document, however it got there.
TEST_F(RocketElementTest, MarkupNestedDeeperThanTheBoundChangesNothing)
{
    struct Case
    {
        std::string what;
        bool intoOuter; // else into the document, one level higher
        std::size_t levels;
        bool taken;
    };
    // The document is one level above outer, so 512 levels fit below the document and 511 below
    // outer; one more in either place is refused.
    const Case cases[] = {
        {"the bound below the document", false, 512, true},
        {"one level more", false, 513, false},
        {"the bound one level down", true, 511, true},
        {"one level more one level down", true, 512, false},
        {"fifty thousand levels", true, 50000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SmallTree tree;
        log().clear();
        Element& target = c.intoOuter ? *tree.outer : *tree.document;
        const std::string before = target.GetInnerRML();
        const std::string rml = nestedMarkup(c.levels);

        target.SetInnerRML(rml);

        // Refused markup leaves the earlier children in place, so inner is still found and deepest
        // is not.
        EXPECT_EQ(target.GetInnerRML(), c.taken ? rml : before);
        EXPECT_EQ(tree.document->GetElementById("deepest") != nullptr, c.taken);
        EXPECT_EQ(tree.document->GetElementById("inner") != nullptr, !c.taken);
        // The error names the file without its folder and the element by its id, or body for the
        // document itself.
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
                  c.taken ? std::vector<std::string>{}
                          : std::vector<std::string>{c.intoOuter ? "test.rml#outer" + TOO_DEEP
                                                                 : "test.rml#body" + TOO_DEEP});
    }
}

TEST_F(RocketElementTest, ElementsAddedOneIntoAnotherStopAtTheBound)
{
    // Markup written again and again into the innermost element.
    SmallTree tree;
    // Each round writes 101 levels inside the current innermost element and then moves down to the
    // newly written one.
    Element* innermost = tree.outer;
    for (int round = 0; round < 5; ++round)
    {
        innermost->SetInnerRML(nestedMarkup(101, "next"));
        Element* next = innermost->GetElementById("next");
        ASSERT_NE(next, nullptr) << round;
        // Clearing the id leaves one element named next in the tree at a time.
        next->SetId("");
        innermost = next;
    }
    // 1 + 5 * 101 levels: six more fit, seven do not.
    innermost->SetInnerRML(nestedMarkup(7));
    // Seven levels would put the deepest element at 513, so none of it is added; six reach exactly
    // 512.
    EXPECT_EQ(innermost->GetNumChildren(), 0);
    innermost->SetInnerRML(nestedMarkup(6));
    EXPECT_EQ(innermost->GetNumChildren(), 1);
    // Only the refused seven-level markup logs, and with no id left the element is named by its
    // tag, b.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{"test.rml#b" + TOO_DEEP});

    // Appended one by one, and as a tree built apart.
    log().clear();
    // A new document: 512 divs appended one per level put the last one at the bound.
    auto chain = std::make_unique<ElementDocument>("gui/chain.rml");
    Element* last = chain.get();
    for (int level = 0; level < 512; ++level)
    {
        last = last->AppendChild(std::make_unique<Element>("div"));
        ASSERT_NE(last, nullptr) << level;
    }
    // A child of the last div would lie at 513 and is refused with null.
    EXPECT_EQ(last->AppendChild(std::make_unique<Element>("div")), nullptr);
    auto branch = std::make_unique<Element>("div");
    branch->AppendChild(std::make_unique<Element>("span"));
    // Appended at level 511, the branch root would sit at 512 and its span at 513, so the whole
    // branch is refused though its root alone would fit.
    EXPECT_EQ(last->GetParentNode()->AppendChild(std::move(branch)), nullptr);
    const std::string refused = ": an element would nest deeper than 512 levels and is not appended";
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              (std::vector<std::string>{"chain.rml#div" + refused, "chain.rml#div" + refused}));
    std::string opened;
    std::string closed;
    for (int level = 1; level < 512; ++level)
    {
        opened += "<div>";
        closed += "</div>";
    }
    // The inner markup starts below the document, so it shows 511 opened divs around the 512th
    // written empty.
    EXPECT_EQ(chain->GetInnerRML(), opened + "<div/>" + closed);
}

// Markup that does not parse is shown as one text child, a level below the element like any
// other text: at the bound it is refused as "plain" is.
TEST_F(RocketElementTest, TextAndBrokenMarkupStopAtTheBound)
{
    struct Case
    {
        std::size_t level;
        std::string rml;
        bool taken;
    };
    // Text is a child one level below its element, so at level 512 plain text and unparsable
    // markup are refused, while empty markup adds no child and is taken.
    const Case cases[] = {
        {511, "plain", true}, {511, "<b", true}, {512, "plain", false},
        {512, "<b", false},   {512, "", true},   {512, "<b/>", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.rml);
        auto document = std::make_unique<ElementDocument>("gui/chain.rml");
        Element* last = document.get();
        for (std::size_t level = 0; level < c.level; ++level)
        {
            last = last->AppendChild(std::make_unique<Element>("div"));
        }
        log().clear();

        last->SetInnerRML(c.rml);

        // Taken markup that is not empty gives one child here, since plain text and unparsed
        // markup each become one text node.
        EXPECT_EQ(last->GetNumChildren(), c.taken && !c.rml.empty() ? 1 : 0);
        EXPECT_EQ(last->GetText(), c.taken ? c.rml : "");
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), c.taken ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"chain.rml#div" + TOO_DEEP});
    }
}

TEST_F(RocketElementTest, ADocumentFileNestedDeeperThanTheBoundIsNotLoaded)
{
    struct Case
    {
        std::size_t levels;
        bool loads;
    };
    // The nested markup sits inside body, the document itself, so 512 levels load just as they fit
    // under SetInnerRML.
    for (const Case c : {Case{512, true}, Case{513, false}, Case{50000, false}})
    {
        SCOPED_TRACE(c.levels);
        log().clear();
        const auto file = temporaryFolder() / "deep.rml";
        std::ofstream(file) << "<rml><head/><body>" << nestedMarkup(c.levels) << "</body></rml>";

        const std::unique_ptr<ElementDocument> document =
            ElementDocument::LoadFile(file.string(), "deep.rml");

        ASSERT_EQ(document != nullptr, c.loads);
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
                  c.loads ? std::vector<std::string>{}
                          : std::vector<std::string>{
                                "deep.rml: the markup nests deeper than 512 levels and is not loaded"});
        if (document != nullptr)
        {
            EXPECT_NE(document->GetElementById("deepest"), nullptr);
            // The loaded document's inner markup is the nested markup alone, without the rml, head
            // and body around it.
            EXPECT_EQ(document->GetInnerRML(), nestedMarkup(c.levels));
        }
    }
}

// A document file that is a named pipe, a link to a device or too large is refused by its
// name, without waiting on it or reading it.
TEST_F(RocketElementTest, ADocumentFileThatIsNoRegularFileIsNotLoaded)
{
    // Each special kind comes with the refusal text the loader is expected to log before ", not
    // loaded".
    for (const host::testing::SpecialFile kind : host::testing::SPECIAL_FILES)
    {
        const std::string reason = host::testing::refusal(kind);
        SCOPED_TRACE(reason);
        log().clear();
        const auto file = temporaryFolder() / "special.rml";
        host::testing::makeSpecialFile(file, kind);

        // The log names the file by the second argument, not by its path.
        EXPECT_EQ(ElementDocument::LoadFile(file.string(), "special.rml"), nullptr);
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
                  std::vector<std::string>{"special.rml: " + reason + ", not loaded"});
    }
}

// A player tells a span's classes by its look (an active trigger from an inactive one, the
// condition that failed), so [GUI] lines put them before its text.
TEST_F(RocketElementTest, ShownTextsPutTheClassesOfSpansBeforeTheirText)
{
    Element element("div");
    element.SetInnerRML("<span class=\"active script\">Go</span><br/><span>plain</span> or "
                        "<span class=\"fail\">Timer</span><b class=\"big\">!</b>");
    // GetText drops the classes; GetShownText puts each span's classes in braces before its text,
    // and the class of the b element is not shown.
    EXPECT_EQ(element.GetText(), "Go plain or Timer!");
    EXPECT_EQ(element.GetShownText(), "{active script}Go plain or {fail}Timer!");

    const qsf::RenderWindow window;
    qsf::GuiContext context(window);
    qsf::GuiDocument document(context);
    ASSERT_TRUE(document.loadByFilename("em5/gui/ingamehud/audiotracker.rml"));
    // Set before the document is shown, so this text appears in text_up's shown line rather than
    // as a text change.
    document.findElementById("text_up")->SetInnerRML("Trigger <span class=\"inactive\">T</span>");
    document.show();
    // The same text in another class is another look.
    document.findElementById("text_up")->SetInnerRML("Trigger <span class=\"active\">T</span>");
    const std::vector<std::string> lines = host().getShownEvents().getLines();
    ASSERT_GE(lines.size(), 2u);
    // The first line is the document's own shown line, the second text_up's text with its inactive
    // class.
    EXPECT_EQ(lines[1], "[GUI] audiotracker.rml#text_up: shown \"Trigger {inactive}T\"");
    EXPECT_EQ(lines.back(), "[GUI] audiotracker.rml#text_up: text \"Trigger {active}T\"");
}

// Showing a document prints each visible element with an id and a text of its own; an element
// holding such elements prints its text without theirs, so a text is printed once however deep
// it lies.
TEST_F(RocketElementTest, ShowingADocumentPrintsEachTextOnce)
{
    const qsf::RenderWindow window;
    qsf::GuiContext context(window);
    qsf::GuiDocument document(context);
    ASSERT_TRUE(document.loadByFilename("em5/gui/ingamehud/audiotracker.rml"));
    // Elements a, b and c each print their own text without that of the elements with an id inside
    // them; the span and the p without id stay in their parent's text, and the hidden h and the d
    // inside it are not printed, so their texts stay in a's line.
    document.findElementById("text_up")->SetInnerRML(
        "<div id=\"a\">outer <span class=\"x\">s</span><div id=\"b\">middle<div id=\"c\">inner</div>"
        "<p>loose</p></div> tail<div id=\"h\" style=\"display:none\">hidden<b id=\"d\">gone</b></div></div>");
    std::string deep;
    // 400 levels, below the bound of 512, each printing only its own number.
    const int levels = 400;
    for (int level = 0; level < levels; ++level)
    {
        deep += "<div id=\"d" + std::to_string(level) + "\">" + std::to_string(level);
    }
    for (int level = 0; level < levels; ++level)
    {
        deep += "</div>";
    }
    document.findElementById("text_down")->SetInnerRML(deep);

    document.show();

    std::vector<std::string> expected = {
        "[GUI] audiotracker.rml: shown", "[GUI] audiotracker.rml#a: shown \"outer {x}s tailhiddengone\"",
        "[GUI] audiotracker.rml#b: shown \"middleloose\"", "[GUI] audiotracker.rml#c: shown \"inner\""};
    for (int level = 0; level < levels; ++level)
    {
        const std::string number = std::to_string(level);
        expected.push_back("[GUI] audiotracker.rml#d" + number + ": shown \"" + number + "\"");
    }
    // The close element comes after text_down in the document, so it is printed last.
    expected.push_back("[GUI] audiotracker.rml#close: shown \"x\"");
    EXPECT_EQ(host().getShownEvents().getLines(), expected);
}

TEST_F(RocketElementTest, ClientWidthComesFromAPixelWidthOrTheHost)
{
    Element element("div");
    // With no width set and none from the host the width is 0; a pixel width in the style takes
    // over one the host set.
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
    // Only a relative name without .. that names an existing file under the host data folder
    // loads; an absolute path, an empty name or a missing file fails.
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
        // A loaded document is listed in the context until it is destroyed at the end of its
        // iteration, so the list is empty after the loop.
        EXPECT_EQ(context.getDocuments().size(), c.loads ? 1u : 0u);
    }
    EXPECT_TRUE(context.getDocuments().empty());
}

TEST_F(RocketElementTest, ABrokenDocumentFileDoesNotLoad)
{
    const auto file = temporaryFolder() / "broken.rml";
    // The div and the rml element are never closed, so the file does not parse.
    std::ofstream(file) << "<rml><body><div id=\"a\"></body>";
    EXPECT_EQ(Rocket::Core::ElementDocument::LoadFile(file.string(), "broken.rml"), nullptr);
}

TEST_F(RocketElementTest, InlineEventsReachTheDocumentAndShownChangesAreRecorded)
{
    struct Recorder : qsf::GuiDocument
    {
        using qsf::GuiDocument::GuiDocument;
        // Receives each inline handler value, such as the close element's onClose, with the id of
        // the event's target.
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
    // Loading lists the document under its file name without the folder.
    EXPECT_EQ(context.findDocument("audiotracker.rml"), &document);
    document.findElementById("close")->Click();
    EXPECT_EQ(document.values, std::vector<std::string>{"onClose close"});

    // Only what a player sees of a shown document is recorded.
    document.findElementById("text_up")->SetInnerRML("7");
    document.show();
    // The second, identical 8 logs nothing: only a change in what is seen is recorded.
    document.findElementById("text_up")->SetInnerRML("8");
    document.findElementById("text_up")->SetInnerRML("8");
    // Hiding text_up by its style logs it as hidden before the document's own hidden line.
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
