#include "platform/dialogs/Windows.h"

#include "platform/modeler/MainLoop.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/MsgCatalog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 10;
constexpr int kCompactMargin = 2;

/// Gives a standard button its name and its text.
void Label(QAbstractButton& ioButton, std::string_view iName)
{
    ioButton.setObjectName(ToQt(iName));
    ioButton.setText(ToCaption(ZYNMsgCatalog::BuildMessage("ZYNDlgButtons", iName)));
    ioButton.setIcon({});
}

void SetButtonSensitivity(QPushButton* ioButton, ZYNDlgSensitivity iSensitivity)
{
    if (ioButton)
        ioButton->setEnabled(iSensitivity == ZYNDlgSensitivity::Sensitive);
}

Qt::WindowFlags WindowFlagsOf(ZYNDlgStyle iStyle)
{
    Qt::WindowFlags flags = Has(iStyle, ZYNDlgStyle::AboveParent) ? Qt::Tool : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, Has(iStyle, ZYNDlgStyle::Minimizable));
    flags.setFlag(Qt::WindowMaximizeButtonHint, Has(iStyle, ZYNDlgStyle::Maximizable));
    return flags;
}

QMessageBox::Icon SignOf(ZYNDlgStyle iStyle)
{
    if (Has(iStyle, ZYNDlgStyle::Error))
        return QMessageBox::Critical;
    if (Has(iStyle, ZYNDlgStyle::Warning))
        return QMessageBox::Warning;
    return Has(iStyle, ZYNDlgStyle::Question) ? QMessageBox::Question : QMessageBox::Information;
}

} // namespace

ZYNDlgDocument::ZYNDlgDocument(ZYNString iName) : ZYNDialog(nullptr, std::move(iName), ZYNDlgStyle::None, Seat::Apart)
{}

/// Hands over the two requests on which a `QDialog` would hide itself.
class ZYNDlgDialog::Window final : public QDialog
{
public:
    using QDialog::QDialog;

    std::function<void()> onEscape;
    std::function<void()> onClose;

private:
    void reject() override { onEscape(); }

    void closeEvent(QCloseEvent* ioEvent) override
    {
        // An application that is quitting closes its windows, and gives up when one of them refuses.
        const QPointer<QDialog> self = this;
        onClose();
        const ZYNScreenWidget* const dialog = self ? FromNative(self) : nullptr;
        ioEvent->setAccepted(!dialog || dialog->IsDestructionRequested() || !dialog->IsShown());
    }
};

ZYNDlgDialog::ZYNDlgDialog(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgLayout(iFather, std::move(iName), iStyle, Seat::Apart),
      _window(new Window(&ZYNScreen::Get().GetMainWindow(), WindowFlagsOf(iStyle))),
      _buttons(new QDialogButtonBox)
{
    AdoptStandalone(_window);
    SetShown(false);
    _window->setModal(HasStyle(ZYNDlgStyle::Modal));
    _window->setSizeGripEnabled(HasStyle(ZYNDlgStyle::SizeGrip));
    _window->onEscape = Guard([this] { NotifyAction(GetEscapeEvent()); });
    _window->onClose = Guard([this] { NotifyAction(kWindowClose); });

    auto* const canvas = new QWidget;
    auto* const layout = new QVBoxLayout(_window);
    const int margin = HasStyle(ZYNDlgStyle::Compact) ? kCompactMargin : kMargin;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(canvas, 1);
    layout->addWidget(_buttons);
    SetCanvas(*canvas);
    AddButtons();
}

void ZYNDlgDialog::AddButtons()
{
    const auto add = [this](QDialogButtonBox::StandardButton iKind, std::string_view iName, ZYNEvent iEvent) {
        QPushButton* const button = _buttons->addButton(iKind);
        Label(*button, iName);
        button->setDefault(iEvent == kOK);
        QObject::connect(button, &QPushButton::clicked, button, Guard([this, iEvent] { OnButton(iEvent); }));
    };

    if (HasStyle(ZYNDlgStyle::OKButton) || HasStyle(ZYNDlgStyle::OKAndCancel))
        add(QDialogButtonBox::Ok, "OK", kOK);
    if (HasStyle(ZYNDlgStyle::ApplyButton))
        add(QDialogButtonBox::Apply, "Apply", kApply);
    if (HasStyle(ZYNDlgStyle::CancelButton) || HasStyle(ZYNDlgStyle::OKAndCancel))
        add(QDialogButtonBox::Cancel, "Cancel", kCancel);
    if (HasStyle(ZYNDlgStyle::CloseButton))
        add(QDialogButtonBox::Close, "Close", kClose);
    _buttons->setHidden(_buttons->buttons().isEmpty());
}

ZYNEvent ZYNDlgDialog::GetEscapeEvent() const
{
    return _buttons->button(QDialogButtonBox::Cancel) ? kCancel : kWindowClose;
}

void ZYNDlgDialog::OnButton(ZYNEvent iEvent)
{
    // The second click of a double one may come before the main loop has destroyed the dialog.
    if (IsDestructionRequested())
        return;

    const ZYNCommand_var alive = this;
    ZYNScreen::FinishEdit();
    if (_buttonHolds > 0 && (iEvent == kOK || iEvent == kApply))
        return;
    NotifyAction(iEvent);
}

void ZYNDlgDialog::SetOKSensitivity(ZYNDlgSensitivity iSensitivity)
{
    SetButtonSensitivity(_buttons->button(QDialogButtonBox::Ok), iSensitivity);
}

void ZYNDlgDialog::SetApplySensitivity(ZYNDlgSensitivity iSensitivity)
{
    SetButtonSensitivity(_buttons->button(QDialogButtonBox::Apply), iSensitivity);
}

void ZYNDlgDialog::Raise()
{
    _window->raise();
    _window->activateWindow();
}

void ZYNDlgDialog::SetRectDimensions(const DRECT& iRectangle)
{
    if (iRectangle.x != 0 || iRectangle.y != 0)
        _window->move(iRectangle.x, iRectangle.y);
    if (iRectangle.width <= 0 && iRectangle.height <= 0)
        return;

    const QSize natural = _window->sizeHint();
    _window->resize(iRectangle.width > 0 ? iRectangle.width : natural.width(),
                    iRectangle.height > 0 ? iRectangle.height : natural.height());
}

DRECT ZYNDlgDialog::GetRectDimensions()
{
    return {_window->x(), _window->y(), _window->width(), _window->height()};
}

void ZYNDlgDialog::ShowCaption()
{
    _window->setWindowTitle(ToQt(GetTitle()));
    if (!GetIconName().IsEmpty())
        _window->setWindowIcon(ZYNScreen::Get().GetIcon(GetIconName()));
}

void ZYNDlgDialog::ShowStandalone(bool iShown)
{
    // The catalogs of a derived class are out of the constructor's reach.
    if (iShown)
        ShowCaption();
    ZYNDlgLayout::ShowStandalone(iShown);
}

ZYNDlgNotify::ZYNDlgNotify(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iFather, std::move(iName), iStyle, Seat::Apart)
{}

ZYNDlgNotify::Answer ZYNDlgNotify::DisplayBlocked(const ZYNUnicodeString& iText, const ZYNUnicodeString& iTitle)
{
    QMessageBox box(SignOf(GetStyle()), ToQt(iTitle), ToQt(iText), QMessageBox::NoButton,
                    &ZYNScreen::Get().GetMainWindow());
    box.setObjectName(ToQt(GetName()));
    box.setTextFormat(Qt::PlainText);
    if (HasStyle(ZYNDlgStyle::Question)) {
        Label(*box.addButton(QMessageBox::Yes), "Yes");
        Label(*box.addButton(QMessageBox::No), "No");
    } else {
        Label(*box.addButton(QMessageBox::Ok), "OK");
    }
    if (HasStyle(ZYNDlgStyle::CancelButton) || HasStyle(ZYNDlgStyle::OKAndCancel))
        Label(*box.addButton(QMessageBox::Cancel), "Cancel");

    const ZYNMainLoop::BlockingScope blocking;
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

ZYNDlgNotify::Answer ZYNDlgNotify::Display(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle,
                                           const ZYNUnicodeString& iText, const ZYNUnicodeString& iTitle)
{
    auto* const box = new ZYNDlgNotify(iFather, std::move(iName), iStyle);
    box->RequestDelayedDestruction();
    return box->DisplayBlocked(iText, iTitle);
}
