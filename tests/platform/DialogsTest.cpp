/*
 * Tests the dialog widgets in a real window, from layout and titles to editing, selection and
 * destruction. A test builds its widgets under the shared dialog, registers words for the events
 * it cares about, shows the dialog and then acts as the user would. The words collect in one list
 * that is emptied each time it is read, so a check covers the events since the previous one. Many
 * tests also change widgets from code to prove that such changes stay unannounced. The date field
 * has a fixture of its own on top of this one.
 */
#include "tests/support/Screen.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Date.h"
#include "platform/dialogs/List.h"
#include "platform/dialogs/Menu.h"
#include "platform/screen/Screen.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Justify = ZYNDlgJustify;
using Style = ZYNDlgStyle;

class Dialogs : public testing::Test
{
protected:
    void Show()
    {
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
        RunUntilIdle();
    }

    /// Notes that word whenever the event reaches the dialog, or is sent by the given command.
    void Listen(ZYNEvent iEvent, std::string iWord, ZYNCommand* iSender = nullptr)
    {
        // The word is captured by value, so it stays valid for as long as the callback is
        // registered.
        dialog->AddAnalyseNotificationCB(iSender, iEvent, [this, iWord] { _heard.push_back(iWord); });
    }

    // Reading empties the list, so each check starts from the one before it.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }
    QWidget& Window() const { return *dialog->GetNative(); }

    QRect AreaOf(const ZYNDialog* iWidget) const
    {
        // Positions are relative to the window, which makes widgets with different parents
        // comparable.
        return {iWidget->GetNative()->mapTo(&Window(), QPoint()), iWidget->GetNative()->size()};
    }

    /// A label and an editor, nested as the rows of an attribute page are.
    static std::pair<ZYNDlgLabel*, ZYNDlgEditor*> AddRow(ZYNDlgFrame* ioPage, int iRow, const ZYNString& iName,
                                                         Style iStyle = Style::None)
    {
        // The editor and its caption each sit in a small frame of their own, in columns 1 and 0 of
        // the page. Lining up is therefore the work of the page's grid and not of a grid that both
        // share.
        auto* const row = new ZYNDlgFrame(ioPage, "Row" + iName, Style::PlainFrame);
        auto* const editor = new ZYNDlgEditor(row, iName, iStyle);
        auto* const caption = new ZYNDlgFrame(ioPage, "Caption" + iName, Style::Compact);
        auto* const label = new ZYNDlgLabel(caption, iName, Style::Compact);
        row->SetGridColumnResizable(0);
        editor->PlaceAt(0, 0);
        label->PlaceAt(0, 0);
        row->PlaceAt(iRow, 1, Justify::FillWidth);
        caption->PlaceAt(iRow, 0, Justify::Caption);
        return {label, editor};
    }

private:
    std::vector<std::string> _heard;
    // Declared before the dialog, because members are built in that order and the dialog needs the
    // runtime.
    ZYNRuntime _runtime;

protected:
    ZYNDlgDialog* const dialog = new ZYNDlgDialog(nullptr, "Dialog", Style::OKAndCancel);
};

TEST_F(Dialogs, PageIsTidyWhateverIsDeclaredResizable)
{
    auto* const tabs = new ZYNDlgTabContainer(dialog, "Tabs");
    auto* const page = new ZYNDlgTabPage(tabs, "Page", Style::Grid);
    auto* const container = new ZYNDlgContainer(page, "Container", Style::Grid);
    auto* const frame = new ZYNDlgFrame(container, "Frame", Style::PageFrame);
    page->SetTitle("Part");
    page->Attach4Sides(container);
    for (const int position : {0, 1}) {
        // Rows and columns 0 and 1 are all declared resizable, yet the checks below expect the
        // rows packed at the top and the captions' column no wider than its longest text.
        frame->SetGridRowResizable(position);
        frame->SetGridColumnResizable(position);
    }
    // Row 3000 leaves a huge gap in the numbering. Empty rows take no space, so Notes still ends
    // within the first 200 pixels.
    const auto [notesLabel, notes] = AddRow(frame, 3000, "Notes", Style::MultiLine);
    const auto [nameLabel, name] = AddRow(frame, 0, "Name");
    const auto [longLabel, second] = AddRow(frame, 1, "A much longer caption");
    dialog->SetRectDimensions({0, 0, 700, 500});
    Show();
    SaveScreenshot(Window(), "classic-page");

    // The labels have different lengths and different parents, but start at the same place, as do
    // the editors.
    EXPECT_EQ(AreaOf(nameLabel).left(), AreaOf(longLabel).left());
    EXPECT_EQ(AreaOf(name).left(), AreaOf(notes).left());
    EXPECT_NEAR(AreaOf(nameLabel).center().y(), AreaOf(name).center().y(), 1);
    EXPECT_LT(AreaOf(second).left() - AreaOf(longLabel).right(), 12);
    // The editors fill the width: the right edge is within 30 pixels of the 700 that the window is
    // given.
    EXPECT_GT(AreaOf(name).right(), 670);
    EXPECT_LT(AreaOf(second).top() - AreaOf(name).bottom(), 8);
    EXPECT_LT(AreaOf(notes).bottom(), 200);

    Focus(*name->GetNative());
    Press(*name->GetNative(), Qt::Key_Tab);
    EXPECT_TRUE(second->GetNative()->hasFocus());
}

TEST_F(Dialogs, LongPageScrollsOnceInsideAWindowThatFitsTheScreen)
{
    auto* const page = new ZYNDlgTabPage(new ZYNDlgTabContainer(dialog, "Tabs"), "Page");
    auto* const frame = new ZYNDlgFrame(new ZYNDlgContainer(page, "Container"), "Frame", Style::PageFrame);
    AddRow(frame, 0, "First");
    Show();
    // These rows arrive when the window is already on the screen, so it has to adapt to content
    // that grows from 1 row to 60.
    for (int row = 1; row < 60; ++row)
        AddRow(frame, row, "More");
    RunUntilIdle();

    EXPECT_LT(Window().height(), 700);
    // The page scrolls and the container inside it does not, so the user never meets two scroll
    // bars for one list of rows.
    EXPECT_GT(Find<QScrollArea>("Page").verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Find<QScrollArea>("Container").verticalScrollBar()->maximum(), 0);
}

TEST_F(Dialogs, ContainersInAContainerStayPacked)
{
    auto* const outer = new ZYNDlgContainer(dialog, "Outer");
    const auto addBlock = [&] {
        // Each block is a container in a container, with a single row. The spare height of the
        // window must not be shared out between the two blocks.
        auto* const frame = new ZYNDlgFrame(new ZYNDlgContainer(outer, "Inner"), "Frame", Style::PlainFrame);
        return AddRow(frame, 0, "Name").second;
    };
    const ZYNDlgEditor* const first = addBlock();
    const ZYNDlgEditor* const second = addBlock();
    dialog->SetRectDimensions({0, 0, 400, 500});
    Show();
    EXPECT_LT(AreaOf(second).top() - AreaOf(first).bottom(), 8);
}

TEST_F(Dialogs, AttachmentsAreRowsAndColumns)
{
    // Created in the reverse of their places, so that the order on the screen can come from the
    // attachments alone.
    auto* const last = new ZYNDlgEditor(dialog, "Last");
    auto* const first = new ZYNDlgEditor(dialog, "First");
    auto* const check = new ZYNDlgCheckButton(dialog, "Check", Style::Compact);
    // The two numbers are the lines that bound a cell: 1 to 2 is the first column, 2 to 3 the
    // second.
    dialog->AttachColumns(check, 1, 2);
    dialog->AttachRows(check, 1, 2);
    // The loop declares its own counter next to the range: First gets row 1, beside the check
    // button, and Last gets row 2.
    for (int row = 1; ZYNDialog * editor : {first, last}) {
        dialog->AttachRows(editor, row, row + 1);
        dialog->AttachColumns(editor, 2, 3);
        ++row;
    }
    dialog->SetRectDimensions({0, 0, 600, 300});
    Show();

    EXPECT_LT(AreaOf(first).left(), 100);
    EXPECT_EQ(AreaOf(last).left(), AreaOf(first).left());
    EXPECT_LT(AreaOf(first).bottom(), AreaOf(last).top());

    // Without its attachment the editor loses its cell and ends up below those that still have
    // one.
    dialog->ResetAttachment(first);
    RunUntilIdle();
    EXPECT_LT(AreaOf(last).bottom(), AreaOf(first).top());
}

TEST_F(Dialogs, FrameStyleDecidesTitleAndBorder)
{
    auto* const boxed = new ZYNDlgFrame(dialog, "Boxed", Style::Grid);
    auto* const headed = new ZYNDlgFrame(dialog, "Headed", Style::NoBorder | Style::Grid);
    auto* const plain = new ZYNDlgFrame(dialog, "Plain", Style::PlainFrame);
    auto* const compact = new ZYNDlgFrame(dialog, "Compact", Style::Compact);
    for (ZYNDlgFrame* frame : {boxed, headed, plain, compact}) {
        // All four get a title, but just the first two show it: one in a group box, the other as a
        // heading without a border.
        frame->SetTitle(frame->GetName());
        new ZYNDlgEditor(frame, "Editor");
    }
    Show();
    SaveScreenshot(Window(), "classic-frames");

    EXPECT_EQ(Find<QGroupBox>("Boxed").title(), "Boxed");
    ASSERT_EQ(FindAll("Heading").size(), 1u);
    EXPECT_EQ(TextOf(Find("Heading")), "Headed");
    // The heading is not counted among the frame's children; the editor is the one child.
    EXPECT_EQ(headed->GetChildCount(), 1);
    // Frames of these two styles have no native widget of their own, so code that asks for one
    // must expect null.
    EXPECT_FALSE(plain->GetNative() || compact->GetNative());
}

TEST_F(Dialogs, ContentBuiltOffTheScreenMovesIntoAWindow)
{
    auto* const page = new ZYNDlgTabPage(new ZYNDlgTabContainer(new ZYNDlgDocument("Main"), "Tabs"), "Page");
    auto* const frame = new ZYNDlgFrame(page, "Frame", Style::PageFrame);
    // The handle keeps the label object alive beyond the discarding of its frame, which the end of
    // the test relies on.
    const ZYNHandle<ZYNDlgLabel> label = AddRow(frame, 0, "Name").first;
    Show();
    EXPECT_FALSE(IsOnScreen("Name"));

    // The frame lies inside the page, so the move would put the page inside its own descendant; it
    // is refused.
    EXPECT_FALSE(page->Reparent(frame));
    ASSERT_TRUE(page->GetOnlyChild()->Reparent(dialog));
    // The old tabs can go as soon as the frame has moved out, and its content goes on working in
    // the dialog.
    page->GetParent()->Discard();
    RunUntilIdle();
    EXPECT_EQ(frame->GetFatherWindow(), dialog);
    EXPECT_TRUE(IsEditable("Name"));

    // The state of the frame reaches the editor inside it.
    frame->SetSensitivity(ZYNDlgSensitivity::Insensitive);
    EXPECT_FALSE(IsEditable("Name"));

    frame->Discard();
    EXPECT_FALSE(IsOnScreen("Name"));
    RunUntilIdle();
    // The label's widget is gone, but calls on the object must still be harmless and must not
    // bring anything back to the screen.
    label->SetTitle("still a valid object");
    label->PlaceAt(1, 1);
    EXPECT_FALSE(IsOnScreen("Name"));
}

TEST_F(Dialogs, PagesAreReorderedHiddenAndChosen)
{
    auto* const tabs = new ZYNDlgTabContainer(dialog, "Tabs");
    for (const char* name : {"A", "B", "C"})
        new ZYNDlgEditor(new ZYNDlgTabPage(tabs, name), ZYNString("In") + name);
    tabs->FindTabPage("C")->SetTitle("R&D");
    Listen(ZYNDlgEditor::kModified, "edit");
    Listen(ZYNDlgTabContainer::kPageSelected, "page");

    // The argument must name each page exactly once: a repeated index or a list that is too short
    // is refused.
    EXPECT_FALSE(tabs->SwitchPages({2, 2, 1}));
    EXPECT_FALSE(tabs->SwitchPages({1, 0}));
    // Each number is the old index of the page that moves there, so {2, 0, 1} turns A, B, C into
    // C, A, B.
    ASSERT_TRUE(tabs->SwitchPages({2, 0, 1}));
    Show();
    auto& native = Find<QTabWidget>("Tabs");
    // Qt takes a single "&" in a tab's text as the mark of a shortcut, so the title's own one has
    // to be doubled.
    EXPECT_EQ(native.tabText(0), "R&&D");
    EXPECT_TRUE(IsOnScreen("InC"));

    // Hiding the selected page moves the selection to the next one, A, at index 1. The user did
    // not ask for it, so no event is sent.
    tabs->GetTabPage(0)->SetVisibility(ZYNDlgVisibility::Hidden);
    RunUntilIdle();
    EXPECT_EQ(tabs->GetSelectedPage(), 1);
    EXPECT_THAT(Heard(), IsEmpty());

    Type("InA", "x");
    // Moves from A to B. The text typed in A is finished before the page change is told.
    Press(*native.tabBar(), Qt::Key_Right);
    EXPECT_THAT(Heard(), ElementsAre("edit", "page"));
    EXPECT_TRUE(IsOnScreen("InB"));

    tabs->FindTabPage("B")->Discard();
    RunUntilIdle();
    // The hidden page still counts, although A is the one that can be seen.
    EXPECT_EQ(tabs->GetPageCount(), 2);
    EXPECT_TRUE(IsOnScreen("InA"));
}

TEST_F(Dialogs, TitlesComeFromCatalogsAndHelpEndsWithTheLongHelp)
{
    auto* const calendar = new ZYNPLMDlgDate(dialog, "Calendar");
    auto* const frame = new ZYNDlgFrame(calendar, "Frame", Style::PlainFrame);
    EXPECT_EQ(calendar->GetTitle(), "Select a Date");
    // A label without an entry in a catalog shows its name, and does so as plain text even when it
    // looks like markup.
    EXPECT_EQ((new ZYNDlgLabel(frame, "Today"))->GetTitle(), "Today");
    EXPECT_EQ(TextOf(*(new ZYNDlgLabel(frame, "<b>Unknown</b>"))->GetNative()), "<b>Unknown</b>");
    // A frame, unlike a label, does not fall back on its name.
    EXPECT_EQ(frame->GetTitle(), "");

    auto* const editor = new ZYNDlgEditor(frame, "Editor");
    editor->SetShortHelp("Text");
    // Given to the parent, and after the editor was made, it still ends the editor's tooltip,
    // behind an empty line.
    frame->SetLongHelp("As stamped on the part");
    EXPECT_EQ(editor->GetTooltip(), "Text\n\nAs stamped on the part");
}

TEST_F(Dialogs, EditorAnnouncesFinishedEditsOnly)
{
    auto* const editor = new ZYNDlgEditor(dialog, "Editor");
    new ZYNDlgPushButton(dialog, "Button");
    std::vector<std::string> keys;
    editor->SetInputCallback([&](const ZYNUnicodeString& iText) { keys.emplace_back(iText.View()); });
    editor->SetMaxCharacterWidth(3);
    // The limit of 3 characters binds the user's typing; a text set from code is kept whole.
    editor->SetText(" longer than the limit ");
    Listen(ZYNDlgEditor::kModified, "edit");
    Listen(ZYNDlgPushButton::kActivated, "button");
    Show();

    Focus(FindField("Editor"));
    Listen(ZYNDlgEditor::kFocusLost, "left");
    Focus(FindField("Button"));
    // Passing through the field without typing loses the focus but is not an edit, and the
    // overlong text is not cut either.
    EXPECT_THAT(Heard(), ElementsAre("left"));
    EXPECT_EQ(editor->GetText(), " longer than the limit ");

    Type("Editor", "abcd");
    // The callback may also see other texts, such as the one that the typing replaces, so just
    // these three are required. The "d" is refused by the limit.
    EXPECT_THAT(keys, testing::IsSupersetOf({"a", "ab", "abc"}));
    Click("Button");
    // The edit is finished by the loss of focus that the click causes, so the button's own event
    // comes last and its handler finds the new text.
    EXPECT_THAT(Heard(), ElementsAre("edit", "left", "button"));
    EXPECT_EQ(editor->GetText(), "abc");
}

TEST_F(Dialogs, EditorKeepsLinesAndRefusesWhatIsNoNumber)
{
    auto* const lines = new ZYNDlgEditor(dialog, "Lines", Style::MultiLine | Style::ReadOnly);
    auto* const count = new ZYNDlgEditor(dialog, "Count", Style::Integer);
    auto* const mass = new ZYNDlgEditor(dialog, "Mass", Style::Real);
    lines->SetLine("b");
    lines->SetLine("c");
    lines->SetLine("a", 0);
    lines->ClearLine(1);
    count->SetText("7");
    mass->SetText("0.1");
    Listen(ZYNDlgEditor::kModified, "edit");
    Show();
    EXPECT_EQ(TextOf("Lines"), "a\nc");
    EXPECT_FALSE(IsEditable("Lines"));

    // A fraction, a letter, and a value one above the largest signed 32-bit number are all
    // refused, and the old text comes back.
    for (const char* text : {"1.5", "x", "2147483648"})
        Enter("Count", text);
    Enter("Mass", "2kg");
    EXPECT_EQ(count->GetText(), "7");
    EXPECT_EQ(TextOf("Mass"), "0.1");
    EXPECT_THAT(Heard(), IsEmpty());

    // The callback takes the place of the check for a number: "2kg" now passes and "3" does not.
    mass->SetVerifyCallback([](const ZYNUnicodeString& iText) { return iText.EndsWith("kg"); });
    Enter("Mass", "2kg");
    Enter("Mass", "3");
    EXPECT_EQ(TextOf("Mass"), "2kg");
    EXPECT_THAT(Heard(), ElementsAre("edit"));
}

TEST_F(Dialogs, ComboAnnouncesTheUserAndKeepsAnEditThatItsCallbackCut)
{
    auto* const combo = new ZYNDlgCombo(dialog, "Combo", Style::DropDown | Style::Editable);
    combo->SetLine("Steel");
    combo->SetLine("Tin", 128);
    combo->SetLine("Brass", 0);
    combo->SetLine("Zinc", 2, ZYNDlgLineMode::Replace);
    // Changes the text from within the notification about that text. The user's edit must still be
    // reported at the end, with "Lead" as its result.
    combo->SetInputCallback([combo](const ZYNUnicodeString& iText) {
        if (iText.GetLengthInChar() > 4)
            combo->SetField(iText.SubString(0, 4));
    });
    Listen(ZYNDlgCombo::kSelected, "selected");
    Listen(ZYNDlgCombo::kEdited, "edited");
    Listen(ZYNDlgCombo::kModified, "modified");
    // Selecting from code sends no event, although all three are listened to.
    combo->SetSelect(0);
    Show();
    EXPECT_THAT(LinesOf("Combo"), ElementsAre("Brass", "Steel", "Zinc"));
    EXPECT_THAT(Heard(), IsEmpty());

    Choose("Combo", "Zinc");
    EXPECT_EQ(combo->GetSelect(), combo->FindLine("Zinc"));
    // A choice and a typed text each have an event of their own, and both are followed by the
    // common one.
    EXPECT_THAT(Heard(), ElementsAre("selected", "modified"));

    Enter("Combo", "Leaden");
    EXPECT_EQ(combo->GetField(), "Lead");
    EXPECT_THAT(Heard(), ElementsAre("edited", "modified"));
}

TEST_F(Dialogs, ReadOnlyComboStaysSoWhenMadeSensitive)
{
    auto* const combo = new ZYNDlgCombo(dialog, "Combo", Style::DropDown | Style::Editable | Style::ReadOnly);
    // Read-only is part of the style, so making the widget sensitive does not lift it.
    combo->SetSensitivity(ZYNDlgSensitivity::Sensitive);
    Show();
    EXPECT_FALSE(IsEditable("Combo"));
}

TEST_F(Dialogs, SpinnerOfWholeNumbersShowsEveryDigitAndKeepsItsRange)
{
    auto* const spinner = new ZYNDlgSpinner(dialog, "Spinner");
    spinner->UseWholeNumbers();
    spinner->SetValue(1000000);
    Listen(ZYNDlgSpinner::kModified, "edit");
    Show();

    // The first is no whole number and the second lies below the signed 32-bit range. Both are
    // dropped without an event.
    Enter("Spinner", "3.5");
    Enter("Spinner", "-3000000000");
    EXPECT_EQ(TextOf("Spinner"), "1000000");
    Press(FindField("Spinner"), Qt::Key_Up);
    EXPECT_EQ(spinner->GetValue(), 1000001);
    // One event, for the step with the arrow key; the refused entries did not add to it.
    EXPECT_THAT(Heard(), ElementsAre("edit"));
}

TEST_F(Dialogs, RadioButtonsExcludeTheirSiblingsOnly)
{
    auto* const frame = new ZYNDlgFrame(dialog, "Frame", Style::PlainFrame);
    auto* const yes = new ZYNDlgRadioButton(frame, "Yes");
    auto* const no = new ZYNDlgRadioButton(frame, "No");
    // Has another parent than Yes and No, so it keeps its own state when they exclude each other.
    auto* const other = new ZYNDlgRadioButton(dialog, "Other");
    auto* const check = new ZYNDlgCheckButton(dialog, "Check");
    other->SetState(ZYNDlgState::Checked);
    yes->SetState(ZYNDlgState::Checked);
    Listen(ZYNDlgToggle::kModified, "click");
    Show();

    Click("No");
    // The button is already on, so nothing changes, but the click is still announced. With two
    // clicks on the check button, that makes the four events below.
    Click("No");
    Click("Check");
    EXPECT_FALSE(yes->IsChecked());
    EXPECT_TRUE(no->IsChecked() && other->IsChecked() && check->IsChecked());
    Click("Check");
    EXPECT_EQ(check->GetState(), ZYNDlgState::Unchecked);
    EXPECT_EQ(Heard().size(), 4u);
}

TEST_F(Dialogs, ListAnnouncesTheUsersSelection)
{
    auto* const list = new ZYNDlgList(dialog, "List");
    list->SetColumnTitles({"Name", "Revision"});
    list->AddLine({"Bracket", "A"});
    list->AddLine({"Bracket", "B"});
    Listen(ZYNDlgList::kSelected, "selected");
    list->SetSelectedLines({0, 7});
    Show();
    EXPECT_THAT(list->GetSelectedLines(), ElementsAre(0));

    Press(Find<QTreeWidget>("List"), Qt::Key_Down);
    EXPECT_THAT(list->GetSelectedLines(), ElementsAre(1));
    EXPECT_EQ(list->GetText(1, 1), "B");
    // Clearing removes the selected line as well, which is not announced; the one event is from
    // the arrow key.
    list->ClearLines();
    EXPECT_THAT(Heard(), ElementsAre("selected"));
}

TEST_F(Dialogs, MenuOfABareFrameOpensOnItsLabel)
{
    auto* const frame = new ZYNDlgFrame(dialog, "Frame", Style::Compact);
    // The compact frame has no native widget that could receive the right click, so its menu must
    // open from the label inside.
    QWidget& label = *(new ZYNDlgLabel(frame, "Label"))->GetNative();
    auto* const menu = new ZYNDlgContextualMenu(frame, "Menu");
    Listen(ZYNDlgPushItem::GetMenuIActivateNotification(), "copy", new ZYNDlgPushItem(menu, "Copy"));
    auto* const paste = new ZYNDlgPushItem(menu, "Paste");
    // The item is hidden while the menu is opening, so a callback can still decide what the user
    // gets to see.
    dialog->AddAnalyseNotificationCB(menu, ZYNDlgContextualMenu::kOpening, [paste] { paste->SetShown(false); });
    Show();

    EXPECT_THAT(ContextMenuOf(label), ElementsAre("Copy"));
    PickFromContextMenu(label, "Copy");
    EXPECT_THAT(Heard(), ElementsAre("copy"));
}

TEST_F(Dialogs, EnterEscapeAndClosingAreOnlyAnnounced)
{
    new ZYNDlgPushButton(dialog, "Button");
    new ZYNDlgEditor(dialog, "Editor");
    Listen(ZYNDlgEditor::kModified, "edit");
    Listen(ZYNDlgPushButton::kActivated, "button");
    Listen(ZYNDlgDialog::kOK, "ok", dialog);
    Listen(ZYNDlgDialog::kCancel, "cancel", dialog);
    Listen(ZYNDlgDialog::kWindowClose, "close", dialog);
    EXPECT_FALSE(IsOnScreen("Dialog"));
    Show();

    Type("Editor", "a");
    // Return finishes the edit before it announces OK. Escape follows with nothing left to finish,
    // so it adds just "cancel".
    Press(FindField("Editor"), Qt::Key_Return);
    Press(FindField("Editor"), Qt::Key_Escape);
    Type("Editor", "b");
    Window().close();
    EXPECT_THAT(Heard(), ElementsAre("edit", "ok", "cancel", "edit", "close"));
    // The dialog does not hide itself on any of these events; that is up to whoever listens.
    EXPECT_TRUE(IsOnScreen("Dialog"));

    // With OK insensitive, Return has no effect. The edit of "b" was already announced at the
    // closing, so there is nothing else to hear.
    dialog->SetOKSensitivity(ZYNDlgSensitivity::Insensitive);
    Press(FindField("Editor"), Qt::Key_Return);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Dialogs, WidgetsMayBeDestroyedFromTheirOwnNotifications)
{
    auto* const combo = new ZYNDlgCombo(dialog, "Combo");
    auto* const editor = new ZYNDlgEditor(dialog, "Editor");
    combo->SetLine("One");
    dialog->AddAnalyseNotificationCB(combo, ZYNDlgCombo::kSelected, [combo] { combo->Destroy(); });
    dialog->AddAnalyseNotificationCB(editor, ZYNDlgEditor::kModified, [editor] { editor->Destroy(); });
    // After this callback the fixture's pointer must not be used again, so the last check finds
    // the dialog by its name.
    dialog->AddAnalyseNotificationCB(dialog, ZYNDlgDialog::kWindowClose, [this] { dialog->Destroy(); });
    Show();

    Choose("Combo", "One");
    Enter("Editor", "a");
    EXPECT_EQ(dialog->GetChildCount(), 0);
    Window().close();
    RunUntilIdle();
    EXPECT_FALSE(IsOnScreen("Dialog"));
}

TEST_F(Dialogs, BlockingBoxAnswersAndHoldsDestructionsBack)
{
    BlockingBoxes boxes;
    const ZYNWeakHandle<ZYNDialog> doomed = new ZYNDlgLabel(dialog, "Doomed");
    // The destruction is due at the next idle moment. The boxes below wait in a loop of their own,
    // which must not carry it out while their caller is still using its widgets.
    doomed->RequestDelayedDestruction();

    boxes.Answer("Yes");
    EXPECT_EQ(ZYNDlgNotify::Display(dialog, "Box", Style::Question, "<b>Commit?</b>", "Title"),
              ZYNDlgNotify::Answer::Yes);
    // The prepared answer was used up by the first box; a question without one gives No, and a
    // notice gives OK.
    EXPECT_EQ(ZYNDlgNotify::Display(dialog, "Box", Style::Question, "Again?", "Title"), ZYNDlgNotify::Answer::No);
    EXPECT_EQ(ZYNDlgNotify::Display(dialog, "Box", Style::Notice, "Done", "Title"), ZYNDlgNotify::Answer::OK);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("<b>Commit?</b>", "Again?", "Done"));
    EXPECT_TRUE(doomed);

    RunUntilIdle();
    EXPECT_EQ(dialog->GetChildCount(), 0);
}

class DateCombo : public Dialogs
{
protected:
    DateCombo()
    {
        // Completes a date that is entered without a time; it is set before the list is built.
        combo->SetDefaultTime(12, 0, 0);
        combo->Build();
        combo->SetDate(stored);
        // Registered after the date was set, so the list of events starts empty.
        Listen(ZYNDlgCombo::kModified, "modified");
        Show();
    }

    // The time differs from the default of 12:00, which shows whether the stored moment survived
    // or was rebuilt from the visible date.
    const ZYNTime stored = *ZYNTime::FromCivil({2100, 5, 1, 10, 30, 0});
    ZYNImmDateCombo* const combo = new ZYNImmDateCombo(dialog, "Date");
};

TEST_F(DateCombo, KeepsTheExactMomentUntilTheUserGivesAnother)
{
    EXPECT_EQ(TextOf("Date"), "2100-05-01");
    // February has no such day, so the entry is refused and the stored moment stays.
    Enter("Date", "2100-02-30");
    EXPECT_EQ(combo->GetDate(), stored);
    // The short format hid the time without losing it: 10:30 appears again, not 12:00.
    combo->SetFormat(ZYNTime::kDateAndTimeFormat);
    EXPECT_EQ(TextOf("Date"), "2100-05-01 10:30:00");
    EXPECT_THAT(Heard(), IsEmpty());

    Enter("Date", "1969-07-20");
    EXPECT_EQ(combo->GetDate(), ZYNTime::Parse("1969-07-20 12:00:00"));
    Choose("Date", "Today");
    EXPECT_EQ(TextOf("Date"), ZYNTime::Now().ConvertToString("%x 12:00:00"));
    Enter("Date", "");
    EXPECT_FALSE(combo->GetDate());
    // One each for the typed date, the choice of today and the clearing; the refused entry and the
    // change of format add none.
    EXPECT_EQ(Heard().size(), 3u);

    EXPECT_TRUE(combo->SetDate(ZYNTime()));
    EXPECT_EQ(TextOf("Date"), "");
}

TEST_F(DateCombo, LastLineOpensTheCalendar)
{
    // A selection from code is silent by default; it has to be announced to open the calendar.
    combo->SetSelect(combo->GetLineCount() - 1, ZYNDlgAnnounce::Yes);
    RunUntilIdle();
    SaveScreenshot(Find("Calendar"), "classic-calendar");
    EXPECT_EQ(Find<QCalendarWidget>("Month").selectedDate(), QDate(2100, 5, 1));
    // The search is limited to the calendar, because the dialog behind it has an OK button too.
    // Confirming the unchanged day keeps the exact moment and sends no event.
    Click(Find("OK", &Find("Calendar")));

    Choose("Date", "Calendar…");
    Enter("Day", "2100-06-02");
    // Escape drops the day just entered, so the stored moment stays.
    Press(Find("Calendar"), Qt::Key_Escape);
    EXPECT_FALSE(IsOnScreen("Calendar"));
    EXPECT_EQ(combo->GetDate(), stored);
    EXPECT_THAT(Heard(), IsEmpty());

    Choose("Date", "Calendar…");
    Type("Day", "2100-06-02");
    Press(FindField("Day"), Qt::Key_Return);
    // A new day does not keep the old 10:30; it gets the default time.
    EXPECT_EQ(combo->GetDate(), ZYNTime::FromCivil({2100, 6, 2, 12, 0, 0}));
    EXPECT_THAT(Heard(), ElementsAre("modified"));
}

TEST(ImmDate, ReadsSecondsOrADate)
{
    // A text of digits is read as seconds. This value is larger than a signed 32-bit number can
    // hold, so it also checks the width of the conversion.
    EXPECT_EQ(ZYNImmDate::ReadSecondsOrDate("4102444800"), ZYNTime(4102444800));
    EXPECT_EQ(ZYNImmDate::ReadSecondsOrDate("2024-05-01"), ZYNTime::FromCivil({2024, 5, 1}));
    EXPECT_FALSE(ZYNImmDate::ReadSecondsOrDate("soon"));
}

} // namespace
