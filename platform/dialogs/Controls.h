#pragma once

#include "platform/dialogs/Dialog.h"

class QAbstractButton;
class QPushButton;
class ZYNLabelField;

/// A plain text or an icon.
class ZYNDlgLabel : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgLabel, ZYNDialog);

    ZYNDlgLabel(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    /// The name of a field asks for the room of a few words at most, also with the style `Compact`, and gives way to
    /// the field: what does not fit ends in an ellipsis, and the tooltip begins with the whole title.
    void SetNamesAField(bool iNamesAField);

protected:
    bool IsTitledByName() const override { return true; }
    void ShowCaption() override;

private:
    ZYNLabelField& _label;
};

/// A horizontal line.
class ZYNDlgSeparator : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgSeparator, ZYNDialog);

    ZYNDlgSeparator(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);
};

/// Its short help is the resource "ShortHelp" until one is set.
class ZYNDlgPushButton : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgPushButton, ZYNDialog);

    static constexpr ZYNEvent kActivated{"DlgButtonActivated"};

    ZYNDlgPushButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

protected:
    bool IsTitledByName() const override { return true; }
    void ShowCaption() override;

private:
    QPushButton& _button;
};

/// A button that is checked or not.
class ZYNDlgToggle : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgToggle, ZYNDialog);

    /// The user clicked it; a radio button says so also when it was checked before.
    static constexpr ZYNEvent kModified{"DlgToggleModified"};

    bool IsChecked() const;
    ZYNDlgState GetState() const { return IsChecked() ? ZYNDlgState::Checked : ZYNDlgState::Unchecked; }
    void SetState(ZYNDlgState iState);

protected:
    enum class Kind { Check, Radio };

    ZYNDlgToggle(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle, Kind iKind);

    bool IsTitledByName() const override { return true; }
    void ShowCaption() override;

private:
    QAbstractButton& CreateButton();
    void OnClicked();

    Kind _kind;
    QAbstractButton& _button;
};

class ZYNDlgCheckButton : public ZYNDlgToggle
{
    ZYN_DECLARE_CLASS(ZYNDlgCheckButton, ZYNDlgToggle);

    ZYNDlgCheckButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);
};

/// At most one of a parent's radio buttons is checked; at first none is.
class ZYNDlgRadioButton : public ZYNDlgToggle
{
    ZYN_DECLARE_CLASS(ZYNDlgRadioButton, ZYNDlgToggle);

    ZYNDlgRadioButton(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);
};
