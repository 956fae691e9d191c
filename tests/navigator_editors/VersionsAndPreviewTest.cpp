/*
 * Runs two property editors, which ZYNEditorManager creates by name, on a page of a real window.
 * Objects pass through the editor's own filter before they are handed over as the edited objects,
 * and the event loop then runs until idle, so the tests read a settled screen. An editor must be
 * opened before anything is filtered or shown. The version tests share six levers and compare the
 * lines of two lists with the application's selection.
 */
#include "navigator_editors/ZYNImmQELMinorVersionFrame.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/Sheet.h"

#include "platform/application/PropertyEditor.h"
#include "platform/dialogs/List.h"

#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// One editor, on a page of a window that stands in for the sheet.
class ViewingEditorTest : public ApplicationTest
{
protected:
    void Open(const char* iEditor)
    {
        // Filter and Show both go through this editor, so Open has to come first. A test that
        // opens twice on the same page needs the page empty again.
        _editor = Make<ZYNEditorManager>()->CreateEditor(iEditor);
        _window->SetRectDimensions({.width = 640, .height = 480});
        _window->Attach4Sides(_page);
        _page->SetGridColumnResizable(0);
        _page->SetGridRowResizable(0);
        _editor->BuildEditorFrame(_page);
        _window->SetShown(true);
    }

    /// What the editor accepts of those objects, selected.
    ZYNListValZYNBaseUnknown_var Filter(const std::vector<const char*>& iIds) const
    {
        ZYNListValZYNBaseUnknown_var selected;
        for (const char* const id : iIds)
            selected.Append(Make<ZYNPathElement>(Navigate(id)));
        ZYNListValZYNBaseUnknown_var accepted;
        // The accepted list starts empty, so its size is the number of objects that the editor let
        // through.
        _editor->FilterObjects(accepted, &selected);
        return accepted;
    }

    void Show(const std::vector<const char*>& iIds) const
    {
        // Objects that the filter refuses do not reach the editor; if it refuses them all, the
        // editor is given an empty list.
        _editor->SetEditedObjects(Filter(iIds));
        RunUntilIdle();
    }

    // The page takes the window as its parent, so the window must stay declared before it.
    ZYNDlgDialog* _window = new ZYNDlgDialog(ZYNGetMainWindow(), "Sheet");
    ZYNEditorPage* _page = new ZYNEditorPage(_window, "1");
    ZYNIEditProperties_var _editor;
};

class VersionEditor : public ViewingEditorTest
{
protected:
    static constexpr const char* kMajor = "Major Versions";
    static constexpr const char* kMinor = "Minor Versions";

    VersionEditor()
    {
        // The attributes are defined in another order than the one the lists show by default, and
        // the maturity's label differs from its stored value, so a test can tell which of the two
        // is used.
        Define({.name = "Lever",
                .attributes = {{.name = "Remark"},
                               {.name = "Maturity", .valueLabels = {{"inWork", "In work"}}},
                               {.name = "Title", .masks = {ZYNMask::Browse, ZYNMask::VersionList}},
                               {.name = "V_order", .masks = {ZYNMask::VersionList}}}});
        // The id holds the version: "B2" becomes major "B" and minor "2" of "lever". That gives A
        // two minor versions, B three and C one.
        for (const std::string id : {"A1", "A2", "B1", "B2", "B3", "C1"})
            CreateLever(id, {"lever", id.substr(0, 1), id.substr(1)});
    }

    static void CreateLever(const ZYNString& iId, const ZYNPLMVersion& iVersion)
    {
        // The title repeats the id, so the first cell of a line tells which version it stands for.
        Create({.id = iId, .type = "Lever", .values = {{"Title", iId}, {"Maturity", "inWork"}}, .version = iVersion});
    }

    void Open() { ViewingEditorTest::Open("ZYNImmQELVersionProperties"); }

    ZYNDlgList& List(std::string_view iFrame) const
    {
        // Both frames hold a list named "Results", so the search goes through the frame first.
        return *FindCommand<ZYNDlgList>(*FindCommand(*_page, iFrame), "Results");
    }

    /// The first cell of each line, with a star when it is selected.
    std::vector<std::string> Lines(std::string_view iFrame) const
    {
        const ZYNDlgList& list = List(iFrame);
        std::vector<std::string> lines;
        for (int line = 0; line < list.GetLineCount(); ++line)
            lines.push_back(std::string(list.GetText(line)) + (list.GetSelectedLines().Contains(line) ? "*" : ""));
        return lines;
    }

    void ClickLine(std::string_view iFrame, int iLine, Qt::KeyboardModifiers iModifiers = {}) const
    {
        // Item rectangles are in the coordinates of the viewport, which is also the widget that
        // receives the mouse in a Qt scroll area. The click therefore goes there and not to the
        // tree itself.
        auto& view = dynamic_cast<QTreeWidget&>(*List(iFrame).GetNative());
        const QPoint place(20, view.visualItemRect(view.topLevelItem(iLine)).center().y());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, iModifiers, place);
        RunUntilIdle();
    }

    static ZYNString SelectedId()
    {
        return ZYNComponentId(Selection().GetElements()[1]->GetLeaf()).GetPLMID().GetKey();
    }
};

// A major version is represented by its last minor one, except that the edited object's major
// shows the object itself: B2 stands for B although B3 exists.
TEST_F(VersionEditor, PreselectsTheObjectsOwnVersionOnce)
{
    CreateInstance("B2.1", CreatePart("owner"), "B2");
    Open();
    Show({"B2.1"});
    SaveScreenshot(*_window->GetNative(), "versions");
    EXPECT_THAT(Lines(kMajor), ElementsAre("A2", "B2*", "C1"));
    EXPECT_THAT(Lines(kMinor), ElementsAre("B1", "B2*", "B3"));

    ClickLine(kMajor, 0);
    EXPECT_THAT(Lines(kMinor), ElementsAre("A1", "A2"));
    // Coming back to B lists its minor versions without a star, because the preselection is made
    // once for each set of edited objects.
    ClickLine(kMajor, 1);
    EXPECT_THAT(Lines(kMinor), ElementsAre("B1", "B2", "B3"));

    // A click with Control takes the selection off the current line, which leaves nothing to
    // validate until new objects are shown.
    ClickLine(kMajor, 1, Qt::ControlModifier);
    EXPECT_FALSE(IsEditable("OK"));
    Show({"A1"});
    EXPECT_TRUE(IsEditable("OK"));
    // Now A is represented by the edited A1 instead of A2, and B falls back to its last version,
    // B3.
    EXPECT_THAT(Lines(kMajor), ElementsAre("A1*", "B3", "C1"));
}

TEST_F(VersionEditor, PutsTheRevisionsAndTheMaturityAfterWhatNamesAVersion)
{
    Open();
    Show({"B2"});
    EXPECT_THAT(List(kMinor).GetColumnTitles(),
                ElementsAre("Title", "Revision", "Minor revision", "Maturity", "Remark"));
    EXPECT_EQ(List(kMinor).GetText(2, 2), "3");
    EXPECT_EQ(List(kMinor).GetText(2, 3), "In work");

    // The fact is set while the editor is open and takes effect at the next Show. The attributes
    // then keep the order of their definition, with the revisions behind them. V_order gets no
    // column either way.
    Session().SetFact(ZYNSessionFact::kColumnsAsDefined, true);
    Show({"B2"});
    EXPECT_THAT(List(kMinor).GetColumnTitles(),
                ElementsAre("Remark", "Maturity", "Title", "Revision", "Minor revision"));
}

TEST_F(VersionEditor, ShowsTheListsThatTheObjectHasVersionsFor)
{
    CreateLever("major", {.major = "A"});
    CreateLever("minor", {.minor = "1"});
    Open();

    Show({"major"});
    EXPECT_TRUE(IsOnScreen(kMajor));
    EXPECT_FALSE(IsOnScreen(kMinor));

    Show({"minor"});
    EXPECT_FALSE(IsOnScreen(kMajor));
    EXPECT_THAT(Lines(kMinor), ElementsAre("minor*"));

    // With two objects there is no single history to list, so neither list is shown.
    Show({"A1", "B1"});
    EXPECT_FALSE(IsOnScreen("Results"));
}

TEST_F(VersionEditor, GivesTheSelectionBackWhenItIsValidatedOrClosed)
{
    for (const bool validated : {true, false}) {
        SelectResult("B2");
        Open();
        Show({"B2"});
        EXPECT_EQ(SelectedId(), "B2");
        ClickLine(kMinor, 2);
        EXPECT_EQ(SelectedId(), "B3");

        // The condition is the loop's flag; wantsObjects is merely declared here to limit its
        // scope.
        if (bool wantsObjects = false; validated) {
            // Validation asks for the edited objects again through the flag, and the test answers
            // with Show, as the owner of the editor would.
            _editor->ValuePropertyOnOK(wantsObjects);
            EXPECT_TRUE(wantsObjects);
            Show({"B2"});
        } else {
            _editor->CloseEditor();
        }
        EXPECT_EQ(SelectedId(), "B2");
        // Takes away the frame that this round built, so that the next Open starts on an empty
        // page.
        _page->GetOnlyChild()->Discard();
    }
}

TEST_F(VersionEditor, ReportsAHistoryThatCannotBeReadAndKeepsItsLists)
{
    // A version of a type that nobody knows fails the history; one of an unrelated type, the read of the records.
    CreateLever("odd-A1", {"odd", "A", "1"});
    Session().GetStore().Create({{.id = "odd-A2", .type = "Unheard", .version = {"odd", "A", "2"}}}).Require();
    CreateLever("mixed-A1", {"mixed", "A", "1"});
    Create({.id = "mixed-A2", .type = "TestPart", .version = {"mixed", "A", "2"}});
    Open();
    // The first pair settles the element type of the list, which lets the second be written as
    // plain braces.
    for (const auto& [broken, reason] : {std::pair("odd-A1", "Unheard"), {"mixed-A1", "mixed-A2"}}) {
        // Fills the lists with a readable history first, so that there is something to keep when
        // the next one fails.
        Show({"B2"});
        Show({broken});
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason))) << broken;
        // With a history that was read, this click would list A1 and A2; after the failure the
        // minor versions of B stay.
        ClickLine(kMajor, 0);
        EXPECT_THAT(Lines(kMinor), ElementsAre("B1", "B2*", "B3")) << broken;
    }
}

TEST_F(VersionEditor, NeverUsesThePageThatARecordingHasBarred)
{
    ZYNRecord::StartCapture();
    BlockingBoxes boxes;
    Open();
    Show({"B2"});
    Show({"B2"});
    _editor->CloseEditor();
    // Opening, showing twice and closing give a single message, and nothing is built on the page.
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("This command is not available in YRT mode."));
    EXPECT_EQ(_page->GetChildCount(), 0);

    // The capture is not stopped in this test; the variable alone makes the editor usable again.
    const ScopedVariable enabled("ENABLE_MINOR_EDITPROP");
    Open();
    Show({"B2"});
    EXPECT_THAT(Lines(kMajor), ElementsAre("A2", "B2*", "C1"));
}

TEST_F(VersionEditor, AcceptsWhatMayBeVersioned)
{
    SetFact("A1", ZYNPLMFact::kUnavailableCommands, "ZYNPLMVersioningCmd");
    CreateInstance("A1.1", CreatePart("owner"), "A1");
    SetFact(CreateInstance("B1.1", "owner", "B1"), ZYNPLMFact::kWithoutInstanceTab);
    Open();
    // One is refused for a command barred on the version itself, one as an instance of that
    // version, and one for a fact on the instance, although its reference B1 is accepted below.
    EXPECT_EQ(Filter({"A1", "A1.1", "B1.1"}).Size(), 0);
    // Duplicates are not merged: the same object twice counts as two.
    EXPECT_EQ(Filter({"B1", "B1"}).Size(), 2);

    Session().SetFact(ZYNSessionFact::kOlderVersioning, true);
    EXPECT_EQ(Filter({"B1"}).Size(), 0);
}

using PreviewEditor = ViewingEditorTest;

TEST_F(PreviewEditor, AcceptsARepresentationOfTheDesignAlone)
{
    Define({.name = "Sketch", .parent = ZYNPLMTypeName::kRepReference, .attributes = {{.name = "V_discipline"}}});
    Open("ZYNImmQELPreviewProperties");

    // The comparison is exact, so "design" is refused where "Design" passes.
    const std::pair<const char*, int> cases[] = {
        {"Design", 1}, {"Default", 1}, {"", 1}, {"design", 0}, {"Drafting", 0}};
    for (const auto& [discipline, accepted] : cases) {
        const ZYNString id = Create({.type = "Sketch", .values = {{"V_discipline", discipline}}});
        EXPECT_EQ(Filter({id.CStr()}).Size(), accepted) << discipline;
    }
    EXPECT_EQ(Filter({CreateShape("shape", CreatePart("part")).CStr(), "shape.1"}).Size(), 2);
}

TEST_F(PreviewEditor, ShowsASingleObject)
{
    CreateInstance("part.1", CreatePart("owner"), CreatePart("part"));
    Open("ZYNImmQELPreviewProperties");

    Show({"part"});
    SaveScreenshot(*_window->GetNative(), "preview");
    EXPECT_EQ(TextOf("Preview"), "part (Test part)");
    Show({"part.1"});
    EXPECT_THAT(TextOf("Preview"), HasSubstr("part.1"));
    // Several objects empty the preview but leave its frame in place, still as the page's one
    // child.
    Show({"part", "owner"});
    EXPECT_EQ(TextOf("Preview"), "");
    EXPECT_EQ(_page->GetChildCount(), 1);
}

} // namespace
