/*
 * Holds what dialogs and panels share: showing, sizing, closing and minimising a native window.
 * `AdoptWindow` has to come before the methods that reach the window through `GetNative`.
 * `OnMinimized` records the state, and the derived class does the restoring.
 */
#include "platform/widgets/Windows.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/ScopedValue.h"

#include <QIcon>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kContentMargin = 6;

} // namespace

ZYNVidFraWindow::ZYNVidFraWindow(ZYNCommand* iFather, ZYNString iName) : ZYNVidWidget(iFather, std::move(iName))
{
    SetVisibleFlag(false);
}

void ZYNVidFraWindow::AdoptWindow(QWidget* iWindow, QWidget& ioCanvas)
{
    AdoptStandalone(iWindow);
    iWindow->hide();
    SetCanvas(ioCanvas);
    SetCompactFlag(false);
}

void ZYNVidFraWindow::EnsureVisible()
{
    if (IsDestroyed())
        return;
    SetVisibleFlag(true);
    if (_minimized)
        Restore();
    GetNative()->raise();
    GetNative()->activateWindow();
}

void ZYNVidFraWindow::InsertInActiveDocument()
{
    if (GetNative()->isVisible())
        GetNative()->raise();
}

void ZYNVidFraWindow::SetTitle(const ZYNUnicodeString& iTitle)
{
    GetNative()->setWindowTitle(ToQt(iTitle));
}

void ZYNVidFraWindow::SetIcon(const ZYNString& iIcon)
{
    GetNative()->setWindowIcon(ZYNScreen::Get().GetIcon(iIcon));
}

void ZYNVidFraWindow::SetCompactFlag(bool iCompact)
{
    const int margin = iCompact ? 0 : kContentMargin;
    GetGrid().SetMargins(margin, margin);
}

void ZYNVidFraWindow::SetSize(int iWidth, int iHeight)
{
    QWidget& window = *GetNative();
    const QSize available = window.screen()->availableSize();
    // The content's minimum is applied last and wins: 2000 asked for, 1000 available and a minimum
    // of 1200 give 1200.
    window.resize(QSize(iWidth, iHeight).boundedTo(available).expandedTo(window.minimumSizeHint()));
}

void ZYNVidFraWindow::Conclude(ZYNEvent iEvent)
{
    // Starts at false, so that only a `KeepOpen` during this announcement prevents the hiding
    // below.
    const ScopedValue announcing(_keptOpen, false);
    NotifyAction(iEvent);
    if (_autoClose && !_keptOpen)
        SetVisibleFlag(false);
}

void ZYNVidFraWindow::OnMinimized(bool iMinimized)
{
    // The new state is stored before anyone is notified, so `IsContentVisible` is already right
    // for subscribers; a repeated state announces nothing.
    if (std::exchange(_minimized, iMinimized) == iMinimized)
        return;
    NotifyAction(ContentVisibleStateChanged());
    if (!iMinimized)
        Notify(GetRestoreNotification());
}
