#pragma once

#include "classic_frames/ZYNPLMChangeEditedAttributedNotification.h"

#include "platform/dialogs/Windows.h"
#include "platform/knowledge/Instance.h"

/// A small window around the editor of one attribute, whose edits are checked but not propagated. It is hidden at
/// first: the command that creates it sizes, shows and destroys it.
class ZYN_EXPORT ZYNPLMProxyAttributeFrameDlg : public ZYNDlgDialog
{
    ZYN_DECLARE_CLASS(ZYNPLMProxyAttributeFrameDlg, ZYNDlgDialog);

    ZYNPLMProxyAttributeFrameDlg(ZYNDialog* iParent, const ZYNString& iName);

    /// The command that receives the two notifications.
    void SetNotificationFather(ZYNCommand* iFather);
    /// The user closed the window.
    const ZYNNotification* GetExitNotification() const { return &_exit; }
    const ZYNNotification* GetChangeAttributeNotification() const { return &_change; }

    /// Replaces the editor. After a failure there is none, and the edited attribute is still the former one.
    ZYNStatus SetEditedParam(const ZYNIInstance_var& iInstance, const ZYNUnicodeString& iAttribute, ZYNDlgStyle iStyle);
    ZYNStatus GetEditedParam(ZYNIInstance_var& oInstance, ZYNUnicodeString& oAttribute) const;

    /// Places and sizes the window, three times as high for a long text, and leaves the editor's rectangle in
    /// `ioRectangle`. Without an editor it does nothing.
    void SetDlgRectDimensions(DRECT& ioRectangle);

protected:
    /// Has the editor fill the window at its natural size, and hides the window.
    void _Build();

private:
    void FitFrame(const DRECT& iRectangle);

    ZYNWeakHandle<ZYNCommand> _father;
    ZYNNotification _exit{kWindowClose};
    ZYNPLMChangeEditedAttributedNotification _change;

    ZYNDlgFrame* _frame = nullptr;
    ZYNIInstance_var _instance;
    ZYNUnicodeString _attributeName;
    bool _tall = false;
};
