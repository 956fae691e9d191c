#pragma once

#include "platform/dialogs/Dialog.h"

/// The menu that a right click on its parent opens. Nothing of Qt is built for it until then.
class ZYNDlgContextualMenu : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgContextualMenu, ZYNDialog);

    /// The last moment to add, hide or show items.
    static constexpr ZYNEvent kOpening{"DlgMenuOpening"};

    ZYNDlgContextualMenu(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    /// Offers the items that are shown and sensitive, and returns at once; false when there is none.
    bool Open();
};

class ZYNDlgPushItem : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgPushItem, ZYNDialog);

    /// The user chose the item.
    static constexpr ZYNEvent GetMenuIActivateNotification() { return {"DlgItemActivated"}; }

    ZYNDlgPushItem(ZYNDlgContextualMenu* iMenu, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

protected:
    bool IsTitledByName() const override { return true; }

private:
    friend class ZYNDlgContextualMenu;

    std::function<void()> GetAction();
};
