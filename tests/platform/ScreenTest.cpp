/*
 * Puts widgets into a real window and checks their geometry, state, focus order, notifications and
 * lifetime. The fixture starts a runtime and opens a window with a grid; its helpers create a
 * widget and give it a cell at once, since a widget without a cell is not on screen. The checks
 * look widgets up by name, so a test gives each one its own name. Tests that need the window
 * itself reach it as the father of the grid's father.
 */
#include "tests/support/Screen.h"

#include "tests/support/WidgetWindow.h"

#include "platform/modeler/MainLoop.h"
#include "platform/screen/Screen.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/Graphics.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Screen : public testing::Test
{
protected:
    // Takes the grid as an argument, so that it also fills grids nested in the fixture's own.
    static ZYNVidCtlLineEditor* AddEditor(ZYNVidLayGrid* ioGrid, const char* iName, const ZYNGridCell& iCell)
    {
        auto* const editor = ZYNVidCtlLineEditor::CreateEditor(ioGrid, iName);
        ioGrid->SetConstraints(editor, iCell);
        return editor;
    }

    ZYNVidLayGrid* AddGrid(const ZYNGridCell& iCell)
    {
        auto* const inner = new ZYNVidLayGrid(_grid, "Inner");
        _grid->SetConstraints(inner, iCell);
        return inner;
    }

    ZYNVidCtlButton* AddButton(const char* iName, const ZYNGridCell& iCell)
    {
        auto* const button = ZYNVidCtlButton::CreateButton(_grid, iName);
        _grid->SetConstraints(button, iCell);
        return button;
    }

    // The rectangle is relative to the parent widget, so two places can be compared only under the
    // same parent.
    static QRect PlaceOf(const char* iName) { return Find(iName).geometry(); }

    // Initialised before the grid, whose window is opened under this runtime, and destroyed after
    // the tests are done with it.
    ZYNRuntime _runtime;
    ZYNVidLayGrid* _grid = OpenWidgetWindow();
};

TEST_F(Screen, EmptyRowsAndColumnsTakeNoRoomWhateverTheirWeight)
{
    AddEditor(_grid, "Near", {});
    AddEditor(_grid, "Far", {.column = 32767, .row = 32767, .columnSpan = 32767, .rowSpan = 32767});
    // Column 5 lies in the empty gap between 0 and 32767. If its weight counted, it would draw the
    // spare width away from the two editors.
    _grid->SetColumnWeight(5, 1);
    _grid->SetRowWeight(5, 1);

    // The bottom right of a QRect is its last pixel inside, so one pixel further is the first one
    // outside: the editors touch without a gap.
    EXPECT_EQ(PlaceOf("Far").topLeft(), PlaceOf("Near").bottomRight() + QPoint(1, 1));
    EXPECT_EQ(PlaceOf("Near").width() + PlaceOf("Far").width(), _grid->GetWidth());
}

TEST_F(Screen, SharesSpareWidthByWeightAndAlignsByAttachment)
{
    for (const int column : {0, 1, 2})
        AddEditor(_grid, ("Top" + std::to_string(column)).c_str(), {.column = column})->SetPreferredSize(60, 0);
    // Column 0 has no weight and stays at its preferred 60. Of 400 spare pixels, column 1 would
    // get 100 and column 2 would get 300; the tolerance of 3 allows for rounding.
    _grid->SetColumnWeight(1, 1);
    _grid->SetColumnWeight(2, 3);
    AddEditor(_grid, "Spanning", {.row = 1, .columnSpan = 3})->SetPreferredSize(60, 0);
    // A cell is attached on both sides by default, which stretches the widget. Without one side it
    // keeps to the other, and without both it is centred at its own width.
    AddButton("Left", {.column = 2, .row = 2, .right = false});
    AddButton("Right", {.column = 2, .row = 3, .left = false});
    AddButton("Centre", {.column = 2, .row = 4, .left = false, .right = false});

    EXPECT_EQ(PlaceOf("Top0").width(), 60);
    EXPECT_NEAR(PlaceOf("Top2").width() - 60, 3 * (PlaceOf("Top1").width() - 60), 3);
    EXPECT_EQ(PlaceOf("Spanning").width(), _grid->GetWidth());
    EXPECT_EQ(PlaceOf("Left").left(), PlaceOf("Top2").left());
    EXPECT_EQ(PlaceOf("Right").right(), PlaceOf("Top2").right());
    EXPECT_NEAR(PlaceOf("Centre").center().x(), PlaceOf("Top2").center().x(), 1);
    EXPECT_LT(PlaceOf("Centre").width(), 60);
}

TEST_F(Screen, WhatLiesInABareLayoutFollowsItsState)
{
    ZYNVidLayGrid* const inner = AddGrid({});
    const ZYNVidCtlLineEditor* const editor = AddEditor(inner, "Field", {});
    AddEditor(_grid, "Below", {.row = 1});
    const int top = PlaceOf("Field").top();
    // The inner grid has no widget of its own in Qt: what lies in it shares a parent with what
    // lies beside it. Its state therefore has to be handed on to its content.
    EXPECT_EQ(Find("Field").parentWidget(), Find("Below").parentWidget());

    inner->SetEnabled(false);
    inner->SetTooltip("Why");
    EXPECT_FALSE(IsEditable("Field"));
    EXPECT_EQ(Find("Field").toolTip(), "Why");

    inner->SetVisibleFlag(false);
    EXPECT_FALSE(IsOnScreen("Field"));
    // Hiding the layout leaves the editor's own flag alone, so showing the layout again is enough
    // to bring the editor back.
    EXPECT_TRUE(editor->GetVisibleFlag());
    EXPECT_GT(PlaceOf("Below").top(), top);
    // Until here the hidden layout kept its row and "Below" stayed under it. Now the row closes
    // and "Below" moves up to where "Field" was.
    inner->SetLayoutWhenInvisibleFlag(false);
    EXPECT_EQ(PlaceOf("Below").top(), top);

    inner->SetVisibleFlag(true);
    inner->SetEnabled(true);
    EXPECT_TRUE(IsEditable("Field"));
}

TEST_F(Screen, AWidgetAppearsWhereItIsPlacedAndNowhereBefore)
{
    auto* const editor = ZYNVidCtlLineEditor::CreateEditor(_grid, "Field");
    EXPECT_FALSE(IsOnScreen("Field"));

    ZYNVidLayGrid* const other = OpenWidgetWindow();
    _grid->SetConstraints(editor, {});
    const QWidget* const firstWindow = Find("Field").window();
    // A widget has one place at a time: a cell in another grid changes its window and its father
    // and takes it off the first grid's list.
    other->SetConstraints(editor, {});
    EXPECT_NE(Find("Field").window(), firstWindow);
    EXPECT_EQ(editor->GetFather(), other);
    EXPECT_TRUE(_grid->GetWidgets().IsEmpty());

    other->RemoveWidget(editor);
    EXPECT_FALSE(IsOnScreen("Field"));
}

TEST_F(Screen, TabFollowsTheRowsNotTheOrderOfCreation)
{
    auto* const box = ZYNVidCtlGroupBox::CreateGroupBox(_grid, "Box");
    auto* const boxed = new ZYNVidLayGrid(box, "Boxed");
    box->SetContentWidget(boxed);
    // Creation runs from the box and E back to A, while the rows give A, B, the box with C and D,
    // then E. A tab order by creation would therefore differ.
    AddEditor(_grid, "E", {.row = 9});
    _grid->SetConstraints(box, {.row = 5});
    boxed->SetConstraints(ZYNVidCtlTextEditor::CreateEditor(boxed, "D"), {.row = 1});
    boxed->SetConstraints(ZYNVidCtlSpinBox::CreateSpinBox(boxed, "C"), {});
    AddEditor(AddGrid({.column = 1}), "B", {});
    ZYNVidCtlLineEditor* const first = AddEditor(_grid, "A", {});

    const auto tabFrom = [](const char* iName) {
        std::string visited;
        Focus(Find(iName));
        // Five stops, one for each field. The name is noted before Tab is pressed, so the starting
        // field is part of the result.
        for (int stop = 0; stop < 5; ++stop) {
            visited += QApplication::focusWidget()->objectName().toStdString();
            Press(*QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visited;
    };
    EXPECT_EQ(tabFrom("A"), "ABCDE");
    // Row 7 lies between the box in row 5 and E in row 9, so A now comes after D. The order has to
    // be worked out again when a widget moves.
    _grid->SetConstraints(first, {.row = 7});
    EXPECT_EQ(tabFrom("B"), "BCDAE");
}

TEST_F(Screen, TheEditIsFinishedOnceBeforeAButtonOrBeforeItsFieldGoes)
{
    std::vector<std::string> heard;
    ZYNVidLayGrid* const page = AddGrid({});
    ZYNVidCtlLineEditor* const editor = AddEditor(page, "Field", {});
    AddButton("Commit", {.row = 1});
    // The text is read inside the callback, so "two" can be heard only while the editor still
    // exists and holds its text.
    _grid->AddAnalyseNotificationCB(nullptr, editor->EditingFinished(), [&] { heard.emplace_back(editor->GetText()); });
    _grid->AddAnalyseNotificationCB(nullptr, ZYNVidCtlButton::GetClickNotification(),
                                    [&] { heard.push_back("click"); });

    Type("Field", "one");
    // The click ends the edit first, so a handler of the button already sees the new value.
    Click("Commit");
    Type("Field", "two");
    _grid->RemoveWidget(page);
    // The page with the field is gone by now; the edit may not be reported a second time.
    ZYNScreen::FinishEdit();
    EXPECT_THAT(heard, ElementsAre("one", "click", "two"));
}

TEST_F(Screen, AWidgetMayBeDestroyedFromItsOwnNotification)
{
    ZYNVidCtlButton* const button = AddButton("Button", {});
    // The button goes while its own notification is still being delivered, so whatever runs after
    // the callback may not touch it.
    _grid->AddAnalyseNotificationCB(button, button->GetClickNotification(), [&] { button->Destroy(); });
    Click("Button");
    EXPECT_FALSE(IsOnScreen("Button"));

    ZYNVidCtlLineEditor* const editor = AddEditor(_grid, "Field", {});
    // Here the whole window goes, with the editor whose key press is still being handled.
    editor->AddAnalyseNotificationCB(editor, editor->EditingFinished(),
                                     [&] { _grid->GetFather()->GetFather()->Destroy(); });
    Type("Field", "last words");
    Press(Find("Field"), Qt::Key_Return);
    EXPECT_FALSE(IsOnScreen("TestWindow"));
}

TEST_F(Screen, NothingIsDestroyedUnderABlockingBox)
{
    BlockingBoxes boxes;
    // The answer has to be ready before the click, as exec() does not return until the box is
    // closed.
    boxes.Answer("No");
    int answer = 0;
    ZYNVidCtlButton* const button = AddButton("Button", {});
    _grid->AddAnalyseNotificationCB(button, button->GetClickNotification(), [&] {
        _grid->RequestDelayedDestruction();
        // The box runs an event loop of its own, in which the destruction requested just before
        // would otherwise fall due. The scope holds it back until the callback is over.
        const ZYNMainLoop::BlockingScope blocking;
        answer = QMessageBox(QMessageBox::Question, "", "Sure?", QMessageBox::Yes | QMessageBox::No).exec();
        EXPECT_FALSE(button->IsDestroyed());
    });

    Click("Button");
    EXPECT_EQ(answer, QMessageBox::No);
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("Sure?"));
    EXPECT_FALSE(IsOnScreen("Button"));
}

TEST_F(Screen, QtsEventLoopRunsWhatIsPosted)
{
    QEventLoop loop;
    // If posted work ran only in the platform's own loop, exec() would never return. The 7 shows
    // that this very function ended it.
    ZYNMainLoop::Get().Post([&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

TEST(ScreenEnd, AHeldWidgetOutlivesItsWindowAndItsRuntimeInert)
{
    // Declared before the runtime, so the handle lets go only after the runtime has ended. The
    // fixture could not give this order, hence a plain TEST.
    ZYNHandle<ZYNVidCtlButton> light;
    const ZYNRuntime runtime;
    ZYNVidLayGrid* const grid = OpenWidgetWindow();
    light = ZYNVidCtlButton::CreateButton(grid, "Light");
    grid->SetConstraints(light.Get(), {});
    ASSERT_TRUE(IsOnScreen("Light"));

    grid->GetFather()->GetFather()->RequestDelayedDestruction();
    RunUntilIdle();
    // The window is gone but the handle still holds the button: these calls must do no harm, and
    // showing it again must not bring it on screen.
    light->SetIcon("I_Object.png");
    light->SetTooltip("Ready");
    light->SetVisibleFlag(false);
    light->SetVisibleFlag(true);
    EXPECT_FALSE(IsOnScreen("Light"));
}

TEST_F(Screen, NamesAndValuesAreNeverMarkup)
{
    const char* const text = "<b>R&D</b>";
    auto* const label = new ZYNVidGPLabel(_grid, "Label");
    _grid->SetConstraints(label, {});
    label->SetText(text);
    label->SetTooltip(text);
    AddButton("Button", {.row = 1})->SetLabel(text);

    EXPECT_EQ(Find<QLabel>("Label").textFormat(), Qt::PlainText);
    // Qt takes "&D" in a button's text as a shortcut; an empty one shows that the ampersand stayed
    // a plain character.
    EXPECT_TRUE(Find("Button").property("shortcut").value<QKeySequence>().isEmpty());
    QTextDocument tooltip;
    // Reads the tooltip as rich text and expects the literal characters back, so the tags must
    // have been escaped.
    tooltip.setHtml(Find("Label").toolTip());
    EXPECT_EQ(tooltip.toPlainText(), text);
}

TEST_F(Screen, TheNameOfAFieldGivesWayToTheFieldAndIsToldWholeInItsTooltip)
{
    const std::string name = "<b>R&D</b> gave this field a name of many words, which would push it out of view";
    const auto addRow = [&](const char* iLabel, const std::string& iText) {
        // The row count is the next free row, so each label and its field go below the earlier
        // ones.
        const int row = _grid->GetRowCount();
        auto* const label = new ZYNVidGPLabel(_grid, iLabel);
        label->SetNamesAField(true);
        label->SetText(iText);
        _grid->SetConstraints(label, {.row = row});
        AddEditor(_grid, (iLabel + std::string("Field")).c_str(), {.column = 1, .row = row});
        return label;
    };
    ZYNVidGPLabel* const longLabel = addRow("Long", name);
    longLabel->SetTooltip("Help");
    addRow("Short", "Short");
    _grid->SetColumnWeight(1, 1);
    QWidget& window = *Find("TestWindow").window();
    const auto shownOfLong = [&](int iWindowWidth) {
        // Both fields share column 1 and must start at the same x at every width, however much of
        // the long label is cut.
        window.resize(iWindowWidth, window.height());
        RunUntilIdle();
        EXPECT_EQ(PlaceOf("LongField").x(), PlaceOf("ShortField").x()) << iWindowWidth;
        return ShownTextOf(Find("Long"));
    };

    const std::string roomy = shownOfLong(1200);
    ASSERT_THAT(roomy, testing::EndsWith("…"));
    // The size is in bytes and the ellipsis takes more than one, so its own size is cut off to
    // leave the start of the name.
    EXPECT_THAT(name, testing::StartsWith(roomy.substr(0, roomy.size() - std::string("…").size())));
    EXPECT_LT(PlaceOf("LongField").x(), 1200 / 3);
    // The whole name comes first, then the label's own tooltip. The name is added only while the
    // label is cut, so "Short" has none and "Fits" later shows "Help" alone.
    EXPECT_EQ(TooltipOf(Find("Long")), name + "\n\nHelp");
    EXPECT_EQ(ShownTextOf(Find("Short")), "Short");
    EXPECT_EQ(TooltipOf(Find("Short")), "");

    EXPECT_LT(shownOfLong(160).size(), roomy.size());
    // Back at 1200 the same text returns, so it depends on the present width and not on the sizes
    // before.
    EXPECT_EQ(shownOfLong(1200), roomy);
    longLabel->SetText("Fits");
    RunUntilIdle();
    EXPECT_EQ(ShownTextOf(Find("Long")), "Fits");
    EXPECT_EQ(TooltipOf(Find("Long")), "Help");
}

TEST_F(Screen, FindsIconsByNameWhateverTheirExtension)
{
    EXPECT_FALSE(ZYNScreen::Get().GetIcon("I_Object").isNull());
    EXPECT_TRUE(ZYNGetImagePathName(ZYNFilePath("I_Object.png")).EndsWith("/icons/I_Object.svg"));
    // The last name would lead back to an icon that exists, so it is refused for its path and not
    // for want of a file.
    for (const char* name : {"", ".png", "I_Missing.png", "../icons/I_Object.png"})
        EXPECT_EQ(ZYNGetImagePathName(ZYNFilePath(name)), "") << name;
    EXPECT_FALSE(ZYNPixelImage::CreateFromFile("I_Missing"));

    // Unlike CreateFromFile, which gives nothing for a missing icon, this gives an image that
    // still paints something visible. A transparency of 255 makes it vanish.
    const ZYNPixelImage_var image = ZYNPixelImage::GetStaticIcon("I_Missing.png");
    EXPECT_GT(image->ToPixmap(24).toImage().pixelColor(12, 16).alpha(), 100);
    image->SetTransparency(255);
    EXPECT_EQ(image->ToPixmap(24).toImage().pixelColor(12, 16).alpha(), 0);
}

} // namespace
