#pragma once

#include "platform/widgets/Widget.h"

class QAbstractButton;

/// What is clicked. The edit in the focused field is finished before a click is announced.
class ZYNVidCtlAbstractButton : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidCtlAbstractButton, ZYNVidCtl);

    static constexpr ZYNEvent GetClickNotification() { return {"Click"}; }

    const ZYNUnicodeString& GetLabel() const { return _label; }
    virtual void SetLabel(const ZYNUnicodeString& iLabel);

protected:
    using ZYNVidCtl::ZYNVidCtl;

    template <class Native>
    Native& CreateNativeButton()
    {
        Native& native = CreateNative<Native>();
        FollowClicks();
        return native;
    }

    QAbstractButton& Button() const;
    virtual void OnClicked() { NotifyAction(GetClickNotification()); }

private:
    void FollowClicks();

    ZYNUnicodeString _label;
};

/// With a label, a push button; with an icon alone, a flat and compact one.
class ZYNVidCtlButton final : public ZYNVidCtlAbstractButton
{
    ZYN_DECLARE_CLASS(ZYNVidCtlButton, ZYNVidCtlAbstractButton);

    static ZYNVidCtlButton* CreateButton(ZYNCommand* iFather, ZYNString iName);

    void SetLabel(const ZYNUnicodeString& iLabel) override;
    void SetCropProperty(ZYNVidCropProperty iCrop);

    /// The icon's name, as it was given.
    const ZYNString& GetIcon() const { return _icon; }
    void SetIcon(const ZYNString& iIcon);
    /// The icon while the pointer is over the button.
    void SetOverIcon(const ZYNString& iIcon);
    void SetIconDimension(int iWidth, int iHeight);
    void SetBackgroundColor(ZYNVidColor iColor);

private:
    ZYNVidCtlButton(ZYNCommand* iFather, ZYNString iName);
    void ShowIcons();

    ZYNString _icon;
    ZYNString _overIcon;
};

class ZYNVidCtlCheckBox final : public ZYNVidCtlAbstractButton
{
    ZYN_DECLARE_CLASS(ZYNVidCtlCheckBox, ZYNVidCtlAbstractButton);

    ZYNVidCtlCheckBox(ZYNCommand* iFather, ZYNString iName);

    bool GetCheckedFlag() const;
    void SetCheckedFlag(bool iChecked);
};

/// A click selects it and clears the other radio buttons of its grid. From code, each is set by itself.
class ZYNVidCtlRadioButton final : public ZYNVidCtlAbstractButton
{
    ZYN_DECLARE_CLASS(ZYNVidCtlRadioButton, ZYNVidCtlAbstractButton);

    ZYNVidCtlRadioButton(ZYNCommand* iFather, ZYNString iName);

    bool GetSelectedFlag() const;
    void SetSelectedFlag(bool iSelected);

private:
    void OnClicked() override;
};
