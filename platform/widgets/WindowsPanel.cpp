/*
 * Shows a frame's window as a dock widget at the left or right side of the main window, with a
 * title bar of its own. The title bar's buttons and the window's close event run guarded callbacks
 * into the panel, which minimises, extracts or concludes. Whether the panel is extracted is read
 * from Qt's floating state. Minimising hides the content inside the dock widget and leaves the
 * dock widget itself in place.
 */
#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"
#include "platform/screen/Screen.h"
#include "platform/system/MsgCatalog.h"
#include "platform/widgets/Windows.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolButton>

namespace {

constexpr int kFloatingHeight = 560;
constexpr QSize kTitleIconSize(16, 16);
constexpr QMargins kTitleMargins(8, 3, 3, 3);
constexpr int kTitleSpacing = 2;
constexpr int kGapAfterIcon = 4;

} // namespace

/// Qt's own title bar has neither an icon nor a button to minimise.
class ZYNVidFraPanel::TitleBar final : public QWidget
{
public:
    explicit TitleBar(QDockWidget& ioPanel) : icon(new QLabel(this)), _title(new ZYNLabelField(this))
    {
        setBackgroundRole(QPalette::AlternateBase);
        setAutoFillBackground(true);
        _title->SetFit(ZYNLabelField::Fit::Any);
        icon->hide();

        auto* const row = new QHBoxLayout(this);
        row->setContentsMargins(kTitleMargins);
        row->setSpacing(kTitleSpacing);
        icon->setContentsMargins(0, 0, kGapAfterIcon, 0);
        row->addWidget(icon);
        row->addWidget(_title, /*stretch=*/1);

        // Title and icon follow the signals of the dock widget, so a value set before these
        // connections would not appear. The panel's constructor makes the title bar before it
        // adopts the window.
        connect(&ioPanel, &QWidget::windowTitleChanged, _title, &ZYNLabelField::SetText);
        connect(&ioPanel, &QWidget::windowIconChanged, icon,
                [this](const QIcon& iIcon) { icon->setPixmap(iIcon.pixmap(kTitleIconSize)); });
    }

    QToolButton* AddButton(const char* iName, std::function<void()> iAction)
    {
        auto* const button = new QToolButton(this);
        button->setObjectName(iName);
        button->setAutoRaise(true);
        // A click leaves the keyboard focus in the field that the user is editing.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(kTitleIconSize);
        Present(*button, iName);
        connect(button, &QToolButton::clicked, std::move(iAction));
        // Buttons go after the stretching title, so they stand at the right in the order in which
        // they were added.
        layout()->addWidget(button);
        return button;
    }

    /// Gives a button the icon and the tooltip of that action.
    static void Present(QToolButton& ioButton, std::string_view iAction)
    {
        // The action's name serves twice: "MinimizePanel" finds the icon "I_MinimizePanel" and,
        // without the prefix, the message for the tooltip.
        ioButton.setIcon(ZYNScreen::Get().GetIcon(ZYNString("I_") + iAction));
        ioButton.setToolTip(ToTooltip(ZYNMsgCatalog::BuildMessage("ZYNVidFraWindow", iAction)));
    }

    QLabel* const icon;
    // Null until the panel's constructor adds the button. The panel's methods use it without a
    // test.
    QToolButton* minimize = nullptr;

private:
    ZYNLabelField* const _title;
};

class ZYNVidFraPanel::Window final : public QDockWidget
{
public:
    using QDockWidget::QDockWidget;

    std::function<void()> onClose;

private:
    void closeEvent(QCloseEvent* ioEvent) override
    {
        onClose();
        // Accepted just when the callback has hidden the panel, otherwise the dock widget stays.
        ioEvent->setAccepted(isHidden());
    }
};

ZYNVidFraPanel::ZYNVidFraPanel(ZYNCommand* iFather, ZYNString iName) : ZYNVidFraWindow(iFather, std::move(iName))
{
    QMainWindow& mainWindow = ZYNScreen::Get().GetMainWindow();
    auto* const window = new Window(&mainWindow);
    window->onClose = Guard([this] { Conclude(GetCloseNotification()); });
    window->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    _titleBar = new TitleBar(*window);
    _titleBar->minimize = _titleBar->AddButton("MinimizePanel", Guard([this] { Minimize(!IsMinimized()); }));
    // Hidden until SetMinimizeButtonFlag asks for it.
    _titleBar->minimize->hide();
    _titleBar->AddButton("ExtractPanel", Guard([this] { SetExtractedFlag(!GetExtractedFlag()); }));
    // The button gets a copy of the callback and concludes directly, without a close event.
    _titleBar->AddButton("ClosePanel", window->onClose);
    window->setTitleBarWidget(_titleBar);

    // The sheet stays when the canvas is hidden, so that a minimised panel keeps its place.
    auto* const sheet = new QWidget;
    _content = new QWidget(sheet);
    auto* const layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_content);
    // The sheet was made without a parent. From here the dock widget owns it.
    window->setWidget(sheet);

    AdoptWindow(window, *_content);
    // A panel begins at the right side and stays there until Dock names another.
    mainWindow.addDockWidget(Qt::RightDockWidgetArea, window);
}

ZYNVidFraPanel::Window& ZYNVidFraPanel::Panel() const
{
    return static_cast<Window&>(*GetNative());
}

void ZYNVidFraPanel::SetIconInTitleBarFlag(bool iShown)
{
    _titleBar->icon->setVisible(iShown);
}

void ZYNVidFraPanel::SetMinimizeButtonFlag(bool iShown)
{
    _titleBar->minimize->setVisible(iShown);
}

bool ZYNVidFraPanel::GetExtractedFlag() const
{
    return Panel().isFloating();
}

void ZYNVidFraPanel::SetExtractedFlag(bool iExtracted)
{
    // The test for destruction comes first, because GetExtractedFlag already reads the native
    // window.
    if (IsDestroyed() || iExtracted == GetExtractedFlag())
        return;
    Panel().setFloating(iExtracted);
    // The docked height comes from the main window's layout, so a floating panel gets a fixed one.
    // A width above kUsableWidth is kept, and a smaller one is raised to it.
    if (iExtracted)
        SetSize(std::max(Panel().width(), kUsableWidth), kFloatingHeight);
}

void ZYNVidFraPanel::Dock(ZYNVidDockArea iArea)
{
    if (IsDestroyed())
        return;
    // Comes before the width is given, for GiveUsableWidth passes over a floating panel.
    SetExtractedFlag(false);
    const Qt::DockWidgetArea area = iArea == ZYNVidDockArea::Left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    ZYNScreen::Get().GetMainWindow().addDockWidget(area, &Panel());
    GiveUsableWidth();
}

void ZYNVidFraPanel::GiveUsableWidth()
{
    // The main window lays out neither a hidden nor a floating panel, so there is no dock width to
    // set.
    if (IsShown() && !GetExtractedFlag())
        ZYNScreen::Get().GetMainWindow().resizeDocks({&Panel()}, {kUsableWidth}, Qt::Horizontal);
}

void ZYNVidFraPanel::Minimize(bool iMinimized)
{
    // Done while the content is still visible. The title button takes no focus, so the click has
    // not ended an edit by itself.
    ZYNScreen::FinishEdit();
    _content->setVisible(!iMinimized);
    // The button offers the way back from the state just entered.
    TitleBar::Present(*_titleBar->minimize, iMinimized ? "RestorePanel" : "MinimizePanel");
    OnMinimized(iMinimized);
}

void ZYNVidFraPanel::ShowStandalone(bool iShown)
{
    // There is something to do when both values are equal: to show a hidden panel (true, true) or
    // to hide a shown one (false, false). isHidden is about the panel's own state, so a panel
    // within a main window that is not yet on the screen does not count as hidden.
    if (iShown != Panel().isHidden())
        return;
    Panel().setVisible(iShown);
    if (iShown) {
        GiveUsableWidth();
        // For a docked panel this is the main window, which may itself be hidden still; for a
        // floating one it is the panel.
        Panel().window()->show();
    }
}

void ZYNVidFraPanel::Dismantle()
{
    ZYNVidFraWindow::Dismantle();
    // Takes the panel out of the layout and hides it, but does not delete it.
    ZYNScreen::Get().GetMainWindow().removeDockWidget(&Panel());
}
