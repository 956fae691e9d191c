/*
 * Exercises the application frame from its creation to the closing of its main window, along with
 * the error panel, the command headers and the attribute services. Most order checks work the same
 * way: callbacks append a word to one shared list, the test acts on windows, fields or the
 * selection, and the list is then compared as a whole, so that both the order and the number of
 * events count.
 */
#include "tests/support/Application.h"

#include "tests/support/Environment.h"

#include "platform/application/CommandHeader.h"
#include "platform/application/EditAttributeServices.h"
#include "platform/modeler/Module.h"
#include "platform/screen/Screen.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/Windows.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Deriving from the subscriber lets the tests register callbacks on behalf of the fixture itself.
class FrameTest : public ApplicationTest, public ZYNEventSubscriber
{
protected:
    auto Note(const char* iEvent)
    {
        // The closure keeps the pointer and not a copy of the text, so the word must outlive the
        // callback; string literals do.
        return [this, iEvent] { heard.emplace_back(iEvent); };
    }

    /// A docked panel with the field "Field", which notes its finished edits and its closing.
    ZYNVidFraPanel* OpenPanel()
    {
        auto* const panel = new ZYNVidFraPanel(nullptr, "Panel");
        auto* const field = ZYNVidCtlLineEditor::CreateEditor(panel, "Field");
        panel->SetContentWidget(field);
        panel->SetAutoCloseFlag(true);
        panel->Dock(ZYNVidDockArea::Right);
        panel->EnsureVisible();
        AddCallback(field->GetCallbackManager(), ZYNVidCtlLineEditor::EditingFinished(), Note("edit"));
        AddCallback(panel->GetCallbackManager(), ZYNVidFraWindow::GetCloseNotification(), Note("close panel"));
        // Lets the docking and showing settle, so that a test can type into the field at once.
        RunUntilIdle();
        return panel;
    }

    static QMainWindow& MainWindow() { return ZYNScreen::Get().GetMainWindow(); }

    std::vector<std::string> heard;
};

} // namespace

// Does without the fixture, because it has to look at the state before the frame is created.
TEST(Frame, IsNotThereUntilItIsCreated)
{
    const ZYNRuntime runtime;
    EXPECT_EQ(ZYNApplicationFrame::GetFrame(), nullptr);
    EXPECT_EQ(ZYNVizViewer::GetCurrentViewer(), nullptr);
    EXPECT_EQ(ZYNGetCurrentSelection(), nullptr);

    const ZYNApplicationFrame& frame = ZYNApplicationFrame::Create();
    EXPECT_EQ(ZYNApplicationFrame::GetFrame(), &frame);
    EXPECT_NE(ZYNGetCurrentSelection(), nullptr);
}

TEST_F(FrameTest, AHalfTypedEditIsFinishedBeforeTheSelectionChanges)
{
    CreatePart("bolt");
    SelectResult("bolt");
    OpenPanel();
    AddCallback(Selection().GetEvents(), ZYNCSO::kChanged, Note("selection"));

    Type("Field", "half");
    // Setting the same elements, or adding one that is already selected, changes nothing. So no
    // event is sent, and the half-typed text is left alone too.
    Selection().SetElements(Selection().GetElements());
    Selection().AddElement(Selection().GetElements()[1]);
    EXPECT_THAT(heard, IsEmpty());

    // This is a real change. The field's edit is finished first, so whoever listens to the
    // selection already finds the typed value applied.
    Selection().Empty();
    EXPECT_THAT(heard, ElementsAre("edit", "selection"));
}

TEST_F(FrameTest, TheViewerAndTheSelectionAreThoseOfTheCurrentWindow)
{
    ZYNWindowLayout& layout = Frame().GetCurrentLayout();
    ZYNDocumentWindow& first = *layout.GetCurrentWindow();
    SelectResult(CreatePart("bolt"));
    AddCallback(layout.GetEvents(), ZYNWindowLayout::kWindowDeleted, Note("deleted"));
    // Also checks, at the time of each notification, that the viewer it carries is already the
    // current one. A null viewer means that no window is left.
    AddCallback(layout.GetEvents(), ZYNWindowLayout::kViewerActivated, [&](const ZYNNotification& iNews) {
        const ZYNVizViewer* const viewer = dynamic_cast<const ZYNViewerActivatedNotif&>(iNews).GetViewer();
        EXPECT_EQ(viewer, ZYNVizViewer::GetCurrentViewer());
        heard.emplace_back(viewer ? "activated" : "none");
    });

    ZYNDocumentWindow& second = layout.OpenWindow();
    second.GetViewer().SetBackgroundColor({0, 0, 1});
    RunUntilIdle();
    // Each window has a selection of its own: the new one starts empty, and the bolt is selected
    // again once the first window is back.
    EXPECT_EQ(Selection().GetSize(), 0);
    EXPECT_EQ(second.GetViewer().GetSize().width, MainWindow().width());
    // Colour parts run from 0 to 1, so {0, 0, 1} is pure blue. The grabbed pixel proves that the
    // colour reaches the screen and not just the viewer's data.
    EXPECT_EQ(MainWindow().grab().toImage().pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(second.GetViewer().GetBackgroundColor().red, 0);

    layout.CloseWindow(second);
    EXPECT_EQ(Selection().GetSize(), 1);
    layout.CloseWindow(first);
    EXPECT_EQ(Frame().GetCurrentEditor(), nullptr);
    // Opening the second window activates it, and closing it activates the first before the
    // deletion is told. Closing the first then reports that no viewer is left, again ahead of its
    // deletion.
    EXPECT_THAT(heard, ElementsAre("activated", "activated", "deleted", "none", "deleted"));
}

TEST_F(FrameTest, ClosingTheMainWindowClosesDialogsAndPanelsFirst)
{
    OpenPanel();
    auto* const dialog = new ZYNDlgDialog(Frame().GetMainWindow(), "Dialog");
    dialog->SetVisibility(ZYNDlgVisibility::Shown);
    AddCallback(dialog->GetCallbackManager(), ZYNDlgDialog::kWindowClose, [&] {
        heard.emplace_back("close dialog");
        // The dialog is still inside its own notification here, so it asks to be destroyed later.
        dialog->RequestDelayedDestruction();
    });
    Type("Field", "half");

    EXPECT_TRUE(MainWindow().close());
    // The unfinished edit comes first, while its panel still exists; the dialog follows, then the
    // panel.
    EXPECT_THAT(heard, ElementsAre("edit", "close dialog", "close panel"));
}

TEST_F(FrameTest, AFailureOnTheWayOutKeepsTheMainWindowOpenUntilItWasSeen)
{
    // The error panel is raised while the main window is already closing, by the closing of the
    // docked panel.
    AddCallback(OpenPanel()->GetCallbackManager(), ZYNVidFraWindow::GetCloseNotification(), [] {
        auto* const errors = new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "Errors");
        errors->AddError(*MakePLMError(ZYNPLMErrorKey::kBusy));
        errors->SetVisibility(ZYNDlgVisibility::Shown);
    });

    // Qt's close() returns false when the window declines, and the window then stays visible.
    EXPECT_FALSE(MainWindow().close());
    EXPECT_TRUE(MainWindow().isVisible());
    EXPECT_EQ(ShownErrors().size(), 1);
    EXPECT_TRUE(MainWindow().close());
}

TEST_F(FrameTest, TheErrorPanelShowsEachRowWholeAndAsPlainText)
{
    const TemporaryFolder folder;
    // "{1}" is replaced by the first diagnostic parameter that the error is given.
    folder.Write("resources/catalogs/Checks.msg", "Bad = \"A value is not valid.\"\nBad.Diagnostic = \"{1}\"\n");
    // The catalog is looked up under this path, so the variable must be set before any message is
    // read. It is restored before the folder goes, since locals are destroyed in reverse order.
    const ScopedVariable path("ZYNInstallPath", folder.Path().CStr());
    // Thirty times 12 characters and 29 separators of 2 make 418 characters, more than fits on one
    // line of the panel.
    const ZYNUnicodeString reason = Join(ZYNListValZYNUnicodeString(30, "far too long"), ", ");

    // The handle does not keep the panel alive, which lets the last line of the test see that OK
    // destroyed it.
    const ZYNWeakHandle panel(new ZYNPLMManagementErrorDlg(Frame().GetApplicationDocument(), "Errors"));
    ZYNInputError error("Bad", "Checks");
    error.SetNLSDiagnosticParams({reason});
    error.SetInformationOnErrorType(ZYNErrorType::Warning);
    panel->AddError("<b>Bolt</b>", error);
    EXPECT_EQ(panel->GetTitle(), "Warning");
    EXPECT_FALSE(IsOnScreen("Errors"));

    panel->SetVisibility(ZYNDlgVisibility::Shown);
    RunUntilIdle();
    // This error arrives while the panel is on the screen. It turns the title from "Warning" to
    // "Error", and the panel has to make room for another row.
    panel->AddError(ZYNInputError("", "Checks"));
    EXPECT_EQ(panel->GetTitle(), "Error");
    RunUntilIdle();
    SaveScreenshot(Find("Errors"), "error-panel");
    const auto& rows = Find<QTextBrowser>("ErrorRows");
    EXPECT_THAT(rows.toPlainText().toStdString(), HasSubstr(("<b>Bolt</b>\nA value is not valid.\n" + reason).CStr()));
    EXPECT_THAT(rows.toPlainText().toStdString(), HasSubstr("no reason was given"));
    // A maximum of 0 means that there is nothing to scroll to: long lines wrap and the panel is
    // high enough for its rows.
    EXPECT_EQ(rows.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(rows.verticalScrollBar()->maximum(), 0);

    Click("OK");
    EXPECT_FALSE(panel);
}

TEST_F(FrameTest, AHeaderStartsAndStopsTheCommandThatALibraryRegisters)
{
    // The registered creator receives the header's argument as an untyped pointer and uses it as
    // the name of the command.
    static constexpr auto create = [](void* iName) -> ZYNCommand* {
        return new ZYNCommand(ZYNGetMainWindow(), static_cast<const char*>(iName));
    };
    const ZYNRegistrationEntry table[] = {ZYNEntry::Command{"Measure", create}};
    const ZYNModule module("Tools", table);
    char name[] = "Ruler";

    EXPECT_EQ(ZYNCommandHeader::GetHeaderFromList("Header"), nullptr);
    ZYNCommandHeader& header = ZYNCommandHeader::CreateHeader("Header", "Tools", "Measure", "Tools");
    // A second creation under the same name returns the existing header; the other command name is
    // ignored, as the successful start below shows.
    EXPECT_EQ(&ZYNCommandHeader::CreateHeader("Header", "Tools", "Other", "Tools"), &header);
    // The library's table has no "Other", so the header exists but cannot start anything.
    EXPECT_FALSE(ZYNCommandHeader::CreateHeader("Lost", "Tools", "Other", "Tools").StartCommand());

    header.SetArgument(name);
    EXPECT_TRUE(header.StartCommand());
    // Starting a running command succeeds without making a second one.
    EXPECT_TRUE(header.StartCommand());
    header.StopCommand();
    EXPECT_FALSE(header.IsCommandRunning());
    EXPECT_TRUE(header.StartCommand());
    RunPending();

    // Of the command that was stopped and the one started after it, one is left once the pending
    // work has run.
    ASSERT_EQ(ZYNGetMainWindow()->GetChildren().size(), 1);
    EXPECT_EQ(ZYNGetMainWindow()->GetChildren()[0]->GetName(), "Ruler");
    EXPECT_TRUE(header.IsCommandRunning());
}

TEST_F(FrameTest, WithoutTheLibraryNoAttributeEditorIsBuilt)
{
    const ZYNIInstance_var part = Navigate(CreatePart("bolt"));
    ZYNListValZYNUnicodeString titles;
    // No module is registered in this test, so there is no editor to build; one service reports
    // that with null, the other with a failure code.
    EXPECT_EQ(ZYNPLMEditAttributeServices::EditPLMObject(ZYNGetMainWindow(), part, "Edition"), nullptr);
    EXPECT_EQ(ZYNPLMEditAttributeServices::GetSubEditors(part, titles, {}, false), E_FAIL);
}
