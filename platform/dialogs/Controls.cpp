#include "platform/dialogs/Controls.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"
#include "platform/screen/Screen.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kIconSide = 16;

/// A click only asks for the new state, which the toggle sets once the pending edit is finished.
template <class Button>
class AskingButton final : public Button
{
public:
    explicit AskingButton(QWidget* iParent) : Button(iParent) { this->setAutoExclusive(false); }

private:
    void nextCheckState() override {}
};

void SetGrowth(QWidget& ioNative, bool iCompact)
{
    ioNative.setSizePolicy(iCompact ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

ZYNDlgLabel::ZYNDlgLabel(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle), _label(CreateNative<ZYNLabelField>())
{
    SetGrowth(_label, HasStyle(ZYNDlgStyle::Compact));
    _label.SetText(ToQt(GetTitle()));
}

void ZYNDlgLabel::SetNamesAField(bool iNamesAField)
{
    _label.SetFit(iNamesAField ? ZYNLabelField::Fit::FieldName : ZYNLabelField::Fit::Whole);
}

void ZYNDlgLabel::ShowCaption()
{
    if (GetIconName().IsEmpty()) {
        _label.setMinimumSize(0, 0);
        _label.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        _label.SetText(ToQt(GetTitle()));
    } else {
        // At a fixed size, a light that changes colour does not have the page laid out again.
        _label.setFixedSize(kIconSide, kIconSide);
        _label.setPixmap(ZYNScreen::Get().GetIcon(GetIconName()).pixmap(kIconSide));
    }
}

ZYNDlgSeparator::ZYNDlgSeparator(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle)
{
    QFrame& line = CreateNative<QFrame>();
    line.setFrameStyle(QFrame::HLine | QFrame::Plain);
    QPalette palette = line.palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    line.setPalette(palette);
}

ZYNDlgPushButton::ZYNDlgPushButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle), _button(CreateNative<QPushButton>())
{
    // Enter in a field is for the dialog's OK, never for the button that happens to come first.
    _button.setAutoDefault(false);
    QObject::connect(&_button, &QPushButton::clicked, &_button, Guard([this] { NotifyAction(kActivated); }));
    ZYNDlgPushButton::ShowCaption();
    SetShortHelp(FindResource("ShortHelp"));
}

void ZYNDlgPushButton::ShowCaption()
{
    const QIcon& icon = ZYNScreen::Get().GetIcon(GetIconName());
    _button.setIcon(icon);
    _button.setText(icon.isNull() ? ToCaption(GetTitle()) : QString());
}

ZYNDlgToggle::ZYNDlgToggle(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle, Kind iKind)
    : ZYNDialog(iParent, std::move(iName), iStyle), _kind(iKind), _button(CreateButton())
{
    SetGrowth(_button, HasStyle(ZYNDlgStyle::Compact));
    QObject::connect(&_button, &QAbstractButton::clicked, &_button, Guard([this] { OnClicked(); }));
    ZYNDlgToggle::ShowCaption();
}

QAbstractButton& ZYNDlgToggle::CreateButton()
{
    if (_kind == Kind::Radio)
        return CreateNative<AskingButton<QRadioButton>>();
    return CreateNative<AskingButton<QCheckBox>>();
}

bool ZYNDlgToggle::IsChecked() const
{
    return _button.isChecked();
}

void ZYNDlgToggle::SetState(ZYNDlgState iState)
{
    if (_kind == Kind::Radio && iState == ZYNDlgState::Checked && GetFather())
        for (ZYNCommand* sibling : GetFather()->GetChildren())
            if (auto* const radio = dynamic_cast<ZYNDlgRadioButton*>(sibling))
                radio->SetState(ZYNDlgState::Unchecked);
    _button.setChecked(iState == ZYNDlgState::Checked);
}

void ZYNDlgToggle::ShowCaption()
{
    _button.setText(ToCaption(GetTitle()));
}

void ZYNDlgToggle::OnClicked()
{
    const ZYNDlgState asked = _kind == Kind::Check && IsChecked() ? ZYNDlgState::Unchecked : ZYNDlgState::Checked;
    ZYNScreen::FinishEdit();
    SetState(asked);
    Notify(kModified);
}

ZYNDlgCheckButton::ZYNDlgCheckButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgToggle(iParent, std::move(iName), iStyle, Kind::Check)
{}

ZYNDlgRadioButton::ZYNDlgRadioButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgToggle(iParent, std::move(iName), iStyle, Kind::Radio)
{}
