/*
 * Puts the platform's button controls on top of Qt's buttons. A constructor makes its native
 * button through CreateNativeButton, which also connects the click to the virtual OnClicked. The
 * base class announces the click from there, while the radio button first settles which button of
 * its grid is selected. The checked state lives in the Qt button alone; labels and icon names are
 * also kept here as they were given.
 */
#include "platform/widgets/Buttons.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/widgets/Painting.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

/// Keeps short choices apart, and their row as high as a field's.
constexpr ZYNSize kRadioSize{70, 22};

} // namespace

void ZYNVidCtlAbstractButton::SetLabel(const ZYNUnicodeString& iLabel)
{
    _label = iLabel;
    Button().setText(ToCaption(iLabel));
}

QAbstractButton& ZYNVidCtlAbstractButton::Button() const
{
    // The cast is unchecked: it relies on the native widget having been made as some kind of
    // QAbstractButton.
    return static_cast<QAbstractButton&>(*GetNative());
}

void ZYNVidCtlAbstractButton::FollowClicks()
{
    // Qt emits `clicked` for a click but not for setChecked, so setting a state from code
    // announces nothing.
    QObject::connect(&Button(), &QAbstractButton::clicked, Guard([this] { OnClicked(); }));
}

ZYNVidCtlButton* ZYNVidCtlButton::CreateButton(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlButton(iFather, std::move(iName));
}

ZYNVidCtlButton::ZYNVidCtlButton(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtlAbstractButton(iFather, std::move(iName))
{
    // A new button has no label yet, so it starts flat; SetLabel decides again each time.
    CreateNativeButton<ZYNCroppedButton>().setAutoRaise(true);
}

void ZYNVidCtlButton::SetLabel(const ZYNUnicodeString& iLabel)
{
    ZYNVidCtlAbstractButton::SetLabel(iLabel);
    auto& button = static_cast<QToolButton&>(Button());
    button.setAutoRaise(iLabel.IsEmpty());
    button.setToolButtonStyle(iLabel.IsEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void ZYNVidCtlButton::SetCropProperty(ZYNVidCropProperty iCrop)
{
    static_cast<ZYNCroppedButton&>(Button()).SetCropProperty(iCrop);
}

void ZYNVidCtlButton::SetIcon(const ZYNString& iIcon)
{
    // The exchange stores the new name and yields the old one, so giving the same icon again
    // rebuilds nothing.
    if (std::exchange(_icon, iIcon) != iIcon)
        ShowIcons();
}

void ZYNVidCtlButton::SetOverIcon(const ZYNString& iIcon)
{
    _overIcon = iIcon;
    ShowIcons();
}

void ZYNVidCtlButton::ShowIcons()
{
    // The names are stored by now, but a destroyed control has no button left to show them on.
    if (IsDestroyed())
        return;

    // This is a copy, so the pixmaps added below do not end up in the screen's own icon.
    QIcon icon = ZYNScreen::Get().GetIcon(_icon);
    const QIcon& over = ZYNScreen::Get().GetIcon(_overIcon);
    // Qt picks the Active pixmaps while the pointer is over the button. An over icon without sizes
    // adds none, and the plain icon stays.
    for (const QSize size : over.availableSizes())
        icon.addPixmap(over.pixmap(size, /*devicePixelRatio=*/1), QIcon::Active);
    Button().setIcon(icon);
}

void ZYNVidCtlButton::SetIconDimension(int iWidth, int iHeight)
{
    Button().setIconSize({iWidth, iHeight});
}

void ZYNVidCtlButton::SetBackgroundColor(ZYNVidColor iColor)
{
    SetColor(Button(), QPalette::Button, iColor);
    Button().setAutoFillBackground(true);
}

ZYNVidCtlCheckBox::ZYNVidCtlCheckBox(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtlAbstractButton(iFather, std::move(iName))
{
    // Qt flips the check before it emits `clicked`, so a listener already reads the new state.
    CreateNativeButton<QCheckBox>();
}

bool ZYNVidCtlCheckBox::GetCheckedFlag() const
{
    return Button().isChecked();
}

void ZYNVidCtlCheckBox::SetCheckedFlag(bool iChecked)
{
    Button().setChecked(iChecked);
}

ZYNVidCtlRadioButton::ZYNVidCtlRadioButton(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtlAbstractButton(iFather, std::move(iName))
{
    // With Qt's own exclusivity on, the checked button of a group refuses to be unchecked, and
    // OnClicked could not clear it.
    CreateNativeButton<QRadioButton>().setAutoExclusive(false);
    SetMinimumSize(kRadioSize.width, kRadioSize.height);
}

bool ZYNVidCtlRadioButton::GetSelectedFlag() const
{
    return Button().isChecked();
}

void ZYNVidCtlRadioButton::SetSelectedFlag(bool iSelected)
{
    Button().setChecked(iSelected);
}

void ZYNVidCtlRadioButton::OnClicked()
{
    // First, for what follows from the edit may set these buttons.
    ZYNScreen::FinishEdit();
    // The loop clears the clicked button too, and it is selected again afterwards. That also
    // covers a click on the selected button, which Qt has just unchecked. Without a container
    // there are no neighbours to clear.
    if (GetContainer())
        for (ZYNScreenWidget* widget : GetContainer()->GetGrid().GetWidgets())
            if (auto* const radio = dynamic_cast<ZYNVidCtlRadioButton*>(widget))
                radio->SetSelectedFlag(false);
    SetSelectedFlag(true);
    // Comes last, so that listeners find the selection settled.
    Notify(GetClickNotification());
}
