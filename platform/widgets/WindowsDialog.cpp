/*
 * Shows a frame's window as a separate QDialog, with a canvas for its contents above a row of
 * standard buttons. Closing, Escape and minimising reach a private QDialog subclass, which passes
 * them to the frame through guarded callbacks, so that the frame decides whether the window goes
 * away. Window flags are changed through one helper, and modality is an event filter on the
 * application. Whether the dialog is extracted or minimised is read back from the native window
 * and not kept in a field.
 */
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/MsgCatalog.h"
#include "platform/widgets/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kUsableHeight = 480;
constexpr int kButtonMargin = 10;

QDialogButtonBox::StandardButton ToQtButton(ZYNVidStandardButton iButton)
{
    return iButton == ZYNVidStandardButton::OK ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
}

/// Qt hides a window to change its flags.
void ChangeFlags(QWidget& ioWindow, Qt::WindowFlags iFlags)
{
    // A setter that repeats the present flags stops here, or the dialog would be hidden and shown
    // again for nothing.
    if (iFlags == ioWindow.windowFlags())
        return;
    // Read before the flags are set: afterwards it would be false, and a visible dialog would stay
    // hidden.
    const bool visible = ioWindow.isVisible();
    ioWindow.setWindowFlags(iFlags);
    ioWindow.setVisible(visible);
}

/// Keeps the user out of the main window while a dialog is visible. Qt's own modality would have to hide the dialog
/// to change, in the middle of what the user is typing.
class InputBlocker final : public QObject
{
public:
    // The dialog owns the blocker, so the filter goes away with the dialog at the latest.
    // QObject's destructor takes it off the application.
    explicit InputBlocker(QWidget& iDialog) : QObject(&iDialog), _dialog(iDialog) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* iReceiver, QEvent* ioEvent) override
    {
        // Qt does not count a close among the input events, so it is asked for by its type.
        const bool isInput = ioEvent->isInputEvent() || ioEvent->type() == QEvent::Close;
        // The filter sees the events of the whole application. Those for the dialog itself or for
        // another top-level window pass, as does everything while the dialog is hidden.
        if (!isInput || !iReceiver->isWidgetType() || !_dialog.isVisible() ||
            static_cast<QWidget*>(iReceiver)->window() != _dialog.parentWidget())
            return false;

        // Pointer moves and keys are swallowed without this, or merely crossing the main window
        // would pull the dialog forward.
        if (ioEvent->type() == QEvent::MouseButtonPress || ioEvent->type() == QEvent::Close)
            _dialog.activateWindow();
        // An accepted override keeps a key from reaching the main window's shortcuts.
        ioEvent->setAccepted(ioEvent->type() == QEvent::ShortcutOverride);
        // Ends the delivery. A blocked close is left ignored, which Qt takes as a refusal, so the
        // main window stays open.
        return true;
    }

    QWidget& _dialog;
};

} // namespace

// The callbacks are called without a test for being empty, so they must be set before the first
// event arrives. The dialog's constructor sets them right after creating the window.
class ZYNVidFraDialog::Window final : public QDialog
{
public:
    using QDialog::QDialog;

    std::function<void()> onClose;
    std::function<void()> onEscape;
    std::function<void()> onStateChanged;

private:
    // QDialog calls this on Escape. The base version would hide the dialog at once, so it is not
    // called.
    void reject() override { onEscape(); }

    void closeEvent(QCloseEvent* ioEvent) override
    {
        onClose();
        // The close goes through just when the callback has hidden the window. A frame that stays
        // open in answer to the notification keeps its window.
        ioEvent->setAccepted(isHidden());
    }

    void changeEvent(QEvent* ioEvent) override
    {
        QDialog::changeEvent(ioEvent);
        if (ioEvent->type() == QEvent::WindowStateChange)
            onStateChanged();
    }
};

ZYNVidFraDialog::ZYNVidFraDialog(ZYNCommand* iFather, ZYNString iName) : ZYNVidFraWindow(iFather, std::move(iName))
{
    // The parent matters beyond ownership: InputBlocker takes the dialog's parent as the window to
    // block.
    auto* const window = new Window(&ZYNScreen::Get().GetMainWindow());
    window->onClose = Guard([this] { Conclude(GetCloseNotification()); });
    window->onEscape = Guard([this] { OnEscape(); });
    // The same event tells of minimising, restoring and maximising, so the state is read anew.
    // Maximising, for example, reports false.
    window->onStateChanged = Guard([this] { OnMinimized(Dialog().isMinimized()); });
    window->resize(kUsableWidth, kUsableHeight);

    auto* const canvas = new QWidget(window);
    _buttons = new QDialogButtonBox(window);
    _buttons->setContentsMargins(kButtonMargin, 0, kButtonMargin, kButtonMargin);
    // The row stays hidden until SetStandardButtons gets a list that is not empty.
    _buttons->hide();
    QObject::connect(_buttons, &QDialogButtonBox::accepted, Guard([this] { Conclude(AcceptButtonClicked()); }));
    QObject::connect(_buttons, &QDialogButtonBox::rejected, Guard([this] { Conclude(RejectButtonClicked()); }));

    auto* const layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas, /*stretch=*/1);
    layout->addWidget(_buttons);
    AdoptWindow(window, *canvas);
}

ZYNVidFraDialog::Window& ZYNVidFraDialog::Dialog() const
{
    // The cast relies on the constructor having adopted a Window as the native window.
    return static_cast<Window&>(*GetNative());
}

void ZYNVidFraDialog::SetStandardButtons(std::initializer_list<ZYNVidStandardButton> iButtons)
{
    // This deletes the earlier buttons, and with them a default set before. SetDefaultButton
    // therefore has to come after this method.
    _buttons->clear();
    for (const ZYNVidStandardButton button : iButtons) {
        const char* const name = button == ZYNVidStandardButton::OK ? "OK" : "Cancel";
        QPushButton* const native = _buttons->addButton(ToQtButton(button));
        native->setObjectName(name);
        native->setText(ToCaption(ZYNMsgCatalog::BuildMessage("ZYNVidFraWindow", name)));
        native->setIcon({});
    }
    _buttons->setVisible(iButtons.size() > 0);
}

void ZYNVidFraDialog::SetDefaultButton(ZYNVidStandardButton iButton)
{
    // A button that is not in the box gives null, and the call then changes nothing.
    if (QPushButton* const button = _buttons->button(ToQtButton(iButton)))
        button->setDefault(true);
}

void ZYNVidFraDialog::OnEscape()
{
    // The click takes the same way as the mouse: Cancel ends in RejectButtonClicked, OK in
    // AcceptButtonClicked. If that button is disabled, click does nothing and Escape has no
    // effect. With no Escape button chosen, or one that is not in the box, Escape counts as
    // closing.
    if (QPushButton* const button = _escapeButton ? _buttons->button(ToQtButton(*_escapeButton)) : nullptr)
        button->click();
    else
        Conclude(GetCloseNotification());
}

void ZYNVidFraDialog::SetModalFlag(bool iModal)
{
    // Switching on stores a new blocker and deletes null. Switching off stores null first and then
    // deletes the old blocker, which ends the filtering.
    if (iModal != GetModalFlag())
        delete std::exchange(_inputBlocker, iModal ? new InputBlocker(Dialog()) : nullptr);
}

void ZYNVidFraDialog::SetIconInTitleBarFlag(bool iShown)
{
    ChangeFlags(Dialog(), Dialog().windowFlags().setFlag(Qt::WindowSystemMenuHint, iShown));
}

void ZYNVidFraDialog::SetMinimizeButtonFlag(bool iShown)
{
    ChangeFlags(Dialog(), Dialog().windowFlags().setFlag(Qt::WindowMinimizeButtonHint, iShown));
}

bool ZYNVidFraDialog::GetExtractedFlag() const
{
    return Dialog().windowType() == Qt::Window;
}

void ZYNVidFraDialog::SetExtractedFlag(bool iExtracted)
{
    // The window type is a value of several bits, not a flag of its own: Qt::Window is 1 and
    // Qt::Dialog is 3. Adding Qt::Window to a dialog would leave 3, still a dialog, so the old
    // type is masked out first.
    ChangeFlags(Dialog(), (Dialog().windowFlags() & ~Qt::WindowType_Mask) | (iExtracted ? Qt::Window : Qt::Dialog));
}

/// A dialog cannot become part of the main window, so it lies along that side.
void ZYNVidFraDialog::Dock(ZYNVidDockArea iArea)
{
    SetExtractedFlag(false);
    const QRect main = ZYNScreen::Get().GetMainWindow().geometry();
    // On the right, the dialog's width is taken off the main window's right edge. Vertically the
    // centres meet: a centre at 500 and a height of 480 give a top of 260.
    Dialog().move(iArea == ZYNVidDockArea::Left ? main.left() : main.right() - Dialog().width(),
                  main.center().y() - Dialog().height() / 2);
}

void ZYNVidFraDialog::Restore()
{
    // Clears one bit and leaves the others, so a dialog that was maximised before comes back
    // maximised.
    Dialog().setWindowState(Dialog().windowState() & ~Qt::WindowMinimized);
}
