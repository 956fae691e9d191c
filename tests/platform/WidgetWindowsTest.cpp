#include "tests/support/Screen.h"

#include "platform/screen/Screen.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/Windows.h"

#include <QMainWindow>
#include <QPushButton>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetWindows : public testing::Test
{
protected:
    WidgetWindows()
    {
        for (const ZYNEvent event :
             {ZYNVidCtlLineEditor::EditingFinished(), ZYNVidFraWindow::GetCloseNotification(),
              ZYNVidFraWindow::GetRestoreNotification(), ZYNVidFraWindow::ContentVisibleStateChanged(),
              ZYNVidFraDialog::AcceptButtonClicked(), ZYNVidFraDialog::RejectButtonClicked()})
            _owner->AddAnalyseNotificationCB(nullptr, event, [this, event] { _heard.push_back(event.name); });
    }

    /// A window whose content, one field, is its sibling in the tree.
    template <class Window>
    Window* Open()
    {
        auto* const window = new Window(_owner, "Window");
        window->SetContentWidget(_field);
        window->SetAutoCloseFlag(true);
        window->SetVisibleFlag(true);
        return window;
    }

    std::vector<std::string_view> TakeHeard() { return std::exchange(_heard, {}); }

    std::vector<std::string_view> _heard;
    ZYNRuntime _runtime;
    ZYNCommand* _owner = new ZYNCommand(nullptr, "Owner");
    ZYNVidCtlLineEditor* _field = ZYNVidCtlLineEditor::CreateEditor(_owner, "Field");
};

TEST_F(WidgetWindows, EnterEscapeAndClosingEndADialogAfterItsEdit)
{
    auto* const dialog = Open<ZYNVidFraDialog>();
    Press(Find("Field"), Qt::Key_Escape);
    EXPECT_THAT(TakeHeard(), ElementsAre("Close"));

    dialog->SetStandardButtons({ZYNVidStandardButton::OK, ZYNVidStandardButton::Cancel});
    dialog->SetDefaultButton(ZYNVidStandardButton::OK);
    dialog->SetEscapeButton(ZYNVidStandardButton::Cancel);
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[] { Press(Find("Field"), Qt::Key_Return); }, "AcceptButtonClicked"},
        {[] { Press(Find("Field"), Qt::Key_Escape); }, "RejectButtonClicked"},
        {[] { Find("Window").close(); }, "Close"}};
    for (const auto& [end, event] : endings) {
        dialog->SetVisibleFlag(true);
        Type("Field", event);
        end();
        EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished", event));
        EXPECT_FALSE(IsOnScreen("Window"));
    }
}

TEST_F(WidgetWindows, ADialogTurnsModalWithoutDisturbingTheEdit)
{
    int clicks = 0;
    QMainWindow& mainWindow = ZYNScreen::Get().GetMainWindow();
    auto* const button = new QPushButton;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    mainWindow.setCentralWidget(button);
    mainWindow.show();
    auto* const dialog = Open<ZYNVidFraDialog>();
    _owner->AddAnalyseNotificationCB(_field, _field->TextChanged(), [&] { dialog->SetModalFlag(true); });

    Type("Field", "typing");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Click(*button);
    EXPECT_EQ(clicks, 0);
    dialog->SetModalFlag(false);
    Click(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetWindows, ADialogKeepsItsSizeWithinReasonAndCanBeExtracted)
{
    auto* const dialog = Open<ZYNVidFraDialog>();
    dialog->SetSize(333, 222);
    dialog->SetExtractedFlag(true);
    EXPECT_EQ(Find("Window").size(), QSize(333, 222));
    EXPECT_TRUE(dialog->GetExtractedFlag());

    dialog->SetSize(1'000'000, -5);
    EXPECT_LT(dialog->GetWidth(), 10'000);
    EXPECT_GT(dialog->GetHeight(), Find("Field").height());
}

TEST_F(WidgetWindows, APanelDocksAtAUsableWidthAndIsMinimisedAndClosed)
{
    auto* const panel = Open<ZYNVidFraPanel>();
    panel->SetMinimizeButtonFlag(true);
    panel->SetExtractedFlag(true);
    EXPECT_TRUE(Find("Window").isWindow());
    panel->Dock(ZYNVidDockArea::Right);
    EXPECT_EQ(Find("Window").geometry().right(), Find("MainWindow").rect().right());
    EXPECT_GT(Find("Field").width(), 350);

    Click("MinimizePanel");
    EXPECT_FALSE(panel->IsContentVisible());
    EXPECT_FALSE(IsOnScreen("Field"));
    panel->EnsureVisible();
    EXPECT_TRUE(panel->IsContentVisible());
    EXPECT_THAT(TakeHeard(), ElementsAre("ContentVisibleStateChanged", "ContentVisibleStateChanged", "Restore"));

    Type("Field", "half");
    Click("ClosePanel");
    EXPECT_THAT(TakeHeard(), ElementsAre("EditingFinished", "Close"));
    EXPECT_FALSE(IsOnScreen("Window"));
}

TEST_F(WidgetWindows, ContentThatIsNoChildOutlivesItsWindow)
{
    ZYNVidFraWindow* const panel = Open<ZYNVidFraPanel>();
    Enter("Field", "kept");
    panel->RequestDelayedDestruction();
    EXPECT_FALSE(IsOnScreen("Field"));

    Open<ZYNVidFraDialog>();
    EXPECT_EQ(TextOf("Field"), "kept");
}

} // namespace
